#include "guide_settings_model.h"

#include "blocs/guide/guide_flow.h"
#include "guide_channel_pick_model.h"
#include "repositories/guide_store.h"
#include "repositories/storage_repository.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/playlist_input.h"
#include "shared/screen_table.h"
#include "shared/store_keys.h"
#include "views/app_services.h"

#include <QFileInfo>
#include <QLocale>

namespace {
QString text(const char* key) {
    return AppLocalizations::text(key);
}
QString number(qint64 n) {
    return QLocale().toString(n);
}
} // namespace

const QList<int>& GuideSettingsModel::limitSteps() {
    static const QList<int> steps = {256, 512, 1024, 2048, 4096, 8192, 16384};
    return steps;
}

QString GuideSettingsModel::offsetTextOf(int minutes) {
    const int whole = std::abs(minutes);
    // A real minus sign, as a clock offset is written.
    return QStringLiteral("%1%2:%3")
        .arg(minutes < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"))
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString GuideSettingsModel::limitTextOf(int megabytes) {
    if (megabytes >= 1024 && megabytes % 1024 == 0)
        return text("guide_gigabytes").arg(number(megabytes / 1024));
    return text("guide_megabytes").arg(number(megabytes));
}

GuideSettingsModel::GuideSettingsModel(QObject* parent)
    : GuideSettingsModel(
          Services{AppServices::current().storage(), AppServices::current().guideFlow()},
          AppServices::current().screenContext(), parent) {}

GuideSettingsModel::GuideSettingsModel(Services services, ScreenContext context, QObject* parent)
    : QObject(parent)
    , m_storage(services.storage)
    , m_flow(services.flow)
    , m_context(context) {
    if (m_flow) {
        connect(m_flow, &GuideFlow::progressChanged, this, &GuideSettingsModel::progressChanged);
        connect(m_flow, &GuideFlow::sourcesChanged, this, &GuideSettingsModel::readSources);
        connect(m_flow, &GuideFlow::resultsChanged, this, &GuideSettingsModel::readSources);
        connect(m_flow, &GuideFlow::guideChanged, this, &GuideSettingsModel::readGuide);
    }
    readSources();
    readGuide();
}

bool GuideSettingsModel::available() const {
    return m_flow && m_flow->store();
}

bool GuideSettingsModel::busy() const {
    return m_flow && m_flow->busy();
}

QString GuideSettingsModel::progressText() const {
    return busy() ? text("guide_reading").arg(m_flow->progressText()) : QString();
}

int GuideSettingsModel::daysBack() const {
    return std::clamp(m_storage.get(store_keys::GUIDE_DAYS_BACK), MIN_DAYS_BACK, MAX_DAYS_BACK);
}

int GuideSettingsModel::daysAhead() const {
    return std::clamp(m_storage.get(store_keys::GUIDE_DAYS_AHEAD), MIN_DAYS_AHEAD, MAX_DAYS_AHEAD);
}

QString GuideSettingsModel::daysBackText() const {
    return number(daysBack());
}

QString GuideSettingsModel::daysAheadText() const {
    return number(daysAhead());
}

QString GuideSettingsModel::limitText() const {
    return limitTextOf(m_storage.get(store_keys::GUIDE_UNPACKED_LIMIT_MB));
}

int GuideSettingsModel::offsetMinutes() const {
    bool ok = false;
    const int stored = m_storage.get(store_keys::GUIDE_OFFSET_MINUTES).toInt(&ok);
    return ok ? std::clamp(stored, MIN_OFFSET, MAX_OFFSET) : 0;
}

void GuideSettingsModel::setAddMessage(const QString& message) {
    if (message == m_addMessage)
        return;
    m_addMessage = message;
    emit addMessageChanged();
}

void GuideSettingsModel::clearAddMessage() {
    setAddMessage({});
}

bool GuideSettingsModel::isListed(const QString& address) const {
    if (!m_flow)
        return false;
    for (const GuideSource& source : m_flow->sources())
        if (source.address == address)
            return true;
    return false;
}

bool GuideSettingsModel::addAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    if (!m_flow || !m_flow->store()) {
        setAddMessage(text("guide_no_playlist"));
        return false;
    }
    if (!playlist_input::isAcceptableUrl(trimmed)) {
        setAddMessage(text("guide_address_invalid"));
        return false;
    }
    if (isListed(trimmed)) {
        setAddMessage(text("guide_already_listed"));
        return false;
    }
    setAddMessage({});
    m_flow->addUserSource(trimmed);
    return true;
}

bool GuideSettingsModel::addFile(const QUrl& file) {
    return addFilePath(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

bool GuideSettingsModel::addFilePath(const QString& path) {
    if (!m_flow || !m_flow->store()) {
        setAddMessage(text("guide_no_playlist"));
        return false;
    }
    const QFileInfo info(path);
    // A named pipe or a device would never end; only a regular file is read.
    if (path.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isReadable()) {
        setAddMessage(text("guide_file_unreadable"));
        return false;
    }
    const QString absolute = info.absoluteFilePath();
    if (isListed(absolute)) {
        setAddMessage(text("guide_already_listed"));
        return false;
    }
    setAddMessage({});
    m_flow->addUserSource(absolute);
    return true;
}

void GuideSettingsModel::toggleSource(int row) {
    const GuideSourceListModel::Row* r = m_sources.row(row);
    if (!m_flow || !r)
        return;
    m_flow->setSourceEnabled(r->source.address, !r->source.enabled);
}

bool GuideSettingsModel::removeSource(int row) {
    const int user = m_sources.userIndexOf(row);
    if (!m_flow || user < 0)
        return false;
    m_flow->removeUserSource(user);
    return true;
}

void GuideSettingsModel::reload() {
    if (m_flow && !m_flow->busy())
        m_flow->reload();
}

void GuideSettingsModel::cancel() {
    if (m_flow)
        m_flow->cancel();
}

void GuideSettingsModel::stepDaysBack(int step) {
    const int next = std::clamp(daysBack() + step, MIN_DAYS_BACK, MAX_DAYS_BACK);
    m_storage.set(store_keys::GUIDE_DAYS_BACK, next);
    emit settingsChanged();
}

void GuideSettingsModel::stepDaysAhead(int step) {
    const int next = std::clamp(daysAhead() + step, MIN_DAYS_AHEAD, MAX_DAYS_AHEAD);
    m_storage.set(store_keys::GUIDE_DAYS_AHEAD, next);
    emit settingsChanged();
}

void GuideSettingsModel::stepLimit(int step) {
    const QList<int>& steps = limitSteps();
    const int stored = m_storage.get(store_keys::GUIDE_UNPACKED_LIMIT_MB);
    // A stored value between two steps moves to the next one in the step's direction.
    qsizetype at = 0;
    while (at + 1 < steps.size() && steps[at] < stored)
        ++at;
    if (steps[at] == stored || (step < 0 && steps[at] > stored))
        at += step;
    m_storage.set(store_keys::GUIDE_UNPACKED_LIMIT_MB,
                  steps[std::clamp<qsizetype>(at, 0, steps.size() - 1)]);
    emit settingsChanged();
}

void GuideSettingsModel::stepOffset(int step) {
    // A stored offset off the steps (written by hand) moves to the nearest step that way.
    const int current = offsetMinutes();
    const int below = current - ((current % OFFSET_STEP) + OFFSET_STEP) % OFFSET_STEP;
    if (below == current)
        setOffsetMinutes(current + step * OFFSET_STEP);
    else
        setOffsetMinutes(step < 0 ? below : below + OFFSET_STEP);
}

void GuideSettingsModel::setOffsetMinutes(int minutes) {
    minutes = std::clamp(minutes, MIN_OFFSET, MAX_OFFSET);
    if (minutes == offsetMinutes())
        return;
    // The flow stores it and maps the channels again, so the stored guide moves at once.
    if (m_flow)
        m_flow->setOffsetMinutes(minutes);
    else
        m_storage.set(store_keys::GUIDE_OFFSET_MINUTES, QString::number(minutes));
    emit settingsChanged();
}

int GuideSettingsModel::openChannel(int row) {
    const GuideChannelListModel::Channel channel = m_channels.channelAt(row);
    if (!m_flow || !m_flow->store() || channel.key.isEmpty())
        return -1;
    auto* model = new GuideChannelPickModel(*m_flow, channel.key, channel.title);
    DialogService::Frame frame;
    frame.content = screen_table::urlOf(QStringLiteral("GuideChannelPickWidget"));
    frame.properties = {{QStringLiteral("dialogModel"), QVariant::fromValue(model)}};
    frame.title = text("guide_pick_title").arg(channel.title);
    frame.width = 560;
    frame.height = 600;
    frame.padding = QMarginsF(20, 16, 20, 16);
    // The model lives as long as its dialog.
    model->setParent(&m_context.dialogs);
    return m_context.dialogs.showFrame(frame, [model](DialogAnswer) { model->deleteLater(); });
}

void GuideSettingsModel::readSources() {
    QList<GuideSourceListModel::Row> rows;
    if (m_flow) {
        const QList<GuideFlow::SourceResult> results = m_flow->results();
        for (const GuideSource& source : m_flow->sources()) {
            GuideSourceListModel::Row row{source, {}, false};
            for (const GuideFlow::SourceResult& result : results)
                if (result.label == source.label) {
                    row.line = result.line;
                    row.failed = result.failed;
                    break;
                }
            rows.append(std::move(row));
        }
    }
    m_sources.setRows(std::move(rows));
}

void GuideSettingsModel::readGuide() {
    GuideStore* store = m_flow ? m_flow->store() : nullptr;
    QList<GuideChannelListModel::Channel> channels;
    QString coverage;
    if (store) {
        const QList<GuidePlaylistChannel> playlist = m_flow->playlistChannels();
        channels.reserve(playlist.size());
        for (const GuidePlaylistChannel& channel : playlist)
            channels.append({channel.key, channel.title});
        const GuideCoverage c = store->coverage();
        if (c.channels > 0) {
            const int with = c.byId + c.byName + c.byLoose + c.byChoice;
            coverage = text("guide_coverage")
                           .arg(number(with), number(c.channels), number(c.byId), number(c.byName),
                                number(c.byLoose), number(c.without));
            if (c.byChoice > 0)
                coverage +=
                    QLatin1Char('\n') + text("guide_coverage_chosen").arg(number(c.byChoice));
        }
        m_channels.setChannels(std::move(channels), c.withoutKeys, store->chosenChannels(),
                               [flow = m_flow](const QString& key) {
                                   // The store goes with its playlist: asked anew each time.
                                   GuideStore* now = flow ? flow->store() : nullptr;
                                   return now ? now->mappedChannel(key).first : QString();
                               });
    } else {
        m_channels.setChannels({}, {}, {});
    }
    if (coverage.isEmpty())
        coverage = text(store ? "guide_coverage_none" : "guide_no_playlist");
    m_coverage = coverage;
    emit changed();
}
