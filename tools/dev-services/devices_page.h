#pragma once

#include "http_responder.h"

class DeviceStore;

// The maker's web page, as a plain HTML form at /devices: a person enters the MAC address
// and device key the program shows, then adds, edits and deletes that device's playlists.
// MAC address and key are checked again on every change.
class DevicesPage {
public:
    DevicesPage(DeviceStore& store, QString baseUrl);

    void handle(const HttpRequest& request, const HttpResponder& responder);

private:
    QString loginPage(const QString& message, const QString& mac) const;
    QString devicePage(const QString& deviceId, const QString& mac, const QString& key,
                       const QString& message, bool isError);

    DeviceStore& m_store;
    QString m_baseUrl;
};
