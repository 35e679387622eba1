#pragma once

#include "shared/screen_context.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

#include "models/contents_type.h"

class ContentModel;
class ContentOpener;
class ContentRepository;
class GuideFlow;
class LocalizationBloc;
class MediaPlayer;
class PlayerRepository;
class PlaylistFlow;
class ReminderService;
class StorageRepository;
class SystemMediaControls;
class UtilRepository;

// Opens the detail screen of a movie or series the user chose (after any PIN).
using OpenContent =
    std::function<void(ContentsType kind, const std::shared_ptr<ContentModel>& item)>;

// What view models that QML creates are built from. The composition root provides the one
// instance; a view model constructed in C++ (tests included) is handed its services instead.
class AppServices {
public:
    AppServices();
    virtual ~AppServices();

    virtual StorageRepository& storage() = 0;
    virtual UtilRepository& util() = 0;
    virtual ContentRepository& content() = 0;
    virtual PlayerRepository& player() = 0;
    virtual PlaylistFlow& playlistFlow() = 0;
    // Dialogs, navigation, the window and the state containers of the running program.
    virtual ScreenContext screenContext() = 0;
    // The interface language's state container; none where nothing switches languages.
    virtual LocalizationBloc* localizationBloc() { return nullptr; }
    // A media player with the default settings, owned by `parent`.
    virtual MediaPlayer* makePlayer(QObject* parent) = 0;
    // The desktop's media controls the full players answer; none where there are none.
    virtual SystemMediaControls* mediaControls() { return nullptr; }
    // The selected playlist's programme guide; none where no guide is read.
    virtual GuideFlow* guideFlow() { return nullptr; }
    // The selected playlist's reminders; none where no reminder is kept.
    virtual ReminderService* reminders() { return nullptr; }
    // What the browser calls to open an item: by default the detail screens' opener.
    virtual OpenContent contentOpener();
    // The view model of the screen a pushed request opens (a MovieDetailRequest, a
    // PlayRequest, ...), built from it with these services; none for a request of no screen.
    virtual std::unique_ptr<QObject> makePageModel(const QVariant& request) = 0;

    // The program's services; fails loudly when QML creates a view model before they exist.
    static AppServices& current();

protected:
    // The composition root registers itself for its lifetime.
    static void setCurrent(AppServices* services);

private:
    std::unique_ptr<ContentOpener> m_opener;
};
