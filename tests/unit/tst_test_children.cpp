#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// A test that dies without cleaning up takes its development services, their ffmpeg and the
// program it started with it.
class TestTestChildren : public QObject {
    Q_OBJECT

    // Running, not a zombie waiting for whoever adopted it.
    static bool alive(qint64 pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')');
        return end > 0 && end + 2 < line.size() && line.at(end + 2) != 'Z' &&
               line.at(end + 2) != 'X';
    }

private slots:
    void childrenEndWithTheirTest_data() {
        QTest::addColumn<QString>("death");
        QTest::newRow("abort") << "abort";
        QTest::newRow("SIGKILL") << "kill";
    }
    void childrenEndWithTheirTest() {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
            QSKIP("ffmpeg is not installed; the services cannot start a stream");
        QFETCH(QString, death);
        QTemporaryDir dir;
        QProcess parent;
        parent.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        parent.start(DYING_PARENT_BINARY, {death, dir.path(), DEV_SERVICES_BINARY, VELMORA_BINARY});
        QVERIFY(parent.waitForFinished(120000));
        QCOMPARE(parent.exitStatus(), QProcess::CrashExit);

        QHash<QString, QList<qint64>> pids;
        const QString out = QString::fromUtf8(parent.readAllStandardOutput());
        for (const auto& m :
             QRegularExpression(R"(^(\w+) (\d+)$)", QRegularExpression::MultilineOption)
                 .globalMatch(out))
            pids[m.captured(1)] << m.captured(2).toLongLong();
        QCOMPARE(pids.value("services").size(), 1);
        QVERIFY2(!pids.value("ffmpeg").isEmpty(), qPrintable(out));
        QCOMPARE(pids.value("program").size(), 1);

        QList<qint64> all;
        for (const auto& list : std::as_const(pids))
            all += list;
        // Whatever this test decides, nothing it made stays behind.
        auto reap = qScopeGuard([&all] {
            for (qint64 pid : std::as_const(all))
                if (alive(pid))
                    ::kill(pid_t(pid), SIGKILL);
        });
        for (const QString& kind :
             {QStringLiteral("services"), QStringLiteral("ffmpeg"), QStringLiteral("program")})
            for (qint64 pid : pids.value(kind))
                QTRY_VERIFY2_WITH_TIMEOUT(
                    !alive(pid), qPrintable(kind + " outlived the test that started it"), 15000);
    }
};

QTEST_GUILESS_MAIN(TestTestChildren)
#include "tst_test_children.moc"
