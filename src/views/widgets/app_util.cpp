#include "app_util.h"

#include "platform/clipboard.h"
#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "repositories/util_repository.h"
#include "shared/dialog_service.h"
#include "shared/pin_digits.h"
#include "views/app_services.h"

#include <QDateTime>
#include <QJSEngine>

AppUtil& AppUtil::instance() {
    // Created on first use and never deleted, so no destructor runs during static teardown at
    // exit.
    static AppUtil* util = new AppUtil;
    return *util;
}

AppUtil* AppUtil::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could take ownership and delete an object that C++ code still
    // reaches through instance().
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

UtilRepository& AppUtil::util() const {
    return AppServices::current().util();
}

QString AppUtil::formatNow() const {
    return UtilRepository::formatDateTime(QDateTime::currentDateTime(), util().getTimeFormat());
}

QString AppUtil::timeFormat(bool visiableDate) const {
    return util().getTimeFormat(visiableDate);
}

QString AppUtil::timeStrFromSeconds(double seconds) const {
    // The fraction is cut off, not rounded: 75.9 seconds counts as 75.
    return UtilRepository::getTimeStrFromSeconds(qint64(seconds));
}

QColor AppUtil::stringToColor(const QString& text) const {
    return UtilRepository::stringToColor(text);
}

QString AppUtil::pinDigits(const QString& text) const {
    return PinDigits::typed(text);
}

bool AppUtil::isAdult(const QString& text) const {
    return UtilRepository::isAdult(text);
}

bool AppUtil::isFullScreen(double width, double height) const {
    return UtilRepository::isFullScreen(QSizeF(width, height));
}

int AppUtil::readingKey(int key, bool mirrored) {
    if (!mirrored)
        return key;
    return key == Qt::Key_Left ? Qt::Key_Right : key == Qt::Key_Right ? Qt::Key_Left : key;
}

QString AppUtil::networkImageSource(const QString& address) const {
    return NetworkImageProvider::sourceFor(address);
}

void AppUtil::copyText(const QString& text) const {
    copyToClipboard(text);
}

int AppUtil::showLockAlert(const QJSValue& unlock) {
    ScreenContext context = AppServices::current().screenContext();
    QJSValue callback = unlock;
    // The callback is captured by value because the prompt may answer after this method has
    // returned. A value that is not a function, such as undefined, is ignored.
    return util().showLockAlert(context, [callback]() mutable {
        if (callback.isCallable())
            callback.call();
    });
}

void AppUtil::updateApp() {
    ScreenContext context = AppServices::current().screenContext();
    util().updateApp(context);
}
