#include "fuzz_targets.h"

#include <QDir>
#include <QtTest>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

struct FuzzFinding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QDir seedFolder(const QString& target) {
    return QDir(QStringLiteral(VELMORA_SOURCE_DIR "/tests/fuzz/corpus/") + target);
}

} // namespace

// The fuzzers' seed inputs, replayed as an ordinary test in every build.
class TestFuzzSeeds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setFuzzFindingHandler([](const char* what) { throw FuzzFinding(what); });
    }

    // Every target has seeds, and every seed folder belongs to a target.
    void everyTargetHasSeeds() {
        QStringList names;
        for (const FuzzTarget& target : fuzzTargets()) {
            names << QLatin1String(target.name);
            QVERIFY2(!seedFolder(target.name).entryList(QDir::Files).isEmpty(), target.name);
        }
        const QStringList folders = QDir(QStringLiteral(VELMORA_SOURCE_DIR "/tests/fuzz/corpus"))
                                        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        names.sort();
        QCOMPARE(folders, names);
    }

    void seeds_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("file");
        const auto targets = fuzzTargets();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const QDir dir = seedFolder(targets[i].name);
            for (const QString& f : dir.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QLatin1String(targets[i].name) + "/" + f))
                    << int(i) << dir.filePath(f);
        }
    }
    void seeds() {
        QFETCH(int, target);
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        std::optional<std::string> finding;
        try {
            QCOMPARE(fuzzTargets()[std::size_t(target)].run(data, std::size_t(bytes.size())), 0);
        } catch (const FuzzFinding& found) {
            finding = found.what();
        }
        QVERIFY2(!finding, finding ? finding->c_str() : "");
    }
};

QTEST_GUILESS_MAIN(TestFuzzSeeds)
#include "tst_fuzz_seeds.moc"
