#include "reply_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "repositories/content_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/navigator.h"
#include "views/app_services.h"
#include "views/navigation/catch_up_request.h"
#include "views/navigation/channel_play_request.h"
#include "views/navigation/navigation_guard.h"
#include "views/navigation/page_opening.h"

#include <QPointer>

ReplyScreenModel::ReplyScreenModel(QObject* parent)
    : ReplyScreenModel(
          AppServices::current().storage(), AppServices::current().util(),
          AppServices::current().screenContext(), programsFrom(AppServices::current().content()),
          [](const std::shared_ptr<ChannelModel>& channel, std::function<void()> onBack) {
              if (Navigator* navigator = AppServices::current().screenContext().navigator)
                  openPage(*navigator, ChannelPlayRequest{0, channel, std::move(onBack)});
          },
          [] { return QDateTime::currentDateTime(); }, parent) {}

ReplyScreenModel::ReplyScreenModel(StorageRepository& storage, UtilRepository& util,
                                   ScreenContext context, FetchPrograms fetch, PlayProgram play,
                                   Clock clock, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_fetch(std::move(fetch))
    , m_play(std::move(play))
    , m_clock(std::move(clock))
    , m_categories(new CategoryColumnModel(
          storage, util, context, {.kind = ContentsType::channel, .specialsLead = false}, this))
    , m_channels(new ChannelListModel(this))
    , m_dayPrograms(new ProgramListModel(this))
    , m_playerGuard(new NavigationGuard(m_context.navigator, this)) {
    connect(m_categories, &CategoryColumnModel::chosen, this, &ReplyScreenModel::selectCategory);
    if (m_context.contentBloc) {
        m_channels->follow(m_context.contentBloc);
        connect(m_context.contentBloc, &BlocBase::stateChanged, this, &ReplyScreenModel::onState);
    }
}

ReplyScreenModel::FetchPrograms ReplyScreenModel::programsFrom(ContentRepository& content) {
    return [&content](QString channelId, bool onlyArchived) {
        return content.getPrograms(std::move(channelId), onlyArchived);
    };
}

void ReplyScreenModel::open(const QVariant& request) {
    if (request.canConvert<CatchUpRequest>()) {
        openOn(request.value<CatchUpRequest>().channel);
        return;
    }
    onState();
}

void ReplyScreenModel::openOn(std::shared_ptr<ChannelModel> channel) {
    // Set before the signals so that onState no longer recomputes and replaces the prepared
    // channel.
    m_channelMode = true;
    m_channel = std::move(channel);
    emit modeChanged();
    emit selectionChanged();
    loadPrograms();
}

QString ReplyScreenModel::channelTitle() const {
    return m_channel ? m_channel->title.toString() : QString();
}

void ReplyScreenModel::onState() {
    const ContentState* state = m_context.contentBloc ? &m_context.contentBloc->state() : nullptr;
    const bool loading = state && state->status == ContentProcessStatus::LOADING;
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    }
    if (loading || !state || m_channelMode)
        return;
    // recompute returns to the first channel and fetches its guide again, so a state change that
    // touches neither list must not get that far; the user's channel would be lost.
    if (m_reload || state->channelCategories != m_usedCategories ||
        state->channels != m_usedChannels)
        recompute();
}

void ReplyScreenModel::recompute() {
    const ContentState& state = m_context.contentBloc->state();
    m_usedCategories = state.channelCategories;
    m_usedChannels = state.channels;
    // Archive channels per category; the special categories have none of their own.
    CategoryListModel::Counts archived;
    for (const auto& channel : state.channels)
        if (channel->tvArchived)
            ++archived[channel->categoryId.toString()];
    CategoryList holding;
    for (const auto& category : state.channelCategories)
        if (archived.value(category->id) > 0)
            holding.append(category);
    m_categories->show(holding, archived);
    ChannelList channels;
    if (const auto category = m_categories->selected()) {
        const QString id = category->id;
        for (const auto& channel : state.channels)
            if (channel->categoryId == id && channel->tvArchived)
                channels.append(channel);
    }
    if (channels != m_channels->records())
        m_channels->setRecords(channels);
    m_reload = false;
    if (!channels.isEmpty()) {
        m_selectedChannel = 0;
        m_channel = channels.first();
        emit selectionChanged();
        loadPrograms();
    } else {
        m_selectedChannel = -1;
        m_channel.reset();
        clearPrograms();
        m_loadingPrograms = false;
        emit selectionChanged();
        emit programsChanged();
    }
}

void ReplyScreenModel::selectCategory(int index) {
    if (index < 0 || index >= m_categories->count())
        return;
    m_categories->choose(index);
    m_selectedChannel = 0;
    m_categoryHighlight = true;
    m_loadingPrograms = true;
    m_reload = true;
    clearPrograms();
    if (m_context.contentBloc)
        m_context.contentBloc->selectChannel(true, index);
    if (m_reload)
        recompute();
    emit categoryChosen(index);
}

void ReplyScreenModel::clickChannel(int index) {
    const auto channel = m_channels->recordAt(index);
    if (!channel || !m_context.contentBloc)
        return;
    m_categories->openChannel(*channel, m_context.contentBloc->state().channelCategories,
                              [self = QPointer(this), index] {
                                  if (self)
                                      self->selectChannel(index);
                              });
}

void ReplyScreenModel::selectChannel(int index) {
    const auto channel = m_channels->recordAt(index);
    if (!channel)
        return;
    m_categoryHighlight = false;
    m_selectedChannel = index;
    m_channel = channel;
    m_loadingPrograms = true;
    clearPrograms();
    m_highlighted = 0;
    emit selectionChanged();
    emit programsChanged();
    loadPrograms();
}

// Leaves programsChanged to the callers, which emit it once their own fields are set.
void ReplyScreenModel::clearPrograms() {
    m_programs.clear();
    m_days.clear();
    m_day.clear();
    m_selectedDay = 0;
    m_highlighted = -1;
    m_dayPrograms->setRecords({});
    emit highlightChanged();
}

// Dates are in local time. The pattern must match the one loadPrograms uses for today, or today
// would not be found among the days.
QString ReplyScreenModel::dayOf(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd"));
}

QCoro::Task<void> ReplyScreenModel::loadPrograms() {
    const std::shared_ptr<ChannelModel> channel = m_channel;
    const quint64 request = ++m_requests;
    m_loadingPrograms = true;
    emit programsChanged();
    if (!channel || !m_fetch) {
        m_loadingPrograms = false;
        emit programsChanged();
        co_return;
    }
    QPointer<ReplyScreenModel> self(this);
    // A channel without an archive, opened by its guide button, shows its whole guide (none of
    // it playable) rather than an empty page.
    const bool onlyArchived = !m_channelMode || channel->tvArchived;
    QCoro::Task<std::optional<xtream_records::ProgramGuide>> fetching =
        m_fetch(channel->id, onlyArchived);
    const std::optional<xtream_records::ProgramGuide> answer = co_await fetching;
    if (!self || request != self->m_requests)
        co_return;
    self->clearPrograms();
    if (answer)
        self->m_programs = answer->programs;
    for (const auto& program : std::as_const(self->m_programs)) {
        const QString day = dayOf(program->startTime);
        if (!self->m_days.contains(day))
            self->m_days.append(day);
    }
    const QDateTime now = self->m_clock();
    const qsizetype today = self->m_days.indexOf(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    self->m_selectedDay = today >= 0 ? int(today) : 0;
    if (!self->m_programs.isEmpty()) {
        // The chosen day's programmes and the one on air, even when it began the day before.
        const qint64 seconds = now.toSecsSinceEpoch();
        const QString day = self->m_days.value(self->m_selectedDay);
        for (const auto& program : std::as_const(self->m_programs))
            if (dayOf(program->startTime) == day ||
                (program->startTime < seconds && seconds < program->stopTime))
                self->m_day.append(program);
    }
    self->m_highlighted = self->m_day.isEmpty() ? -1 : 0;
    self->publishDay();
    self->m_loadingPrograms = false;
    emit self->programsChanged();
    emit self->highlightChanged();
}

void ReplyScreenModel::publishDay() {
    m_dayPrograms->setRecords(m_day);
    if (m_context.contentBloc)
        m_context.contentBloc->updatePrograms(m_day);
}

void ReplyScreenModel::selectDay(int index) {
    if (index < 0 || index >= m_days.size())
        return;
    m_selectedDay = index;
    m_day.clear();
    const QString day = m_days[index];
    // Goes by start date alone: a programme from 23:30 to 00:40 is listed under the earlier day,
    // though loadPrograms also adds it to the first view when opened at 00:20.
    for (const auto& program : std::as_const(m_programs))
        if (dayOf(program->startTime) == day)
            m_day.append(program);
    publishDay();
    m_highlighted = m_day.isEmpty() ? -1 : 0;
    emit programsChanged();
    emit highlightChanged();
}

void ReplyScreenModel::setHighlightedIndex(int index) {
    if (index == m_highlighted || index < -1 || index >= m_day.size())
        return;
    m_highlighted = index;
    emit highlightChanged();
}

void ReplyScreenModel::clickProgram(int index) {
    if (index < 0 || index >= m_day.size() || !m_context.contentBloc)
        return;
    m_context.contentBloc->selectProgram(index);
    if (!m_day[index]->hasArchive) {
        m_util.showToast(m_context, ChannelPlayRequest::PROGRAM_UNAVAILABLE);
        return;
    }
    if (!m_play)
        return;
    QPointer<ReplyScreenModel> self(this);
    auto play = [this, self] {
        m_play(m_channel, [self] {
            if (self)
                self->goBack();
        });
    };
    // One player at a time: a second click while it opens does nothing.
    if (m_context.navigator)
        m_playerGuard->open(play);
    else
        play();
}

void ReplyScreenModel::goBack() {
    if (m_context.contentBloc)
        m_context.contentBloc->clearSearch(true);
    if (m_context.navigator)
        m_context.navigator->pop();
}

// Leftover seconds are dropped: 5400 gives "1h 30min", 2700 gives "45min", and anything under a
// minute gives an empty text.
QString ReplyScreenModel::durationText(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    QString text;
    if (hours >= 1)
        text += QString::number(hours) + QStringLiteral("h ");
    if (minutes >= 1)
        text += QString::number(minutes) + QStringLiteral("min");
    return text;
}

QString ReplyScreenModel::dateTime(qint64 seconds) const {
    const QString pattern = m_util.getTimeFormat(true);
    return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(seconds), pattern);
}

ProgramDetails ReplyScreenModel::details() const {
    if (m_day.isEmpty())
        return {};
    const ProgramModel& program = *m_day[std::clamp(m_highlighted, 0, int(m_day.size()) - 1)];
    return {program.title, program.description, dateTime(program.startTime),
            dateTime(program.stopTime), durationText(program.stopTime - program.startTime)};
}
