#include "guide_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "media/media_player.h"
#include "repositories/guide_store.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "views/app_services.h"
#include "views/navigation/channel_play_request.h"
#include "views/navigation/navigation_guard.h"
#include "views/navigation/page_opening.h"

namespace {
// The same buffer as the live TV page's preview.
constexpr qint64 kDemuxBufferBytes = 64LL * 1024 * 1024;
} // namespace

GuideScreenModel::GuideScreenModel(QObject* parent)
    : GuideScreenModel(
          AppServices::current().storage(), AppServices::current().util(),
          AppServices::current().screenContext(), PlayerServices::fromApp(), programmesFrom([] {
              GuideFlow* flow = AppServices::current().guideFlow();
              return flow ? flow->store() : nullptr;
          }),
          [](const std::shared_ptr<ChannelModel>& channel, std::function<void()> onBack) {
              if (Navigator* navigator = AppServices::current().screenContext().navigator)
                  openPage(*navigator, ChannelPlayRequest{0, channel, std::move(onBack)});
          },
          parent) {}

GuideScreenModel::GuideScreenModel(StorageRepository& storage, UtilRepository& util,
                                   ScreenContext context, PlayerServices services,
                                   FindProgramme find, PlayProgramme play, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_services(std::move(services))
    , m_find(std::move(find))
    , m_play(std::move(play))
    , m_playerGuard(new NavigationGuard(m_context.navigator, this)) {
    connect(m_playerGuard, &NavigationGuard::closed, this, [this] { setPreviewAllowed(true); });
    appGlobals().channelAutoPlay = m_storage.get(store_keys::CHANNEL_AUTO_PLAY);
    if (m_services.makePlayer) {
        m_player = m_services.makePlayer(this);
        m_player->setDemuxBufferBytes(kDemuxBufferBytes);
    }
    makeChannelPlayer();
}

GuideScreenModel::~GuideScreenModel() {
    // The channel player's control bar goes before the player it watches.
    delete m_channelPlayer;
    m_channelPlayer = nullptr;
    if (m_player)
        m_player->stop();
}

GuideScreenModel::FindProgramme
GuideScreenModel::programmesFrom(std::function<GuideStore*()> store) {
    return [store = std::move(store)](const QString& key, qint64 start,
                                      qint64 stop) -> std::shared_ptr<ProgramModel> {
        GuideStore* guide = store ? store() : nullptr;
        if (!guide)
            return nullptr;
        for (const auto& programme : guide->programmes(key, start, stop, 4))
            if (programme->startTime == start && programme->stopTime == stop)
                return programme;
        return nullptr;
    };
}

QString GuideScreenModel::channelKey() const {
    return m_current ? m_current->id.toString() : QString();
}

QString GuideScreenModel::channelTitle() const {
    return m_current ? m_current->title.toString() : QString();
}

QString GuideScreenModel::channelIcon() const {
    return m_current ? m_current->icon.toString() : QString();
}

std::shared_ptr<ChannelModel> GuideScreenModel::channelOf(const QString& key) const {
    if (!m_context.contentBloc || key.isEmpty())
        return nullptr;
    for (const auto& channel : m_context.contentBloc->state().channels)
        if (channel->id.toString() == key)
            return channel;
    return nullptr;
}

namespace {
// What the guide's preview played last, for the next opening.
QString& watched() {
    static QString key;
    return key;
}
} // namespace

QString GuideScreenModel::watchedKey() const {
    return watched();
}

void GuideScreenModel::startPreview(const QString& key) {
    const auto channel = channelOf(key);
    if (channel && appGlobals().channelAutoPlay)
        setCurrent(channel);
}

void GuideScreenModel::play(const QString& key) {
    const auto channel = channelOf(key);
    if (!channel)
        return;
    // Choosing a channel here is asking for its picture, as on the live TV page.
    appGlobals().channelAutoPlay = true;
    setCurrent(channel);
}

void GuideScreenModel::showFullScreen(const QString& key) {
    const auto channel = channelOf(key);
    if (!channel)
        return;
    if (channel != m_current) {
        play(key);
        return;
    }
    if (m_fullScreen)
        return;
    m_fullScreen = true;
    makeChannelPlayer();
    emit fullScreenChanged();
}

void GuideScreenModel::leaveFullScreen() {
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    makeChannelPlayer();
    emit fullScreenChanged();
}

void GuideScreenModel::playArchive(const QString& key, qint64 start, qint64 stop) {
    const auto channel = channelOf(key);
    if (!channel || !m_context.contentBloc || stop <= start)
        return;
    auto programme = m_find ? m_find(key, start, stop) : nullptr;
    if (!programme) {
        programme = std::make_shared<ProgramModel>();
        programme->startTime = start;
        programme->stopTime = stop;
        programme->hasArchive = true;
    }
    if (!m_play)
        return;
    // The channel player reads the programme from the content state, as from the catch-up
    // screen.
    m_context.contentBloc->updatePrograms({programme});
    m_context.contentBloc->selectProgram(0);
    QPointer<GuideScreenModel> self(this);
    auto push = [this, self, channel] {
        setPreviewAllowed(false);
        m_play(channel, [self] {
            if (self && self->m_context.navigator)
                self->m_context.navigator->pop();
        });
    };
    if (m_context.navigator)
        m_playerGuard->open(push);
    else
        push();
}

void GuideScreenModel::setCurrent(std::shared_ptr<ChannelModel> channel) {
    if (channel == m_current) {
        if (m_channelPlayer)
            m_channelPlayer->build();
        return;
    }
    m_current = std::move(channel);
    watched() = m_current->id.toString();
    // Another channel starts with fresh retry and stall counts.
    makeChannelPlayer();
    emit currentChanged();
}

void GuideScreenModel::setPreviewAllowed(bool allowed) {
    if (allowed == m_previewAllowed)
        return;
    m_previewAllowed = allowed;
    if (m_channelPlayer) {
        m_channelPlayer->setCanPlay(allowed);
        m_channelPlayer->build();
    }
}

void GuideScreenModel::makeChannelPlayer() {
    QPointer<GuideScreenModel> self(this);
    auto rebuild = [self] {
        if (self && self->m_channelPlayer)
            self->m_channelPlayer->build();
    };
    auto leave = [self] {
        if (self)
            self->leaveFullScreen();
    };
    ChannelPlayerModel::Params params = ChannelPlayerModel::hosted(
        m_player, m_current, m_previewAllowed, m_fullScreen, rebuild, leave);
    ChannelPlayerModel* old = m_channelPlayer;
    m_channelPlayer = new ChannelPlayerModel(std::move(params), m_context, m_services, this);
    if (m_current)
        m_channelPlayer->build();
    emit playerChanged();
    if (old)
        old->deleteLater();
}
