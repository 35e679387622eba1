/*
 * Builds a watch page address from the configured site and a video id, and opens it unless the id
 * is empty.
 */
#include "trailer_link.h"

#include "platform/url_launcher.h"
#include "shared/app_settings.h"

namespace trailer_link {

QUrl watchAddress(const QString& videoId) {
    QString base = appSettings().videoSiteUrl;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // Encoding turns "a&b=c" into "a%26b%3Dc", so an id cannot add query parameters. Strict mode
    // keeps QUrl from repairing the text.
    return QUrl(base + QStringLiteral("watch?v=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(videoId)),
                QUrl::StrictMode);
}

void open(const QString& videoId) {
    if (videoId.isEmpty())
        return;
    openWebPage(watchAddress(videoId));
}

} // namespace trailer_link
