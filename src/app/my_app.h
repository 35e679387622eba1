#pragma once

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "blocs/guide/reminder_service.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/play_list_bloc.h"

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
class GuideFlow;
class ServiceGraph;

// The application root: chooses the interface language and shows the main window with its
// first screen, over the services and state containers of `graph`.
class MyApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    Q_PROPERTY(QStringList supportedLanguageCodes READ supportedLanguageCodes CONSTANT)
    Q_PROPERTY(LocalizationBloc* localizationBloc READ localizationBloc CONSTANT)
    Q_PROPERTY(ContentBloc* contentBloc READ contentBloc CONSTANT)
    Q_PROPERTY(EpisodsBloc* episodsBloc READ episodsBloc CONSTANT)
    Q_PROPERTY(PlayListBloc* playListBloc READ playListBloc CONSTANT)
    Q_PROPERTY(GuideFlow* guideFlow READ guideFlow CONSTANT)
    Q_PROPERTY(ReminderService* reminders READ reminders CONSTANT)
    Q_PROPERTY(bool galleryMode READ galleryMode CONSTANT)
public:
    using SystemLocale = std::function<std::optional<QString>()>;

    // Chooses the language (and writes the choice to the core store) at once.
    MyApp(ServiceGraph& graph, QQmlEngine& engine, SystemLocale systemLocale = {},
          QObject* parent = nullptr);
    ~MyApp() override;

    static MyApp* create(QQmlEngine*, QJSEngine*);

    // The code chosen at creation (may be empty when the system language is unsupported).
    QString creationCode() const { return m_creationCode; }
    // The code the interface shows now, lower-cased.
    QString languageCode() const { return m_languageCode; }
    bool rightToLeft() const;
    QStringList supportedLanguageCodes() const;

    // The graph's state containers.
    LocalizationBloc* localizationBloc();
    ContentBloc* contentBloc();
    GuideFlow* guideFlow();
    ReminderService* reminders();
    EpisodsBloc* episodsBloc();
    PlayListBloc* playListBloc();
    // Brings the main window to the front (a later start handed its request over).
    void raiseWindow();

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

    ServiceGraph& m_graph;
    QQmlEngine& m_engine;
    QString m_creationCode;
    QString m_languageCode;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QPointer<QQuickWindow> m_window;
    bool m_galleryMode = false;
};
