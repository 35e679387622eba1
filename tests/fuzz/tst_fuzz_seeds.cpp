/*
 * Makes one test row per seed file and feeds its bytes to the target named after its folder. The
 * program needs the source tree at run time, since the folder path is compiled in.
 */
#include "fuzz_targets.h"

#include <QDir>
#include <QtTest>

// The fuzzers' seed inputs, replayed as an ordinary test in every build.
class TestFuzzSeeds : public QObject {
    Q_OBJECT

private slots:
    void seeds_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("file");
        for (const char* target : {"m3u", "xtream"}) {
            const QDir dir(QStringLiteral(VELMORA_SOURCE_DIR "/tests/fuzz/corpus/") +
                           QLatin1String(target));
            // Sorted by name, so rows keep the same order between runs.
            for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QLatin1String(target) + "/" + f))
                    << QString(target) << dir.filePath(f);
        }
    }
    void seeds() {
        QFETCH(QString, target);
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        // Both targets return 0 on every path, so a bad seed ends the process by a crash or trap
        // instead of failing this comparison.
        QCOMPARE(target == "m3u" ? fuzzM3u(data, std::size_t(bytes.size()))
                                 : fuzzXtream(data, std::size_t(bytes.size())),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestFuzzSeeds)
#include "tst_fuzz_seeds.moc"
