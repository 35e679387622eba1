#pragma once

#include <QQmlNetworkAccessManagerFactory>

#include <chrono>
#include <memory>

class QQmlEngine;
class HttpClient;

// The one place HTTP clients are made, for the services and for QML (images).
class MyHttpOverrides : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{60};

    // A client whose requests carry the default user agent unless they set their own.
    static std::unique_ptr<HttpClient>
    createHttpClient(std::chrono::milliseconds transferTimeout = DEFAULT_TIMEOUT);
    static QString userAgent();

    // Makes QML's own requests (images, remote components) go through the same factory.
    static void install(QQmlEngine& engine);

    QNetworkAccessManager* create(QObject* parent) override;
};
