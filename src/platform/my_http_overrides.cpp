#include "my_http_overrides.h"

#include "http_client.h"
#include "shared/app_constants.h"

#include <QQmlEngine>

std::unique_ptr<HttpClient> MyHttpOverrides::createHttpClient(std::chrono::milliseconds timeout) {
    return std::make_unique<HttpClient>(timeout);
}

QString MyHttpOverrides::userAgent() {
    return AppConstants::USER_AGENT_DEFAULT;
}

void MyHttpOverrides::install(QQmlEngine& engine) {
    // The engine owns its factory; a second install replaces the first.
    static MyHttpOverrides factory;
    engine.setNetworkAccessManagerFactory(&factory);
}

QNetworkAccessManager* MyHttpOverrides::create(QObject* parent) {
    // Called on QML's loader threads; the client belongs to the caller.
    return new HttpClient(DEFAULT_TIMEOUT, parent);
}
