/*
 * Returns false without asking the desktop for a refused address, otherwise whether
 * QDesktopServices accepted it.
 */
#include "url_launcher.h"

#include <QDesktopServices>

bool openWebPage(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}
