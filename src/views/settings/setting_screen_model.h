#pragma once

#include "check_list_model.h"
#include "models/contents_type.h"
#include "shared/screen_context.h"
#include "shared/store_keys.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class LocalizationBloc;
class PlayerRepository;
class PlaylistFlow;
class StorageRepository;
class ReminderService;
class UtilRepository;

// The settings page: its buttons, the keyboard highlight over them and the dialog each
// opens. The dialogs read their starting values from the store each time they open and store
// only on OK.
class SettingScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int highlightedIndex READ highlightedIndex WRITE setHighlightedIndex NOTIFY
                   highlightedIndexChanged)
    Q_PROPERTY(int count READ count CONSTANT)
public:
    enum Button {
        CHANGE_PLAYLIST,
        PARENT_CONTROL,
        CHANGE_LANGUAGE,
        HIDE_LIVE,
        HIDE_MOVIES,
        HIDE_SERIES,
        CLEAR_HISTORY,
        LIVE_SORT,
        TIME_FORMAT,
        AUTOMATIC,
        SUBTITLES,
        UPDATE_NOW,
        REMINDERS,
        BUTTON_COUNT
    };

    struct Language {
        QString name;
        QString code;
    };
    // The languages the language dialog offers, in its order.
    static const QList<Language>& languages();
    // The Right and Left moves along the fixed chain; -1 where there is none.
    static const QList<int>& chain();
    static int rightOf(int index);
    static int leftOf(int index);
    // The catalogue key of each button's title and its icon file, in position order.
    static QString titleKeyOf(int index);
    static QString iconFileOf(int index);
    Q_INVOKABLE QString titleKey(int index) const { return titleKeyOf(index); }
    Q_INVOKABLE QString iconFile(int index) const { return iconFileOf(index); }

    struct Services {
        StorageRepository& storage;
        UtilRepository& util;
        PlayerRepository& player;
        PlaylistFlow& flow;
        LocalizationBloc* localization = nullptr;
        // The reminders dialog shows nothing to change without them.
        ReminderService* reminders = nullptr;
    };

    explicit SettingScreenModel(QObject* parent = nullptr);
    SettingScreenModel(Services services, ScreenContext context, QObject* parent = nullptr);

    int count() const { return BUTTON_COUNT; }
    int highlightedIndex() const { return m_highlighted; }
    // -1 removes the highlight.
    void setHighlightedIndex(int index);

    // A key pressed on the page (Qt::Key); true when the page used it.
    Q_INVOKABLE bool handleKey(int key);
    // A button's action: a dialog, the playlist page, or the update check.
    Q_INVOKABLE void activate(int index);

    // Opens the dialog of a button and answers its id; for tests that look inside.
    int openDialog(int index);

signals:
    void highlightedIndexChanged();
    // The host shows this page (a screen table name) in place of the settings page.
    void openPageRequested(const QString& name);

private:
    int showFrame(const QString& content, QObject* model, const QString& title, double width,
                  double height);
    // The stored choice is checked, or the key's default when there is none.
    int openChoice(const QString& title, QList<CheckListModel::Entry> entries,
                   const store_keys::CoreText& key,
                   std::function<void(const QString&)> stored = {});
    int openLanguages();
    int openHiddenCategories(ContentsType kind, const QString& title);
    int openClearHistory();
    int openSubtitles();
    int openLock();
    int openReminders();

    Services m_services;
    ScreenContext m_context;
    int m_highlighted = -1;
};
