/*
 * Checks which User-Agent reaches a server, both for clients made in C++ and for images loaded by
 * QML. A local server notes the agent under the request's path, and each test uses a path of its
 * own, so results do not mix. The server has to be listening before url() is used, which
 * initTestCase() ensures.
 */
#include "platform/http_client.h"
#include "platform/my_http_overrides.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QImage>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// Every request the program sends without its own user agent says "Velmora".
class TestHttpOverrides : public QObject {
    Q_OBJECT

    QHttpServer m_server;
    quint16 m_port = 0;
    QHash<QString, QByteArray> m_agents; // path -> User-Agent seen

    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    // Returns the agent the server saw, not the one set on the request. The route stores it before
    // it responds, so it is there once the reply finishes. The text for a timeout cannot be
    // confused with an empty agent.
    QByteArray fetch(QNetworkAccessManager& client, QNetworkRequest request) {
        std::unique_ptr<QNetworkReply> reply(client.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(10000))
            return "<no answer>";
        return m_agents.value(request.url().path());
    }

private slots:
    void initTestCase() {
        // A real, decodable image, without which the QML Image could not become ready.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage(4, 4, QImage::Format_RGB32).save(&png, "PNG");
        const QByteArray image = png.data();
        // The placeholder matches the segment without its slash, so "/" is put back to give the
        // same key as url().path().
        m_server.route("/<arg>",
                       [this, image](const QString& name, const QHttpServerRequest& request) {
                           m_agents.insert("/" + name, request.value("User-Agent"));
                           if (name.endsWith(".png"))
                               return QHttpServerResponse("image/png", image);
                           return QHttpServerResponse("text/plain", "ok");
                       });
        // Port 0 lets the system pick a free one; a result of 0 means listening failed.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
    }

    void serviceClientsSendTheDefaultAgent() {
        auto client = MyHttpOverrides::createHttpClient();
        QCOMPARE(fetch(*client, QNetworkRequest(url("/plain"))), QByteArray("Velmora"));
    }

    void anOwnAgentIsKept() {
        auto client = MyHttpOverrides::createHttpClient();
        QNetworkRequest request(url("/own"));
        request.setRawHeader("User-Agent", "PlaylistAgent/2.0");
        QCOMPARE(fetch(*client, request), QByteArray("PlaylistAgent/2.0"));
    }

    void qmlImagesSendTheDefaultAgent() {
        QQmlEngine engine;
        // Must precede create(), which starts the image request.
        MyHttpOverrides::install(engine);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nImage { source: \"%1\" }")
                              .arg(url("/poster.png").toString())
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 10000);
        QCOMPARE(m_agents.value("/poster.png"), QByteArray("Velmora"));
    }
};

QTEST_MAIN(TestHttpOverrides)
#include "tst_http_overrides.moc"
