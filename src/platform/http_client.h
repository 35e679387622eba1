#pragma once

#include <QNetworkAccessManager>

#include <chrono>

// Network access with the program's defaults: a request that names no user agent carries
// the process-wide default, and stalled transfers are aborted after the inactivity time-out.
class HttpClient : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit HttpClient(std::chrono::milliseconds transferTimeout, QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};
