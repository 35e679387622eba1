#include "setting_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "models/category_model.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "setting_lock_model.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/screen_table.h"
#include "shared/store_keys.h"
#include "subtitle_settings_model.h"
#include "views/app_services.h"
#include "views/lists/reminder_list_model.h"

namespace {

QString text(const char* key) {
    return AppLocalizations::text(key);
}

struct ButtonInfo {
    const char* titleKey;
    const char* icon;
};
constexpr ButtonInfo kButtons[SettingScreenModel::BUTTON_COUNT] = {
    {"change_playlist", "playlist.png"},
    {"parent_control", "parent.png"},
    {"change_language", "change_language.png"},
    {"hide_live_category", "hiding.png"},
    {"hide_movie_category", "hiding.png"},
    {"hide_series_category", "hiding.png"},
    {"clear_history", "clear.png"},
    {"sorting", "sort.png"},
    {"time_format", "timmer.png"},
    {"automatic", "automatic.svg"},
    {"subtitle_settings", "subtitle.png"},
    {"update_now", "update.png"},
    {"reminders", "clock.png"},
};

// The content shared by the single choice, language and clear history dialogs, which differ only
// in the entries and the callback given to their CheckListModel.
const QString kChoiceWidget = QStringLiteral("CheckListWidget");

} // namespace

// The table is built on the first call and then kept, so the returned reference stays valid. The
// code is what gets compared with the stored setting and handed to the localization bloc; the name
// is only shown.
const QList<SettingScreenModel::Language>& SettingScreenModel::languages() {
    static const QList<Language> table = {
        {QStringLiteral("Arabic"), QStringLiteral("ar")},
        {QStringLiteral("Français"), QStringLiteral("fr")},
        {QStringLiteral("Brasil"), QStringLiteral("pt_BR")},
        {QStringLiteral("Português"), QStringLiteral("pt")},
        {QStringLiteral("Español"), QStringLiteral("es")},
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("Italiano"), QStringLiteral("it")},
        {QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("Thai"), QStringLiteral("th")},
        {QStringLiteral("Türkce"), QStringLiteral("tr")},
        {QStringLiteral("Ελληνικά"), QStringLiteral("el")},
        {QStringLiteral("Slovák"), QStringLiteral("sk")},
        {QStringLiteral("Danska"), QStringLiteral("da")},
        {QStringLiteral("Српски"), QStringLiteral("sr")},
        {QStringLiteral("हिन्दी"), QStringLiteral("hi")},
        {QStringLiteral("עברית"), QStringLiteral("he")},
        {QStringLiteral("Polskie"), QStringLiteral("pl")},
        {QStringLiteral("Shqiptare"), QStringLiteral("sq")},
        {QStringLiteral("български"), QStringLiteral("bg")},
        {QStringLiteral("Український"), QStringLiteral("uk")},
        {QStringLiteral("Nederlands"), QStringLiteral("nl")},
        {QStringLiteral("bahasa Indonesia"), QStringLiteral("id")},
        {QStringLiteral("Русский"), QStringLiteral("ru")},
        {QStringLiteral("Svenska"), QStringLiteral("sv")},
        {QStringLiteral("中文"), QStringLiteral("zh")},
    };
    return table;
}

const QList<int>& SettingScreenModel::chain() {
    // Button 0 leads it so that the arrows reach every button.
    static const QList<int> order = {0, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 7};
    return order;
}

// An index outside the chain and the last place in it both give -1. For example 1 is at place 0,
// so its right neighbour is the 7 at place 1.
int SettingScreenModel::rightOf(int index) {
    const qsizetype at = chain().indexOf(index);
    return at < 0 || at + 1 >= chain().size() ? -1 : chain().at(at + 1);
}

// The test is `<= 0` because it covers two cases: -1 for an index that is not in the chain, and 0
// for its first entry, which has nothing before it. For example 8 is at place 3, so Left gives the
// 2 at place 2.
int SettingScreenModel::leftOf(int index) {
    const qsizetype at = chain().indexOf(index);
    return at <= 0 ? -1 : chain().at(at - 1);
}

// An index outside 0 to 11 gives an empty string instead of reading past the table, so -1 for no
// highlight may be passed in.
QString SettingScreenModel::titleKeyOf(int index) {
    return index >= 0 && index < BUTTON_COUNT ? QString::fromLatin1(kButtons[index].titleKey)
                                              : QString();
}

QString SettingScreenModel::iconFileOf(int index) {
    return index >= 0 && index < BUTTON_COUNT ? QString::fromLatin1(kButtons[index].icon)
                                              : QString();
}

SettingScreenModel::SettingScreenModel(QObject* parent)
    : SettingScreenModel(
          Services{AppServices::current().storage(), AppServices::current().util(),
                   AppServices::current().player(), AppServices::current().playlistFlow(),
                   AppServices::current().localizationBloc(), AppServices::current().reminders()},
          AppServices::current().screenContext(), parent) {}

// Services holds references, so the repositories and the playlist flow must outlive this model and
// also the dialogs it opens, whose callbacks keep using them. Only the localization bloc is a
// pointer and may be null.
SettingScreenModel::SettingScreenModel(Services services, ScreenContext context, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_context(context) {}

// An index out of range is ignored, not clamped, and setting the present value again sends no
// signal.
void SettingScreenModel::setHighlightedIndex(int index) {
    if (index < -1 || index >= BUTTON_COUNT || index == m_highlighted)
        return;
    m_highlighted = index;
    emit highlightedIndexChanged();
}

// Returns whether the key was used, which is not the same as whether the highlight moved: an arrow
// at an edge is still used up, so it does not travel on to another handler.
bool SettingScreenModel::handleKey(int key) {
    const bool move = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
                      key == Qt::Key_Right || key == Qt::Key_Tab;
    if (move && m_highlighted < 0) {
        // Nothing highlighted (the mouse left the grid): the first button takes it.
        setHighlightedIndex(0);
        return true;
    }
    // -1 stands for "no move" until a case below finds a target.
    int next = -1;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
        // Down and Tab go through the buttons in index order and stop at the last one without
        // wrapping: from 10 the next is 11, from 11 there is none.
        next = m_highlighted + 1 < BUTTON_COUNT ? m_highlighted + 1 : -1;
        break;
    case Qt::Key_Up:
        // From button 0 this gives -1, which is already the "no move" value, so the top needs no
        // check of its own.
        next = m_highlighted - 1;
        break;
    case Qt::Key_Right:
        next = rightOf(m_highlighted);
        break;
    case Qt::Key_Left:
        next = leftOf(m_highlighted);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With nothing highlighted Enter is left unused, unlike the movement keys, which first put
        // the highlight on button 0.
        if (m_highlighted < 0)
            return false;
        activate(m_highlighted);
        return true;
    default:
        return false;
    }
    if (next >= 0)
        setHighlightedIndex(next);
    return true;
}

// The two buttons without a dialog are handled first. Everything else goes to openDialog, where an
// index that is not a button gives -1 and has no effect.
void SettingScreenModel::activate(int index) {
    if (index == CHANGE_PLAYLIST) {
        emit openPageRequested(QStringLiteral("PlaylistScreen"));
        return;
    }
    if (index == UPDATE_NOW) {
        m_services.util.updateApp(m_context);
        return;
    }
    openDialog(index);
}

int SettingScreenModel::openDialog(int index) {
    switch (index) {
    case PARENT_CONTROL:
        return openLock();
    case CHANGE_LANGUAGE:
        return openLanguages();
    case HIDE_LIVE:
        return openHiddenCategories(ContentsType::channel, text("hide_live_category"));
    case HIDE_MOVIES:
        // The movie title is a fixed text, as the other two are not.
        return openHiddenCategories(ContentsType::movie, QStringLiteral("Hide Movie Categories"));
    case HIDE_SERIES:
        return openHiddenCategories(ContentsType::series, text("hide_series_category"));
    case CLEAR_HISTORY:
        return openClearHistory();
    case LIVE_SORT:
        return openChoice(text("live_sort"),
                          {{text("string_default"), QStringLiteral("default")},
                           {text("sort_a_z"), QStringLiteral("a-z")},
                           {text("sort_z_a"), QStringLiteral("z-a")}},
                          store_keys::SORT_CHANNEL_TYPE, [this](const QString&) {
                              // Choosing an order also hides the archive marks for good.
                              m_services.storage.set(store_keys::VISIBLE_ARCHIVE_ICON, false);
                              appGlobals().visibleArchiveIcon = false;
                          });
    case TIME_FORMAT:
        return openChoice(text("time_format"),
                          {{text("hour_format_12"), QStringLiteral("12-hour")},
                           {text("hour_format_24"), QStringLiteral("24-hour")}},
                          store_keys::TIME_FORMAT);
    case AUTOMATIC:
        return openChoice(text("automatic"),
                          {{text("auto_update_everytime"), QStringLiteral("0")},
                           {text("auto_update_everyday"), QStringLiteral("1")},
                           {text("auto_update_2day"), QStringLiteral("2")}},
                          store_keys::CONTENT_UPDATE_PERIOD);
    case SUBTITLES:
        return openSubtitles();
    case REMINDERS:
        return openReminders();
    }
    return -1;
}

// Common end of all the dialog openers. The content widget finds its model under the property name
// dialogModel, so that name is a contract with the QML side. The model must come from `new` and
// have no other owner, because this method takes it over.
int SettingScreenModel::showFrame(const QString& content, QObject* model, const QString& title,
                                  double width, double height) {
    DialogService::Frame frame;
    frame.content = screen_table::urlOf(content);
    frame.properties = {{QStringLiteral("dialogModel"), QVariant::fromValue(model)}};
    frame.title = title;
    frame.width = width;
    frame.height = height;
    frame.padding = QMarginsF(20, 16, 20, 16);
    // The model lives as long as its dialog.
    model->setParent(&m_context.dialogs);
    // deleteLater waits for the event loop, so the model is not destroyed while one of its own
    // methods may still be on the call stack. The parent set above also deletes it if the dialog
    // service goes away first.
    return m_context.dialogs.showFrame(frame, [model](DialogAnswer) { model->deleteLater(); });
}

int SettingScreenModel::openChoice(const QString& title, QList<CheckListModel::Entry> entries,
                                   const store_keys::CoreText& key,
                                   std::function<void(const QString&)> stored) {
    StorageRepository& storage = m_services.storage;
    auto* model =
        new CheckListModel(std::move(entries), false, {storage.get(key)},
                           [&storage, key, stored = std::move(stored)](const QStringList& values) {
                               storage.set(key, values.first());
                               if (stored)
                                   stored(values.first());
                               return true;
                           });
    return showFrame(kChoiceWidget, model, title, 460, 130 + 50 * model->count() + 90);
}

int SettingScreenModel::openLanguages() {
    QList<CheckListModel::Entry> entries;
    const QString stored = m_services.storage.get(store_keys::LANGUAGE_CODE);
    QString checked;
    for (const Language& language : languages()) {
        entries.append({language.name, language.code});
        if (!stored.isEmpty() && language.code.compare(stored, Qt::CaseInsensitive) == 0)
            checked = language.code;
    }
    LocalizationBloc* localization = m_services.localization;
    auto* model = new CheckListModel(std::move(entries), false, {checked},
                                     [localization](const QStringList& values) {
                                         if (localization)
                                             localization->selectLanguage(values.first());
                                         return true;
                                     });
    return showFrame(kChoiceWidget, model, text("change_language"), 460, 620);
}

int SettingScreenModel::openHiddenCategories(ContentsType kind, const QString& title) {
    CategoryList categories;
    if (m_context.contentBloc) {
        const auto& state = m_context.contentBloc->state();
        categories = kind == ContentsType::movie    ? state.movieCategories
                     : kind == ContentsType::series ? state.seriesCategories
                                                    : state.channelCategories;
    }
    static const QStringList special = {special_category::ALL, special_category::RECENT,
                                        special_category::CONTINUE_WATCHING,
                                        special_category::FAVORITES};
    QList<CheckListModel::Entry> entries;
    for (const auto& category : std::as_const(categories))
        if (category && !special.contains(category->id))
            entries.append({category->title, category->id});
    StorageRepository& storage = m_services.storage;
    const store_keys::PlaylistList key = store_keys::locked(kind);
    auto* model = new CheckListModel(std::move(entries), true, storage.getLockedCategories(kind),
                                     [&storage, key](const QStringList& values) {
                                         storage.set(key, values);
                                         return true;
                                     });
    return showFrame(QStringLiteral("LockCategoryListWidget"), model, title, 500, 620);
}

// Starts with nothing checked, so the user has to pick what is cleared. The entry values are the
// content type names, and the callback compares against the same names, so the translated titles
// play no part. Without a content bloc OK just closes.
int SettingScreenModel::openClearHistory() {
    ContentBloc* content = m_context.contentBloc;
    auto* model =
        new CheckListModel({{text("movies"), contents_type::name(ContentsType::movie)},
                            {text("series"), contents_type::name(ContentsType::series)},
                            {QStringLiteral("Live"), contents_type::name(ContentsType::channel)}},
                           true, {}, [content](const QStringList& values) {
                               if (!content)
                                   return true;
                               for (ContentsType kind : {ContentsType::movie, ContentsType::series,
                                                         ContentsType::channel})
                                   if (values.contains(contents_type::name(kind)))
                                       content->clearLocalContent(kind);
                               return true;
                           });
    return showFrame(kChoiceWidget, model, QStringLiteral("Clear History"), 460, 370);
}

// The player repository supplies the starting values and the storage receives the new ones when
// the dialog is accepted.
int SettingScreenModel::openSubtitles() {
    auto* model = new SubtitleSettingsModel(m_services.storage, m_services.player);
    return showFrame(QStringLiteral("SubtitleSettingsWidget"), model, text("subtitle_settings"),
                     560, 560);
}

// The lock model gets the playlist flow and the screen context besides the utility repository,
// since it talks to the device service and shows toasts by itself.
int SettingScreenModel::openLock() {
    auto* model = new SettingLockModel(m_services.util, m_services.flow, m_context);
    return showFrame(QStringLiteral("SettingLockWidget"), model, text("parent_control"), 460, 430);
}

int SettingScreenModel::openReminders() {
    auto* model = new ReminderListModel(m_services.reminders, &m_services.util);
    return showFrame(QStringLiteral("RemindersWidget"), model, text("reminders"), 620, 600);
}
