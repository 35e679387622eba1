#pragma once

#include "blocs/content/content_state.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_lists.h"
#include "models/xtream_records.h"
#include "program_details.h"
#include "shared/screen_context.h"
#include "views/lists/category_column_model.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/program_list_model.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ContentRepository;
class NavigationGuard;
class StorageRepository;
class UtilRepository;

// Catch-up: past programmes of channels that keep an archive, day by day. Without a channel
// (browse mode, a page of the home screen) it lists the categories holding archive channels,
// their archive channels and the programme panel of the chosen one; with a channel (channel
// mode, over the channels page) only that channel's panel. Choosing a programme with an
// archive plays it full window through the panel's timeshift address.
class ReplyScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool channelMode READ channelMode NOTIFY modeChanged)
    Q_PROPERTY(CategoryColumnModel* categories READ categories CONSTANT)
    Q_PROPERTY(ChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(ProgramListModel* dayPrograms READ dayPrograms CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool categoryHighlight READ categoryHighlight NOTIFY selectionChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY selectionChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY programsChanged)
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY programsChanged)
    Q_PROPERTY(bool loadingPrograms READ loadingPrograms NOTIFY programsChanged)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex WRITE setHighlightedIndex NOTIFY
                   highlightChanged)
    Q_PROPERTY(ProgramDetails details READ details NOTIFY highlightChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    // A channel's programmes: only the archived ones (an isOnlyReply request), or all of them.
    using FetchPrograms = std::function<QCoro::Task<std::optional<xtream_records::ProgramGuide>>(
        QString channelId, bool onlyArchived)>;
    // Plays the content state's selected programme of `channel` full window; `onBack` leaves.
    using PlayProgram = std::function<void(const std::shared_ptr<ChannelModel>& channel,
                                           std::function<void()> onBack)>;
    using Clock = std::function<QDateTime()>;

    explicit ReplyScreenModel(QObject* parent = nullptr);
    ReplyScreenModel(StorageRepository& storage, UtilRepository& util, ScreenContext context,
                     FetchPrograms fetch, PlayProgram play, Clock clock, QObject* parent = nullptr);

    static FetchPrograms programsFrom(ContentRepository& content);
    // Opens the screen: channel mode on a CatchUpRequest's channel, browse mode without one.
    Q_INVOKABLE void open(const QVariant& request);
    void openOn(std::shared_ptr<ChannelModel> channel);

    bool channelMode() const { return m_channelMode; }
    CategoryColumnModel* categories() const { return m_categories; }
    ChannelListModel* channels() const { return m_channels; }
    ProgramListModel* dayPrograms() const { return m_dayPrograms; }
    int selectedCategoryIndex() const { return m_categories->selectedIndex(); }
    int selectedChannelIndex() const { return m_selectedChannel; }
    bool categoryHighlight() const { return m_categoryHighlight; }
    std::shared_ptr<ChannelModel> selectedChannel() const { return m_channel; }
    QString channelTitle() const;
    QStringList days() const { return m_days; }
    int selectedDayIndex() const { return m_selectedDay; }
    bool loadingPrograms() const { return m_loadingPrograms; }
    int highlightedIndex() const { return m_highlighted; }
    void setHighlightedIndex(int index);
    bool loading() const { return m_loading; }
    // The highlighted programme (the first while none is) for the panel's header; empty
    // without programmes.
    ProgramDetails details() const;
    // Every archived programme of the channel, in guide order.
    const ProgramList& programs() const { return m_programs; }

    // A category entry chosen (after its PIN).
    Q_INVOKABLE void selectCategory(int index);
    Q_INVOKABLE void clickChannel(int index);
    Q_INVOKABLE void selectChannel(int index);
    Q_INVOKABLE void selectDay(int index);
    Q_INVOKABLE void clickProgram(int index);
    // Back: resets the live selection and closes the topmost screen.
    Q_INVOKABLE void goBack();

    // "1h 30min", "1h ", "45min", "" for under a minute.
    Q_INVOKABLE static QString durationText(qint64 seconds);
    // A programme time in the date-and-time format.
    Q_INVOKABLE QString dateTime(qint64 seconds) const;
    // The local day of a Unix time, "yyyy-MM-dd".
    static QString dayOf(qint64 seconds);

signals:
    void modeChanged();
    void selectionChanged();
    void programsChanged();
    void highlightChanged();
    void loadingChanged();
    void categoryChosen(int index);

private:
    void onState();
    void recompute();
    QCoro::Task<void> loadPrograms();
    void clearPrograms();
    void publishDay();

    StorageRepository& m_storage;
    UtilRepository& m_util;
    ScreenContext m_context;
    FetchPrograms m_fetch;
    PlayProgram m_play;
    Clock m_clock;
    CategoryColumnModel* m_categories;
    ChannelListModel* m_channels;
    ProgramListModel* m_dayPrograms;

    bool m_channelMode = false;
    int m_selectedChannel = -1;
    bool m_categoryHighlight = true;
    std::shared_ptr<ChannelModel> m_channel;
    ProgramList m_programs;
    QStringList m_days;
    int m_selectedDay = 0;
    ProgramList m_day;
    int m_highlighted = -1;
    bool m_loadingPrograms = true;
    bool m_reload = true;
    bool m_loading = false;
    NavigationGuard* m_playerGuard;
    // A newer choice makes a running programme request drop its answer.
    quint64 m_requests = 0;
    CategoryList m_usedCategories;
    ChannelList m_usedChannels;
};
