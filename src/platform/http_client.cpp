/*
 * Sets the time-out and redirect policy for its requests and adds the default user agent to those
 * that carry none.
 */
#include "http_client.h"

#include "my_http_overrides.h"

#include <QNetworkRequest>

HttpClient::HttpClient(std::chrono::milliseconds transferTimeout, QObject* parent)
    : QNetworkAccessManager(parent) {
    setTransferTimeout(int(transferTimeout.count()));
    // Redirects from http to https are followed, but not from https down to http.
    setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QNetworkReply* HttpClient::createRequest(Operation op, const QNetworkRequest& request,
                                         QIODevice* outgoingData) {
    // An agent set in either way is the caller's choice and stays untouched.
    if (request.hasRawHeader("User-Agent") ||
        request.header(QNetworkRequest::UserAgentHeader).isValid())
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    QNetworkRequest withAgent(request);
    withAgent.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::userAgent());
    return QNetworkAccessManager::createRequest(op, withAgent, outgoingData);
}
