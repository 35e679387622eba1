#include "util_repository.h"

#include "shared/screen_table.h"

#include "pin_code_checker.h"
#include "platform/device_identity.h"
#include "platform/url_launcher.h"
#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/app_settings.h"
#include "shared/dialog_service.h"
#include "shared/pin_digits.h"
#include "shared/store_keys.h"
#include "storage_repository.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSet>

#include <stdexcept>

namespace {
const QUrl kPinPrompt = screen_table::urlOf(QStringLiteral("PinCodeWidget"));
} // namespace

UtilRepository::UtilRepository(StorageRepository& storage, IdentitySource identity)
    : m_storage(storage)
    , m_identity(std::move(identity)) {
    // Each source is filled in separately, so a caller can replace one and keep the real other.
    if (!m_identity.adapterMac)
        m_identity.adapterMac = &device_identity::adapterMacAddress;
    if (!m_identity.machineId)
        m_identity.machineId = &device_identity::machineId;
}

QCoro::Task<bool> UtilRepository::getDeviceId() {
    QString id = m_storage.get(store_keys::DEVICE_ID);
    if (id.isEmpty()) {
        QCoro::Task<QString> lookup = m_identity.adapterMac();
        id = co_await lookup;
        if (id.isEmpty())
            id = m_identity.machineId();
        m_storage.set(store_keys::DEVICE_ID, id);
    }
    appGlobals().device.deviceId = id;
    co_return true;
}

QString UtilRepository::getLockCode() const {
    const QString stored = m_storage.get(store_keys::LOCK_CODE);
    if (stored.isEmpty())
        return appSettings().defaultPin;
    // A PIN kept in another script's digits is the same PIN in ASCII, the only digits the
    // field lets through.
    const QString digits = PinDigits::ascii(stored);
    return digits.isEmpty() ? stored : digits;
}

QString UtilRepository::getTimeFormat(bool visiableDate) const {
    const bool hours24 = m_storage.get(store_keys::TIME_FORMAT) == QLatin1String("24-hour");
    if (visiableDate)
        return hours24 ? QStringLiteral("MMM dd . HH:mm") : QStringLiteral("MMM dd . hh:mm a");
    return hours24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm a");
}

QString UtilRepository::formatDateTime(const QDateTime& time, const QString& pattern) {
    // The patterns say "a" for the upper-case day period, which Qt writes "AP".
    QString qtPattern = pattern;
    // "hh:mm a" becomes "hh:mm AP". The space in the search text limits the change to an "a" that
    // starts a word.
    qtPattern.replace(QLatin1String(" a"), QLatin1String(" AP"));
    return QLocale().toString(time, qtPattern);
}

QString UtilRepository::getProgramTime(const QString& unixSeconds) const {
    bool ok = false;
    // Surrounding spaces are accepted; empty text and "12.5" are not.
    const qint64 seconds = unixSeconds.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument("not a whole number of seconds");
    return formatDateTime(QDateTime::fromSecsSinceEpoch(seconds), getTimeFormat());
}

// 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, so "01 : 02 : 05". Under an hour the
// first part is left out: 65 gives "01 : 05".
QString UtilRepository::getTimeStrFromSeconds(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 secs = seconds % 60;
    auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString rest = two(minutes) + QStringLiteral(" : ") + two(secs);
    return hours > 0 ? two(hours) + QStringLiteral(" : ") + rest : rest;
}

QColor UtilRepository::stringToColor(const QString& text) {
    QString hex = QString(text).remove(QLatin1Char('#')).trimmed();
    // Six digits carry no alpha, so "#1A2B3C" becomes "FF1A2B3C", fully opaque. Eight digits are
    // read with alpha first.
    if (hex.size() == 6)
        hex.prepend(QStringLiteral("FF"));
    bool ok = false;
    const uint argb = hex.toUInt(&ok, 16);
    // The length is tested apart from the conversion, because leading zeros would let a longer
    // number through. Unusable text gives an opaque near-black.
    if (hex.isEmpty() || hex.size() > 8 || !ok)
        return QColor::fromRgba(0xFF141414);
    return QColor::fromRgba(argb);
}

bool UtilRepository::isAdult(const QString& text) {
    // Matches anywhere in the text and in either case, so "Young Adult" counts too.
    const QString lower = text.toLower();
    return lower.contains(QLatin1String("adult")) || lower.contains(QLatin1String("xxx")) ||
           lower.contains(QLatin1String("porn"));
}

bool UtilRepository::isEqualLists(const QStringList& a, const QStringList& b) {
    // Compared as sets, order and repeats do not matter: a, b, b equals b, a.
    const QSet<QString> left(a.begin(), a.end());
    const QSet<QString> right(b.begin(), b.end());
    return left == right;
}

bool UtilRepository::isValidURL(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // Relative text such as "lists/a" is valid to QUrl, so the scheme and the authority are
    // required separately.
    return url.isValid() && !url.scheme().isEmpty() && !url.authority().isEmpty();
}

QString UtilRepository::decodeBase64(const QString& text) {
    // One illegal character rejects the whole text. Characters outside Latin-1 turn into "?",
    // which is not in the alphabet either. Failure and empty input both give an empty string.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

bool UtilRepository::isSvgFile(const QString& pathOrUrl) {
    // Taking the path leaves out a query, so "logo.svg?v=2" still counts.
    const QString path = QUrl(pathOrUrl).path();
    return (path.isEmpty() ? pathOrUrl : path).toLower().endsWith(QLatin1String(".svg"));
}

bool UtilRepository::isFullScreen(const QSizeF& windowSize) {
    // Both limits are exclusive: 1400 by 900 does not qualify.
    return windowSize.width() > 1400 && windowSize.height() > 800;
}

QCoro::Task<QSize> UtilRepository::getDisplaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Completes without suspending; with no screen the size is invalid rather than zero.
    co_return screen ? screen->size() : QSize();
}

QList<UtilRepository::BoxShadow> UtilRepository::setBoxShadow(const QColor& color, double x) {
    QColor shade(Qt::black);
    shade.setAlphaF(0.38f);
    // With x = 4 the dark shadow falls 4 right and down, the coloured one 4 left and up, both with
    // blur and spread 4.
    return {BoxShadow{shade, QPointF(x, x), x, x}, BoxShadow{color, QPointF(-x, -x), x, x}};
}

void UtilRepository::showToast(ScreenContext& context, const QString& text, double bottomPadding,
                               double width) const {
    context.dialogs.showToast(text, bottomPadding, width);
}

void UtilRepository::showYesNoAlertDialog(ScreenContext& context, std::function<void()> yesAction,
                                          const QString& message, const QString& title,
                                          double height, std::function<void()> onCancel) const {
    context.dialogs.showYesNo(title, message, height, std::move(yesAction), std::move(onCancel));
}

void UtilRepository::showExitConfirmation(ScreenContext& context) {
    // The id is kept after the dialog closes, so it is isOpen() that allows a new one.
    if (m_exitDialog >= 0 && context.dialogs.isOpen(m_exitDialog))
        return;
    // The callback copies the window from the context, since the answer comes after this call has
    // returned.
    m_exitDialog = context.dialogs.showYesNo(AppLocalizations::text("exit"),
                                             AppLocalizations::text("exit_description"), 250,
                                             [window = context.window] {
                                                 if (window)
                                                     window->exitApp();
                                             });
}

int UtilRepository::showAlertDialog(const QUrl& content, const QVariantMap& contentProperties,
                                    ScreenContext& context, const QString& title, double height,
                                    double width, const AlertOptions& options) const {
    DialogService::Frame frame;
    frame.content = content;
    frame.properties = contentProperties;
    frame.title = title;
    frame.height = height;
    frame.width = width;
    frame.padding = options.contentPadding;
    frame.titleRole = options.titleStyle;
    return context.dialogs.showFrame(frame);
}

int UtilRepository::showLockAlert(ScreenContext& context, std::function<void()> unlock) const {
    DialogService& dialogs = context.dialogs;
    // The callback below is built before the dialog has an id, so both share this box, filled once
    // the frame is shown.
    auto id = std::make_shared<int>(0);
    // The checker gets a function instead of the PIN itself, so the PIN is looked up when it is
    // needed.
    auto* checker = new PinCodeChecker([this] { return getLockCode(); },
                                       [&dialogs, id, unlock = std::move(unlock)] {
                                           // Closing first lets unlock() open a dialog of its own.
                                           // The checker goes by deleteLater(), so it is not
                                           // destroyed while its own callback is still running.
                                           dialogs.close(*id);
                                           if (unlock)
                                               unlock();
                                       },
                                       &dialogs);
    DialogService::Frame frame;
    frame.content = kPinPrompt;
    frame.properties = {{QStringLiteral("checker"), QVariant::fromValue<QObject*>(checker)}};
    frame.title = AppLocalizations::text("parent_control").toUpper();
    frame.height = 350;
    frame.width = 400;
    *id = dialogs.showFrame(frame, [checker](DialogAnswer) { checker->deleteLater(); });
    return *id;
}

int UtilRepository::showProgressing(ScreenContext& context) const {
    return context.dialogs.showProgress();
}

void UtilRepository::updateApp(ScreenContext& context) const {
    const DeviceInfo& g = appGlobals().device;
    // Compares for equality only: any difference between the two texts opens the store page.
    if (g.appVersion == g.latestVersion) {
        showToast(context, AppLocalizations::text("current_is_latest_version"), 50);
        return;
    }
    openWebPage(QUrl(appSettings().storeUrl));
}
