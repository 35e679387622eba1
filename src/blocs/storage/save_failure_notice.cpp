#include "save_failure_notice.h"

#include "repositories/storage_repository.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/screen_table.h"

#include <QDir>
#include <QPointer>

SaveFailureNotice::SaveFailureNotice(StorageRepository& storage, DialogService& dialogs,
                                     QObject* parent)
    : QObject(parent)
    , m_dialogs(dialogs) {
    connect(&storage, &StorageRepository::writeFailed, this, &SaveFailureNotice::showFailure);
    connect(&storage, &StorageRepository::unsavedWritten, this, &SaveFailureNotice::showSaved);
}

namespace {
// A path or the system's reason reads left to right in a right-to-left message too.
QString leftToRight(const QString& text) {
    return QChar(0x200E) + text + QChar(0x200E);
}

QString messageText(const QString& folder, const QString& reason) {
    return AppLocalizations::text("save_failed_folder") + QLatin1Char('\n') +
           leftToRight(QDir::toNativeSeparators(folder)) + QLatin1Char('\n') + leftToRight(reason) +
           QStringLiteral("\n\n") + AppLocalizations::text("save_failed_kept");
}
} // namespace

void SaveFailureNotice::showFailure(const QString& folder, const QString& reason) {
    // Every failed write lands here; one message says it until the user closes it.
    if (m_message && m_dialogs.isOpen(m_message))
        return;
    DialogService::Frame frame;
    frame.content = screen_table::urlOf(QStringLiteral("MessageWidget"));
    frame.properties = {{QStringLiteral("message"), messageText(folder, reason)}};
    frame.title = AppLocalizations::text("save_failed_title");
    frame.width = 600;
    frame.height = 300;
    QPointer self(this);
    m_message = m_dialogs.showFrame(frame, [self](DialogAnswer) {
        if (self)
            self->m_message = 0;
    });
}

void SaveFailureNotice::showSaved() {
    if (m_message)
        m_dialogs.close(m_message);
    m_dialogs.showToast(AppLocalizations::text("saved_after_failure"), -1, 400);
}
