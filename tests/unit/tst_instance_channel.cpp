#include "platform/instance_channel.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

// One running copy per data folder, within one process: the later claim runs on a worker
// thread, as it would in another process, while this thread serves.
class TestInstanceChannel : public QObject {
    Q_OBJECT

private slots:
    void laterClaimHandsOver_data() {
        QTest::addColumn<int>("depth");
        QTest::newRow("socket in the folder") << 0;
        // Too long a path for a socket address: the socket goes to the runtime folder.
        QTest::newRow("long folder path") << 12;
    }
    void laterClaimHandsOver() {
        QFETCH(int, depth);
        QTemporaryDir root;
        QString folder = root.path();
        for (int i = 0; i < depth; ++i)
            folder += "/folder-" + QString::number(i);
        QVERIFY(QDir().mkpath(folder));
        const QString socket = InstanceChannel::socketPath(folder);
        QCOMPARE(socket.startsWith(folder), depth == 0);
        QVERIFY(QFile::encodeName(socket).size() < 108);

        QString error;
        auto first = std::make_unique<InstanceChannel>(folder);
        QSignalSpy received(first.get(), &InstanceChannel::received);
        QCOMPARE(first->claim("unused", &error), InstanceChannel::Role::First);
        QVERIFY(QFileInfo::exists(socket));

        const QByteArray request = R"({"open":"http://127.0.0.1:9/a.m3u"})";
        QFuture<InstanceChannel::Role> later = QtConcurrent::run([&] {
            InstanceChannel second(folder);
            return second.claim(request, nullptr);
        });
        QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 15000);
        QCOMPARE(later.result(), InstanceChannel::Role::Handed);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toByteArray(), request);

        // Once the first copy has ended (after a crash: tst_command_line), the next takes over.
        first.reset();
        InstanceChannel next(folder);
        QCOMPARE(next.claim("unused", &error), InstanceChannel::Role::First);
    }
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instance_channel.moc"
