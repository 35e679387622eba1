#pragma once

#include <QColor>
#include <QDateTime>
#include <QMarginsF>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include "shared/screen_context.h"

#include <functional>

class StorageRepository;
class DialogService;

// Dialogs, toasts, the parental PIN, the device id, time formatting and small checks.
class UtilRepository {
public:
    // Where the device id comes from; replaceable so that tests can count the look-ups.
    struct IdentitySource {
        std::function<QCoro::Task<QString>()> adapterMac;
        std::function<QString()> machineId;
    };

    explicit UtilRepository(StorageRepository& storage, IdentitySource identity = {});

    StorageRepository& storage() const { return m_storage; }

    // The stored device id, or one made from the network adapter (else the machine id) and
    // stored for every later run. Sets the process-wide device id. Never fails.
    QCoro::Task<bool> getDeviceId();
    QString getLockCode() const;

    // Date-time patterns: "MMM dd . HH:mm" / "MMM dd . hh:mm a" with the date, "HH:mm" /
    // "hh:mm a" without; 24-hour when "time-format" is "24-hour".
    QString getTimeFormat(bool visiableDate = false) const;
    // A Unix time in seconds as local time in getTimeFormat(). Throws std::invalid_argument
    // for text that is not a whole number.
    QString getProgramTime(const QString& unixSeconds) const;
    // Formats with one of the patterns above, with localised month names.
    static QString formatDateTime(const QDateTime& time, const QString& pattern);

    static QString getTimeStrFromSeconds(qint64 seconds);
    static QColor stringToColor(const QString& text);
    static bool isAdult(const QString& text);
    static bool isEqualLists(const QStringList& a, const QStringList& b);
    static bool isValidURL(const QString& text);
    static QString decodeBase64(const QString& text);
    static bool isSvgFile(const QString& pathOrUrl);
    static bool isFullScreen(const QSizeF& windowSize);
    static QCoro::Task<QSize> getDisplaySize();

    struct BoxShadow {
        QColor color;
        QPointF offset;
        double blur = 0;
        double spread = 0;
    };
    static QList<BoxShadow> setBoxShadow(const QColor& color, double x);

    void showToast(ScreenContext& context, const QString& text, double bottomPadding = -1,
                   double width = 300) const;
    void showYesNoAlertDialog(ScreenContext& context, std::function<void()> yesAction,
                              const QString& message, const QString& title, double height,
                              std::function<void()> onCancel = {}) const;
    // "EXIT": Yes ends the program with status 0, No or a click outside only closes it. While
    // it is open, further close requests (from any screen) show nothing more.
    void showExitConfirmation(ScreenContext& context);
    struct AlertOptions {
        QMarginsF contentPadding{15, 30, 15, 10};
        QString titleStyle = QStringLiteral("titleMedium20");
    };
    int showAlertDialog(const QUrl& content, const QVariantMap& contentProperties,
                        ScreenContext& context, const QString& title, double height, double width,
                        const AlertOptions& options) const;
    // The PIN prompt; `unlock` runs only after the right PIN, once the prompt has closed.
    int showLockAlert(ScreenContext& context, std::function<void()> unlock) const;
    int showProgressing(ScreenContext& context) const;
    // The newest version already runs: a toast; otherwise the store page opens.
    void updateApp(ScreenContext& context) const;

private:
    StorageRepository& m_storage;
    IdentitySource m_identity;
    int m_exitDialog = -1;
};
