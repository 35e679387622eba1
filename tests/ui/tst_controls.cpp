#include "platform/network_image_provider.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <atomic>

// Shared controls whose behaviour goes beyond their looks.
class TestControls : public QObject {
    Q_OBJECT

    QTemporaryDir m_cacheDir;
    QQmlEngine m_engine;
    QHttpServer m_server;
    quint16 m_port = 0;
    QHash<QString, QByteArray> m_agents;
    int m_requests = 0;
    // Path and query of each request, as sent.
    QList<QByteArray> m_requested;

    // Builds a control from a QML snippet and hands it to the caller, who owns it. Broken QML
    // gives null with the errors as a warning, so callers check the result first.
    std::unique_ptr<QObject> make(const QString& qml) {
        QQmlComponent component(&m_engine);
        component.setData(("import QtQuick\nimport Velmora\n" + qml).toUtf8(),
                          QUrl("qrc:/tests/Control.qml"));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning().noquote() << component.errorString();
        return object;
    }
    // `path` starts with a slash. The port is known only after initTestCase, which Qt Test runs
    // before the _data functions that call this.
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    // The address goes unescaped into a QML string literal, so it must not hold quotes or
    // backslashes.
    std::unique_ptr<QObject> networkImage(const QString& address) {
        return make(
            QStringLiteral("NetworkImage { width: 40; height: 60; url: \"%1\" }").arg(address));
    }

private slots:
    void initTestCase() {
        test_support::prepareEngine(m_engine);
        m_engine.addImageProvider("net", new NetworkImageProvider(m_cacheDir.path(), 1 << 20));
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage picture(20, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(&png, "PNG");
        const QByteArray pngBytes = png.data();
        m_server.route("/<arg>", [this, pngBytes](const QString& name,
                                                  const QHttpServerRequest& request) {
            ++m_requests;
            m_agents.insert(name, request.value("User-Agent"));
            m_requested.append(request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
            if (name == "poster.png" || name.startsWith("poster ")) {
                QHttpServerResponse response("image/png", pngBytes);
                response.setHeader("Cache-Control", "max-age=3600");
                return response;
            }
            if (name == "disguised.png") // an SVG sent under a raster name
                return QHttpServerResponse(
                    "image/png", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                 "<image href='file:///etc/hostname'/></svg>");
            if (name == "huge.png")
                return QHttpServerResponse("image/png",
                                           QByteArray(NetworkImageProvider::MAX_BYTES + 4096, 'x'));
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port);
    }

    void longTextScrollsOnlyWhenItDoesNotFit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits") << "OK" << false;
        QTest::newRow("too long") << "Velmora doesnt sell playlist or subscriptions" << true;
    }
    void longTextScrollsOnlyWhenItDoesNotFit() {
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        auto button = make(
            QStringLiteral("NormalBtn { btnWidth: 120; btnHeight: 36; text: \"%1\" }").arg(text));
        QVERIFY(button);
        // The control ends up 10 larger than asked in each direction: 120 gives 130 and 36 gives
        // 46.
        QCOMPARE(button->property("width").toDouble(), 130.0);
        QCOMPARE(button->property("height").toDouble(), 46.0);
        QCOMPARE(button->property("scrolling").toBool(), scrolls);
    }

    void networkPicturesLoadThroughTheProgramsClient() {
        auto image = networkImage(url("/poster.png"));
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1 /* Image.Ready */);
        QCOMPARE(m_agents.value("poster.png"), QByteArray("Velmora"));
        QVERIFY(!image->property("failed").toBool());
        QTRY_VERIFY(
            !test_support::findItem(qobject_cast<QQuickItem*>(image.get()), "defaultImageWidget"));
        // The picture went to the disk cache.
        QDirIterator files(m_cacheDir.path(), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(files.hasNext());
    }

    // `requested` tells whether the server should see a request: the first two addresses must be
    // refused beforehand, the others only once an answer has come.
    void refusedAndBrokenPictures_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("requested");
        QTest::newRow("local file") << "file:///etc/hostname" << false;
        QTest::newRow("svg from the network") << url("/logo.svg") << false;
        QTest::newRow("svg content under a png name") << url("/disguised.png") << true;
        QTest::newRow("over the size cap") << url("/huge.png") << true;
        QTest::newRow("not found") << url("/missing.png") << true;
    }
    void refusedAndBrokenPictures() {
        QFETCH(QString, address);
        QFETCH(bool, requested);
        const int before = m_requests;
        auto image = networkImage(address);
        QVERIFY(image);
        QTRY_VERIFY_WITH_TIMEOUT(image->property("failed").toBool(), 10000);
        // Read only after the failure is known, so a request that was made has already been
        // counted.
        QCOMPARE(m_requests > before, requested);
        // The error picture stands in.
        auto* item = qobject_cast<QQuickItem*>(image.get());
        QTRY_VERIFY(test_support::findItem(item, "defaultImageWidget"));
    }

    // Every address sourceFor() accepts comes back from its id as the same address, escapes
    // kept; those it refuses give no id, and ids made by hand for them give no address.
    void addressesRoundTrip_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("space in the path") << "http://h.example/p/my%20poster.jpg" << true;
        QTest::newRow("space in the query") << "https://h.example/img.php?name=a%20b&s=1" << true;
        QTest::newRow("space in both") << "http://h.example/a%20b/c.png?t=x%20y" << true;
        QTest::newRow("escaped slash stays one") << "http://h.example/a%2Fb.png" << true;
        QTest::newRow("escaped percent") << "http://h.example/100%25.png?q=%25" << true;
        QTest::newRow("escaped plus and ampersand")
            << "http://h.example/x.png?a=1%2B1&b=%26" << true;
        QTest::newRow("unicode, escaped") << "http://h.example/%D0%BF%D0%BE%D1%81.jpg" << true;
        QTest::newRow("unicode, as text") << u"http://h.example/постер 1.jpg?n=名前"_qs << false;
        QTest::newRow("unicode path, no space") << u"http://h.example/постер.jpg?n=名前"_qs << true;
        QTest::newRow("international host") << u"http://bücher.example/c.png"_qs << true;
        QTest::newRow("port and account") << "http://u:p%40ss@h.example:8080/c%20d.png" << true;
        QTest::newRow("local file") << "file:///etc/hostname" << false;
        QTest::newRow("svg") << "http://h.example/logo.svg" << false;
        QTest::newRow("svg behind an escaped dot") << "http://h.example/logo%2Esvg" << false;
        QTest::newRow("no host") << "http:///x.png" << false;
        QTest::newRow("raw space") << "http://h.example/my poster.jpg" << false;
        QTest::newRow("other scheme") << "ftp://h.example/x.png" << false;
    }
    void addressesRoundTrip() {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        const QString source = NetworkImageProvider::sourceFor(address);
        QCOMPARE(!source.isEmpty(), accepted);
        if (accepted) {
            QVERIFY(source.startsWith("image://net/"));
            const QUrl back = NetworkImageProvider::addressOf(source.mid(12));
            QVERIFY2(back.isValid(), qPrintable(source));
            QCOMPARE(back.toEncoded(), QUrl(address, QUrl::StrictMode).toEncoded());
        } else {
            // An id made by hand from the address as it stands.
            const QByteArray made = address.toUtf8().toBase64(QByteArray::Base64UrlEncoding |
                                                              QByteArray::OmitTrailingEquals);
            QVERIFY(NetworkImageProvider::addressOf(QString::fromLatin1(made)).isEmpty());
        }
    }

    // A poster whose file name holds a space is requested with the space still escaped, in
    // the path and in the query, and shows.
    void pictureWithAnEscapedSpaceShows() {
        m_requested.clear();
        auto image = networkImage(url("/poster%20one.png?size=w%20500"));
        QVERIFY(image);
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 10000);
        QVERIFY(!image->property("failed").toBool());
        QCOMPARE(m_requested, QList<QByteArray>{"/poster%20one.png?size=w%20500"});
    }

    // A tile scrolled away or closed gives up its picture: the request to a peer that has not
    // answered yet is dropped at once rather than left to its 30 s deadline.
    void aPictureNoLongerShownIsNotFetched() {
        // Accepts connections and never replies, which keeps each request pending until the client
        // drops it.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket*> peers;
        int closed = 0;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* peer = silent.nextPendingConnection()) {
                peers << peer;
                connect(peer, &QTcpSocket::disconnected, this, [&closed] { ++closed; });
            }
        });
        const QString address =
            QStringLiteral("http://127.0.0.1:%1/slow.png").arg(silent.serverPort());
        auto image = networkImage(address);
        QVERIFY(image);
        // Waits until the connection has arrived, so that destroying the item cancels a request
        // under way and not one still to be made.
        QTRY_COMPARE(peers.size(), 1);
        QCOMPARE(closed, 0);
        image.reset();
        // The 5 s limit is far below the 30 s deadline, so a request that merely timed out cannot
        // pass as a dropped one.
        QTRY_COMPARE_WITH_TIMEOUT(closed, 1, 5000);

        // A tile reused for another item drops the picture it was waiting for.
        auto reused = networkImage(address);
        QVERIFY(reused);
        QTRY_COMPARE(peers.size(), 2);
        reused->setProperty("url", url("/poster.png"));
        // Counts on from the first item: one connection closed there and one here make 2.
        QTRY_COMPARE_WITH_TIMEOUT(closed, 2, 5000);
        QTRY_COMPARE(reused->property("status").toInt(), 1 /* Image.Ready */);
    }

    // The picture reader deletes a response only once it has finished, and as soon as the
    // signal reaches it: every response must finish once, cancelled or not, and on its own
    // thread. A response cancelled before its request started used to stay forever (a fast
    // scroll left thousands), and a decoded one finished on the decoding thread.
    void everyResponseFinishesOnItsThread_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("cancelAtOnce");
        QTest::addColumn<bool>("picture");
        QTest::newRow("decoded") << "/poster.png" << false << true;
        QTest::newRow("cancelled before its request") << "/poster.png" << true << false;
        QTest::newRow("not found") << "/missing.png" << false << false;
    }
    void everyResponseFinishesOnItsThread() {
        QFETCH(QString, path);
        QFETCH(bool, cancelAtOnce);
        QFETCH(bool, picture);
        NetworkImageProvider provider(QString(), 0);
        const QString source = NetworkImageProvider::sourceFor(url(path));
        QVERIFY(source.startsWith("image://net/"));
        // As the picture reader does: the response is asked for, and cancelled, on a thread of
        // its own, while the request is made on the UI thread.
        QThread reader;
        reader.start();
        QObject context;
        context.moveToThread(&reader);
        std::unique_ptr<QQuickImageResponse> response;
        std::atomic<int> finished = 0;
        std::atomic<QThread*> finishedOn = nullptr;
        // Declared after the response and the context, so it runs before they are destroyed, even
        // when a check returns early. Both belong to the reader thread, and deleting them here is
        // sound only once that thread has stopped.
        const auto stopReader = qScopeGuard([&] {
            reader.quit();
            reader.wait();
        });
        QMetaObject::invokeMethod(
            &context,
            [&] {
                response.reset(provider.requestImageResponse(source.mid(12), QSize(40, 60)));
                // Connected before any cancel, so a finish during cancel() is counted too. The
                // direct connection runs the lambda on whichever thread emits the signal; a queued
                // one would always report the reader thread and hide a wrong one.
                connect(
                    response.get(), &QQuickImageResponse::finished, response.get(),
                    [&] {
                        ++finished;
                        finishedOn = QThread::currentThread();
                    },
                    Qt::DirectConnection);
                // The UI thread is still blocked in invokeMethod here, so the request it is to
                // make cannot have started yet.
                if (cancelAtOnce)
                    response->cancel();
            },
            Qt::BlockingQueuedConnection);
        QTRY_COMPARE(finished.load(), 1);
        QCOMPARE(finishedOn.load(), &reader);
        // Leaves time for a second, unwanted finish to show up before the count is read again.
        QTest::qWait(50);
        QCOMPARE(finished.load(), 1);
        QCOMPARE(response->errorString().isEmpty(), picture);
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        // A missing factory and a factory with a null image both count as no picture.
        QCOMPARE(texture && !texture->image().isNull(), picture);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
