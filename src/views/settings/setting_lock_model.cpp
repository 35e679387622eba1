#include "setting_lock_model.h"

#include "blocs/playlist/playlist_flow.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/pin_digits.h"

#include <QPointer>

namespace {
// Kept out of the coroutine: GCC 12 mishandles conditional class temporaries there.
QString outcomeText(bool accepted) {
    return AppLocalizations::text(accepted ? "parent_pass_changed"
                                           : "parent_account_password_changed");
}
} // namespace

SettingLockModel::SettingLockModel(UtilRepository& util, PlaylistFlow& flow, ScreenContext context,
                                   QObject* parent)
    : QObject(parent)
    , m_util(util)
    , m_flow(flow)
    , m_context(context) {}

void SettingLockModel::setMarks(bool current, bool next, bool confirm) {
    if (m_currentWrong == current && m_newWrong == next && m_confirmWrong == confirm)
        return;
    m_currentWrong = current;
    m_newWrong = next;
    m_confirmWrong = confirm;
    emit marksChanged();
}

QString SettingLockModel::validate(const QString& current, const QString& next,
                                   const QString& confirm) {
    QString key;
    if (current.isEmpty()) {
        setMarks(true, false, false);
        key = QStringLiteral("current_password_is_required");
    } else if (PinDigits::ascii(current) != m_util.getLockCode()) {
        setMarks(true, false, false);
        key = QStringLiteral("current_password_does_not_match");
    } else if (PinDigits::ascii(next).isEmpty() ||
               PinDigits::ascii(next).size() > PinDigits::MAX_LENGTH) {
        // Anything but four digits at most is no PIN: the field could not take it again.
        setMarks(false, true, false);
        key = QStringLiteral("new_password_is_required");
    } else if (confirm.isEmpty()) {
        setMarks(false, false, true);
        key = QStringLiteral("password_confirm_is_required");
    } else if (PinDigits::ascii(next) != PinDigits::ascii(confirm)) {
        setMarks(false, true, true);
        key = QStringLiteral("password_not_match");
    } else {
        setMarks(false, false, false);
    }
    return key;
}

void SettingLockModel::changeLockCode(const QString& current, const QString& next,
                                      const QString& confirm) {
    // A QCoro task starts at once and runs on when its handle is dropped, so the result can be
    // ignored here.
    change(current, next, confirm);
}

QCoro::Task<bool> SettingLockModel::change(QString current, QString next, QString confirm) {
    if (m_busy)
        co_return false;
    const QString problem = validate(current, next, confirm);
    if (!problem.isEmpty()) {
        m_util.showToast(m_context, AppLocalizations::text(qPrintable(problem)), 30, 400);
        co_return false;
    }
    m_busy = true;
    emit busyChanged();
    ScreenContext context = m_context;
    UtilRepository& util = m_util;
    const int progress = util.showProgressing(context);
    QPointer self(this);
    // Kept and sent in ASCII digits, whatever script they were typed in.
    auto changing = m_flow.changePin(PinDigits::ascii(next));
    const PlaylistFlow::PinChange outcome = co_await std::move(changing);
    const bool accepted = outcome != PlaylistFlow::PinChange::Refused;
    context.dialogs.close(progress);
    // A PIN that is only in memory is told by the save failure message, never as changed.
    if (outcome != PlaylistFlow::PinChange::KeptForThisRun)
        util.showToast(context, outcomeText(accepted), -1, 500);
    if (self) {
        self->m_busy = false;
        emit self->busyChanged();
        emit self->finished();
    }
    co_return accepted;
}
