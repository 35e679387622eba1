#pragma once

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/storage/save_failure_notice.h"
#include "platform/media_art_cache.h"
#include "platform/system_media_controls.h"
#include "shared/screen_context.h"
#include "views/app_services.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;
class StorageRepository;

// The application root: owns the state containers, chooses the interface language and shows
// the main window with its first screen.
class MyApp : public QObject, public AppServices {
    Q_OBJECT
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    Q_PROPERTY(QStringList supportedLanguageCodes READ supportedLanguageCodes CONSTANT)
    Q_PROPERTY(LocalizationBloc* localizationBloc READ localizationBloc CONSTANT)
    Q_PROPERTY(ContentBloc* contentBloc READ contentBloc CONSTANT)
    Q_PROPERTY(EpisodsBloc* episodsBloc READ episodsBloc CONSTANT)
    Q_PROPERTY(PlayListBloc* playListBloc READ playListBloc CONSTANT)
    Q_PROPERTY(bool galleryMode READ galleryMode CONSTANT)
public:
    using SystemLocale = std::function<std::optional<QString>()>;

    // Chooses the language (and writes the choice to the core store) at once.
    MyApp(StorageRepository& storage, QQmlEngine& engine, SystemLocale systemLocale = {},
          QObject* parent = nullptr);
    ~MyApp() override;

    static MyApp* create(QQmlEngine*, QJSEngine*);

    // The code chosen at creation (may be empty when the system language is unsupported).
    QString creationCode() const { return m_creationCode; }
    // The code the interface shows now, lower-cased.
    QString languageCode() const { return m_languageCode; }
    bool rightToLeft() const;
    QStringList supportedLanguageCodes() const;

    LocalizationBloc* localizationBloc() override;
    // Created on first use from the registry's services; they live for the whole run.
    ContentBloc* contentBloc();
    EpisodsBloc* episodsBloc();
    PlayListBloc* playListBloc();
    // What service operations called from a screen need: dialogs, navigation, state.
    ScreenContext screenContext() override;
    // Brings the main window to the front (a later start handed its request over).
    void raiseWindow();

    // The registry's services, for the view models QML creates.
    StorageRepository& storage() override { return m_storage; }
    UtilRepository& util() override;
    ContentRepository& content() override;
    PlayerRepository& player() override;
    PlaylistFlow& playlistFlow() override;
    MediaPlayer* makePlayer(QObject* parent) override;
    SystemMediaControls* mediaControls() override { return m_mediaControls.get(); }

    // Loads the root window and hands it to the window controller. False when QML failed.
    bool start();
    // Shows the page of shared controls instead of the first screen.
    void setGalleryMode(bool on) { m_galleryMode = on; }
    bool galleryMode() const { return m_galleryMode; }
    // Roboto, shipped with the program, becomes the interface font.
    static void loadFonts();
    QQuickWindow* window() const { return m_window; }

signals:
    void languageChanged();

private:
    // Rebuilt on every language state: translators, locale, direction, every text.
    void applyLanguage();

    StorageRepository& m_storage;
    QQmlEngine& m_engine;
    QString m_creationCode;
    QString m_languageCode;
    std::unique_ptr<SaveFailureNotice> m_saveFailureNotice;
    std::unique_ptr<LocalizationBloc> m_localizationBloc;
    std::unique_ptr<ContentBloc> m_contentBloc;
    std::unique_ptr<EpisodsBloc> m_episodsBloc;
    std::unique_ptr<PlayListBloc> m_playListBloc;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<MediaArtCache> m_mediaArt;
    std::unique_ptr<SystemMediaControls> m_mediaControls;
    bool m_galleryMode = false;
};
