#include "edit_playlist_model.h"

#include "blocs/playlist/playlist_flow.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"

#include <QPointer>

namespace {
// Kept out of the coroutine: GCC 12 mishandles conditional class temporaries there.
QString outcomeText(bool saved, bool adding) {
    const QString verb = adding ? QStringLiteral("add") : QStringLiteral("edit");
    return saved ? QStringLiteral("Success to ") + verb + QStringLiteral(" playlist")
                 : QStringLiteral("Failed to ") + verb + QStringLiteral("  playlist");
}
} // namespace

EditPlaylistModel::EditPlaylistModel(UtilRepository& util, PlaylistFlow& flow,
                                     ScreenContext context, std::optional<PlayListModel> editing,
                                     QObject* parent)
    : QObject(parent)
    , m_util(util)
    , m_flow(flow)
    , m_context(context)
    , m_editing(std::move(editing)) {}

bool EditPlaylistModel::validate(const QString& name, const QString& url) {
    m_nameValid = !name.trimmed().isEmpty();
    m_urlValid = UtilRepository::isValidURL(url);
    if (!m_urlValid)
        m_message = QStringLiteral("Invalid URL");
    else if (!m_nameValid)
        m_message = AppLocalizations::text("playlist_name_required");
    emit validityChanged();
    return m_nameValid && m_urlValid;
}

void EditPlaylistModel::editPlaylist(const QString& name, const QString& url) {
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    save(name, url);
}

QCoro::Task<bool> EditPlaylistModel::save(QString name, QString url) {
    if (m_busy)
        co_return false;
    if (!validate(name, url)) {
        m_util.showToast(m_context, m_message, 30, 400);
        co_return false;
    }
    m_busy = true;
    emit busyChanged();
    ScreenContext context = m_context;
    UtilRepository& util = m_util;
    const bool adding = !m_editing;
    const QString id = m_editing ? m_editing->id : QString();
    // Whether the demo playlist is current decides, before the list changes, what follows.
    const std::optional<PlayListModel> current = m_flow.getCurrentPlaylst(context);
    const bool demoCurrent = current && current->isDemo;
    const int progress = util.showProgressing(context);
    QPointer self(this);
    auto saving = m_flow.editPlaylist(context, id, name.trimmed(), url.trimmed());
    const bool saved = co_await std::move(saving);
    context.dialogs.close(progress);
    util.showToast(context, outcomeText(saved, adding));
    // The form closes first, so that the keyboard goes back before any screen changes.
    if (self) {
        self->m_busy = false;
        emit self->busyChanged();
        if (saved)
            emit self->finished();
    }
    if (saved && demoCurrent && context.navigator) {
        // The device's data is loaded anew from the start.
        context.navigator->replaceAll(QStringLiteral("SplashScreen"));
    }
    co_return saved;
}
