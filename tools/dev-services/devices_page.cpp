/*
 * Serves the playlist form without any session: a GET shows the login form, and each POST carries
 * the MAC address and device key again in hidden fields. handle() checks them against the store,
 * carries out the action, then draws the device's page from the store, so the table already shows
 * the change. Text from users or the store goes through esc() on its way into the HTML.
 */
#include "devices_page.h"

#include "device_api.h"
#include "device_store.h"

namespace {

// Escapes <, >, & and the double quote but not the single quote, so attribute values built here
// must stand in double quotes.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// The title is escaped here, but the body goes in as it is and must already be finished HTML. Both
// values are passed to one arg() call, which does not look for markers in inserted text; with
// chained calls, a playlist named "%2" would be filled in as a marker.
QString frame(const QString& title, const QString& body) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
               "<title>%1</title><style>"
               "body{font-family:sans-serif;max-width:58em;margin:2em auto;padding:0 1em;"
               "background:#111;color:#eee}"
               "input[type=text]{width:100%;box-sizing:border-box;padding:.3em}"
               "table{width:100%;border-collapse:collapse}td{padding:.3em;vertical-align:top}"
               ".error{color:#f77}.note{color:#7f7}button{padding:.3em 1em}"
               "fieldset{border:1px solid #444;margin:1em 0}</style></head><body>"
               "<h1>%1</h1>%2</body></html>\n")
        .arg(esc(title), body);
}

// Goes into each form on the device page, as a POST without these two fields would be sent back to
// the login form.
QString hiddenCredentials(const QString& mac, const QString& key) {
    return QStringLiteral("<input type=\"hidden\" name=\"mac\" value=\"%1\">"
                          "<input type=\"hidden\" name=\"key\" value=\"%2\">")
        .arg(esc(mac), esc(key));
}

} // namespace

DevicesPage::DevicesPage(DeviceStore& store, QString baseUrl)
    : m_store(store)
    , m_baseUrl(std::move(baseUrl)) {}

// After a failed attempt the MAC address is filled in again, while the key has to be retyped. An
// empty message leaves out the error line.
QString DevicesPage::loginPage(const QString& message, const QString& mac) const {
    QString body;
    if (!message.isEmpty())
        body += QStringLiteral("<p class=\"error\">%1</p>").arg(esc(message));
    body +=
        QStringLiteral("<p>Enter the MAC address and device key that the player shows.</p>"
                       "<form method=\"post\" action=\"/devices\">"
                       "<input type=\"hidden\" name=\"action\" value=\"open\">"
                       "<p><label>MAC address<br><input type=\"text\" name=\"mac\" value=\"%1\" "
                       "placeholder=\"02:00:00:00:00:00\"></label></p>"
                       "<p><label>Device key<br><input type=\"text\" name=\"key\" "
                       "autocomplete=\"off\"></label></p>"
                       "<p><button type=\"submit\">Manage playlists</button></p></form>")
            .arg(esc(mac));
    return frame(QStringLiteral("Velmora devices"), body);
}

QString DevicesPage::devicePage(const QString& deviceId, const QString& mac, const QString& key,
                                const QString& message, bool isError) {
    QString body;
    if (!message.isEmpty())
        body += QStringLiteral("<p class=\"%1\">%2</p>")
                    .arg(isError ? QStringLiteral("error") : QStringLiteral("note"), esc(message));
    body += QStringLiteral("<p>Device <strong>%1</strong>. Restart the player or reload its "
                           "playlists to see changes.</p>")
                .arg(esc(mac));
    const QString credentials = hiddenCredentials(mac, key);
    body += QStringLiteral("<table><tr><th>Name</th><th>Address</th><th>Protected</th>"
                           "<th></th></tr>");
    for (const DeviceStore::Playlist& p : m_store.playlists(deviceId)) {
        // A form cannot wrap several cells of a table row, so it sits in the last cell and the
        // inputs of the other cells join it through their form attribute. Playlist "12" gets the
        // form id "pl-12", which keeps the rows apart.
        const QString form = QStringLiteral("pl-%1").arg(esc(p.id));
        // Both buttons send the name "action", and the one pressed decides its value. Save comes
        // first because browsers use the first submit button when Enter is pressed in a field. The
        // address shown is the one from shownUrl(), so saving a row sends that form back, not the
        // stored one.
        body += QStringLiteral(
                    "<tr><td><input type=\"text\" name=\"name\" value=\"%1\" form=\"%4\"></td>"
                    "<td><input type=\"text\" name=\"url\" value=\"%2\" form=\"%4\"></td>"
                    "<td><input type=\"checkbox\" name=\"protected\" value=\"1\" form=\"%4\"%3>"
                    "</td><td>"
                    "<form id=\"%4\" method=\"post\" action=\"/devices\">%5"
                    "<input type=\"hidden\" name=\"id\" value=\"%6\">"
                    "<button type=\"submit\" name=\"action\" value=\"edit\">Save</button> "
                    "<button type=\"submit\" name=\"action\" value=\"delete\">Delete</button>"
                    "</form></td></tr>")
                    .arg(esc(p.name), esc(DeviceApi::shownUrl(p.url, m_baseUrl)),
                         p.isProtected ? QStringLiteral(" checked") : QString(), form, credentials,
                         esc(p.id));
    }
    body += QStringLiteral("</table>");
    // This form has no id field, since the store numbers a new playlist itself.
    body += QStringLiteral(
                "<fieldset><legend>Add a playlist</legend>"
                "<form method=\"post\" action=\"/devices\">%1"
                "<input type=\"hidden\" name=\"action\" value=\"add\">"
                "<p><label>Name<br><input type=\"text\" name=\"name\"></label></p>"
                "<p><label>Address (M3U file, or an Xtream get.php address with username and "
                "password)<br><input type=\"text\" name=\"url\" placeholder=\"http://\"></label>"
                "</p><p><label><input type=\"checkbox\" name=\"protected\" value=\"1\"> "
                "Protected</label></p><p><button type=\"submit\">Add</button></p></form>"
                "</fieldset><p><a href=\"/devices\">Another device</a></p>")
                .arg(credentials);
    return frame(QStringLiteral("Playlists"), body);
}

void DevicesPage::handle(const HttpRequest& request, const HttpResponder& responder) {
    if (request.method == "GET" || request.method == "HEAD") {
        responder.send(HttpResponse::html(loginPage({}, {})));
        return;
    }
    // HTTP requires a 405 answer to list the permitted methods in an Allow header.
    if (request.method != "POST") {
        HttpResponse answer = HttpResponse::text(405, QStringLiteral("use GET or POST"));
        answer.headers.append(std::pair<QByteArray, QByteArray>("Allow", "GET, HEAD, POST"));
        responder.send(answer);
        return;
    }
    // Pasted values often bring spaces along, and the key is compared exactly.
    const QString mac = request.formValue(QStringLiteral("mac")).trimmed();
    const QString key = request.formValue(QStringLiteral("key")).trimmed();
    const auto device = m_store.deviceByMac(mac);
    // An unknown MAC address and a wrong key get the same answer, so the page does not reveal
    // which devices exist. Nothing below runs without a match.
    if (!device || key.isEmpty() || device->deviceKey != key) {
        responder.send(HttpResponse::html(
            loginPage(QStringLiteral("Wrong MAC address or device key."), mac), 403));
        return;
    }

    const QString action = request.formValue(QStringLiteral("action"));
    const QString id = request.formValue(QStringLiteral("id"));
    const QString name = request.formValue(QStringLiteral("name")).trimmed();
    const QString url = request.formValue(QStringLiteral("url")).trimmed();
    // Browsers leave an unticked checkbox out of the form, so a missing field means false. An edit
    // therefore sets the flag each time and never relies on the store keeping the old one.
    const bool isProtected = request.formValue(QStringLiteral("protected")) == QLatin1String("1");
    QString message;
    bool isError = false;
    int status = 200;
    if (action == QLatin1String("add") || action == QLatin1String("edit")) {
        // An empty text means the playlist can be saved; otherwise the text becomes the error
        // message and the store is not touched.
        message = DeviceApi::playlistProblem(name, url);
        isError = !message.isEmpty();
        if (!isError) {
            const bool adding = action == QLatin1String("add");
            // The device id comes from the record found by MAC address, not from the form, so a
            // request can change only the device whose key it gave.
            const auto saved = m_store.savePlaylist(device->deviceId, adding ? QString() : id, name,
                                                    url, isProtected);
            isError = !saved;
            message = saved ? (adding ? QStringLiteral("Playlist added.")
                                      : QStringLiteral("Playlist saved."))
                            : QStringLiteral("That playlist no longer exists.");
        }
    } else if (action == QLatin1String("delete")) {
        isError = !m_store.deletePlaylist(device->deviceId, id);
        message = isError ? QStringLiteral("That playlist no longer exists.")
                          : QStringLiteral("Playlist deleted.");
    } else if (action != QLatin1String("open")) {
        // "open" passes through with no message and simply lists the playlists.
        message = QStringLiteral("Unknown action.");
        isError = true;
    }
    // The status changes but the full page is still sent. After a refused edit its table shows the
    // stored values, not the ones typed.
    if (isError)
        status = 422;
    responder.send(HttpResponse::html(
        devicePage(device->deviceId, device->macAddress, key, message, isError), status));
}
