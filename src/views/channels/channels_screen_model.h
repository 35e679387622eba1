#pragma once

#include "blocs/content/content_state.h"
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_lists.h"
#include "models/xtream_records.h"
#include "shared/screen_context.h"
#include "views/lists/category_column_model.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/program_list_model.h"
#include "views/player/channel_player_model.h"
#include "views/player/player_services.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ContentRepository;
class MediaPlayer;
class NavigationGuard;
class StorageRepository;
class UtilRepository;

// The live TV page: the category column, the channels of the chosen category, the preview of
// the current channel with its guide excerpt, and full-screen playback. The selection lives
// in the content state (selectedChannelCategoryIndex, selectedChannelIndex), so that search
// and catch-up see the same one; the page mirrors the state into its lists on a change of
// category, search, sort, order of the column, or of the lists themselves. One media player,
// made when the page opens, serves the preview and the full-screen player.
class ChannelsScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CategoryColumnModel* categories READ categories CONSTANT)
    Q_PROPERTY(ChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(ProgramListModel* guide READ guide CONSTANT)
    Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY currentChanged)
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY currentChanged)
    Q_PROPERTY(QString channelKey READ channelKey NOTIFY currentChanged)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY currentChanged)
    Q_PROPERTY(bool channelLiked READ channelLiked NOTIFY currentChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(bool previewAllowed READ previewAllowed NOTIFY playerChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay NOTIFY playerChanged)
    Q_PROPERTY(ChannelPlayerModel* channelPlayer READ channelPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool archiveIcon READ archiveIcon CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString sortType READ sortType WRITE setSortType NOTIFY sortTypeChanged)
public:
    // The guide excerpt: the programme on air and the ones after it.
    static constexpr int GUIDE_LENGTH = 10;
    // What the panel and the full-screen return show of it.
    static constexpr int GUIDE_SHOWN = 4;
    static constexpr qint64 DEMUX_BUFFER_BYTES = 64LL * 1024 * 1024;

    // Asks the panel for a channel's guide: the programmes in guide order and the one on air;
    // nothing on any failure.
    using FetchGuide =
        std::function<QCoro::Task<std::optional<xtream_records::ProgramGuide>>(QString channelId)>;
    // Opens the catch-up screen for a channel on top of the page.
    using OpenCatchUp = std::function<void(const std::shared_ptr<ChannelModel>& channel)>;

    explicit ChannelsScreenModel(QObject* parent = nullptr);
    ChannelsScreenModel(StorageRepository& storage, UtilRepository& util, ScreenContext context,
                        PlayerServices services, FetchGuide fetchGuide, QObject* parent = nullptr);
    ~ChannelsScreenModel() override;

    // The page's guide requests through the content client.
    static FetchGuide guideFrom(ContentRepository& content);
    CategoryColumnModel* categories() const { return m_categories; }
    ChannelListModel* channels() const { return m_channels; }
    ProgramListModel* guide() const { return m_guide; }
    int selectedCategoryIndex() const { return m_categories->selectedIndex(); }
    int selectedChannelIndex() const { return m_selectedChannel; }
    std::shared_ptr<ChannelModel> currentChannel() const { return m_current; }
    std::shared_ptr<ProgramModel> currentProgram() const { return m_currentProgram; }
    bool hasChannel() const { return m_current != nullptr; }
    QString channelTitle() const;
    // The current channel's key in the guide and the reminders.
    QString channelKey() const { return m_current ? m_current->id.toString() : QString(); }
    QString channelIcon() const;
    bool channelLiked() const { return m_current && m_current->liked; }
    bool fullScreen() const { return m_fullScreen; }
    bool previewAllowed() const { return m_previewAllowed; }
    bool autoPlay() const;
    ChannelPlayerModel* channelPlayer() const { return m_channelPlayer; }
    MediaPlayer* player() const { return m_player; }
    bool archiveIcon() const;
    bool loading() const { return m_loading; }
    QString searchText() const { return m_search; }
    QString sortType() const { return m_sortType; }
    void setSortType(const QString& type);

    // A category entry chosen (after its PIN): the content state takes the new index.
    Q_INVOKABLE void selectCategory(int index);
    // A press on a channel entry: the PIN when the channel or its own category is adult and
    // the chosen category is not.
    Q_INVOKABLE void clickChannel(int index);
    // The current channel again goes full screen; another one starts in the preview.
    Q_INVOKABLE void selectChannel(int index);
    // A click on the preview: full screen, while the preview plays.
    Q_INVOKABLE void clickPreview();
    Q_INVOKABLE void toggleFavorite();
    // The guide button: the catch-up screen for the current channel, over the paused preview.
    Q_INVOKABLE void openCatchUp();
    Q_INVOKABLE void setSearchText(const QString& text);
    // Next (true) or previous channel of the list, from full screen.
    void onSkip(bool next);
    // Leaves full screen (the full-screen player's back).
    void leaveFullScreen();
    // The catch-up screen over the page closed: the preview plays again.
    void setPreviewAllowed(bool allowed);
    // A guide time in the user's time format.
    Q_INVOKABLE QString timeOf(qint64 seconds) const;
    // What the guide button calls; the catch-up screen by default.
    void setCatchUpOpener(OpenCatchUp open) { m_openCatchUp = std::move(open); }

signals:
    void selectionChanged();
    void currentChanged();
    void fullScreenChanged();
    void playerChanged();
    void loadingChanged();
    void searchTextChanged();
    void sortTypeChanged();
    // A category was chosen: the channel list goes back to its top, the entry takes the keys.
    void categoryChosen(int index);
    // A channel was chosen: its entry takes the keys.
    void channelChosen(int index);

private:
    void onState();
    bool recompute();
    void showChannels();
    void setCurrent(std::shared_ptr<ChannelModel> channel);
    void setGuide(const ProgramList& programs, std::shared_ptr<ProgramModel> current);
    QCoro::Task<void> loadGuide();
    void enterFullScreen();
    void addToRecent();
    void makeChannelPlayer();
    void openReplyScreen(const std::shared_ptr<ChannelModel>& channel);

    StorageRepository& m_storage;
    UtilRepository& m_util;
    ScreenContext m_context;
    PlayerServices m_services;
    FetchGuide m_fetchGuide;
    OpenCatchUp m_openCatchUp;
    CategoryColumnModel* m_categories;
    ChannelListModel* m_channels;
    ProgramListModel* m_guide;
    // Every channel filtered by the search text: what a search keeps.
    ChannelListModel* m_matches;
    NavigationGuard* m_catchUpGuard;
    QPointer<MediaPlayer> m_player;
    ChannelPlayerModel* m_channelPlayer = nullptr;

    QString m_search;
    QString m_sortType = QStringLiteral("default");
    int m_selectedChannel = -1;
    std::shared_ptr<ChannelModel> m_current;
    std::shared_ptr<ProgramModel> m_currentProgram;
    bool m_programsLoaded = false;
    bool m_firstLoad = true;
    bool m_reload = true;
    bool m_loading = false;
    bool m_fullScreen = false;
    bool m_previewAllowed = true;
    // What the shown lists were made from.
    CategoryList m_usedCategories;
    ChannelList m_usedChannels;
    int m_usedCategoryIndex = -2;
    int m_usedChannelIndex = -2;
    CategoryListModel::Counts m_markCounts;
    QString m_listCategoryId;
};
