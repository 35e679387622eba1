#include "guide_channel_pick_model.h"

#include "blocs/guide/guide_flow.h"
#include "repositories/guide_store.h"

GuideChannelPickModel::GuideChannelPickModel(GuideFlow& flow, QString channelKey,
                                             QString channelTitle, QObject* parent)
    : QObject(parent)
    , m_flow(flow)
    , m_key(std::move(channelKey))
    , m_title(std::move(channelTitle))
    , m_results(flow.store()) {
    if (GuideStore* store = flow.store())
        m_chosenId = store->chosenChannels().value(m_key);
    connect(&m_results, &QAbstractItemModel::modelReset, this, [this] { setCursor(-1); });
}

void GuideChannelPickModel::setCursor(int row) {
    if (row < -1 || row >= m_results.count() || row == m_cursor)
        return;
    m_cursor = row;
    emit cursorChanged();
}

void GuideChannelPickModel::search(const QString& text) {
    m_results.setText(text);
}

bool GuideChannelPickModel::moveCursor(int step) {
    const int next = m_cursor + step;
    if (next < 0 || next >= m_results.count()) {
        // At the end of a page the next one is fetched first.
        if (next >= m_results.count() && m_results.canFetchMore({}))
            m_results.fetchMore({});
        if (next < 0 || next >= m_results.count())
            return false;
    }
    setCursor(next);
    return true;
}

bool GuideChannelPickModel::pick(int row) {
    const QString id = m_results.guideIdAt(row);
    if (id.isEmpty())
        return false;
    m_flow.chooseGuideChannel(m_key, id);
    // The store keeps programmes only of guide channels some playlist channel mapped onto:
    // those of a newly picked one come with the next read.
    if (!m_flow.busy())
        m_flow.reload();
    return true;
}

void GuideChannelPickModel::matchAutomatically() {
    m_flow.chooseGuideChannel(m_key, QString());
}
