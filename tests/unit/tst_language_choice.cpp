#include "app/language_choice.h"
#include "app/my_app.h"
#include "app/service_graph.h"
#include "repositories/storage_repository.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QtTest>

using test_support::TempDataDir;
using OptionalLocale = std::optional<QString>;
// Lets the optional travel through QVariant, which addColumn() and QFETCH need. It stands at
// global scope, ahead of its first use as a column type.
Q_DECLARE_METATYPE(OptionalLocale)

namespace {

// The program's services over the core store in the data folder, as a start opens them.
std::unique_ptr<ServiceGraph> startServices() {
    auto graph = std::make_unique<ServiceGraph>();
    if (!test_support::await(graph->storage().initCoreStorage()))
        qFatal("core store did not open");
    return graph;
}

} // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT

private slots:
    void chooseAtCreation_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<OptionalLocale>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stored code wins over the system")
            << "pt_br" << OptionalLocale("de_DE") << "pt_br";
        QTest::newRow("German system") << "" << OptionalLocale("de_DE") << "de";
        // A stored "pt_br" keeps its region, but a system "pt-BR" gives plain "pt".
        QTest::newRow("Brazilian system: region ignored") << "" << OptionalLocale("pt-BR") << "pt";
        QTest::newRow("deprecated iw") << "" << OptionalLocale("iw_IL") << "he";
        QTest::newRow("deprecated in") << "" << OptionalLocale("in") << "id";
        QTest::newRow("deprecated mo is Romanian, unsupported")
            << "" << OptionalLocale("mo_MD") << "";
        // Whatever follows the first separator is dropped, be it "-" or "_": "zh-Hans-CN" gives
        // "zh", and "SV_se.UTF-8" in the next row gives "sv" after lower-casing.
        QTest::newRow("script and region") << "" << OptionalLocale("zh-Hans-CN") << "zh";
        QTest::newRow("upper-case name") << "" << OptionalLocale("SV_se.UTF-8") << "sv";
        QTest::newRow("unsupported language") << "" << OptionalLocale("ja_JP") << "";
        // A failed lookup falls back to English, unlike an unsupported language, which gives an
        // empty code.
        QTest::newRow("system lookup failed") << "" << OptionalLocale() << "en";
    }
    void chooseAtCreation() {
        QFETCH(QString, stored);
        QFETCH(OptionalLocale, system);
        QFETCH(QString, expected);
        QCOMPARE(language_choice::chooseAtCreation(stored, system), expected);
    }

    // The root writes its choice, also an empty one, and keeps a stored one untouched.
    void rootWritesTheChoice_data() {
        QTest::addColumn<QString>("stored"); // null: never written
        QTest::addColumn<OptionalLocale>("system");
        QTest::addColumn<QString>("expectedStored");
        QTest::addColumn<QString>("shownCode");
        QTest::newRow("German system") << QString() << OptionalLocale("de_AT") << "de"
                                       << "de";
        QTest::newRow("Brazilian system shows Portugal")
            << QString() << OptionalLocale("pt_BR") << "pt"
            << "pt";
        QTest::newRow("unsupported stores empty") << QString() << OptionalLocale("ja_JP") << ""
                                                  << "";
        QTest::newRow("failing lookup") << QString() << OptionalLocale() << "en"
                                        << "en";
        QTest::newRow("stored code kept") << "pt_br" << OptionalLocale("de_DE") << "pt_br"
                                          << "pt_br";
        QTest::newRow("stored empty chooses again") << "" << OptionalLocale("fr_FR") << "fr"
                                                    << "fr";
    }
    void rootWritesTheChoice() {
        QFETCH(QString, stored);
        QFETCH(OptionalLocale, system);
        QFETCH(QString, expectedStored);
        QFETCH(QString, shownCode);
        TempDataDir dir;
        auto graph = startServices();
        StorageRepository* storage = &graph->storage();
        if (!stored.isNull())
            storage->saveCoreData("language-code", stored);
        QQmlEngine engine;
        MyApp app(*graph, engine, [system] { return system; });
        QCOMPARE(storage->getCoreData("language-code", "<absent>"), expectedStored);
        QCOMPARE(app.languageCode(), shownCode);
    }

    void pickingALanguagePublishesAndPersists() {
        TempDataDir dir;
        auto graph = startServices();
        StorageRepository* storage = &graph->storage();
        QQmlEngine engine;
        {
            MyApp app(*graph, engine, [] { return OptionalLocale("de_DE"); });
            LocalizationBloc* bloc = app.localizationBloc();
            QList<LocalizationState> states;
            connect(bloc, &BlocBase::stateChanged, this, [&] { states << bloc->state(); });
            bloc->selectLanguage("pt_BR");
            const QList<LocalizationState> expected = {
                {LocalizationProcessStatus::SELECT, ""},
                {LocalizationProcessStatus::SELECTED, "pt_br"},
            };
            QCOMPARE(states, expected);
            QCOMPARE(storage->getCoreData("language-code"), QString("pt_br"));
            QCOMPARE(app.languageCode(), QString("pt_br"));
            QCOMPARE(QLocale().country(), QLocale::Brazil);

            // The same code again still passes through SELECT.
            states.clear();
            bloc->selectLanguage("pt_br");
            QCOMPARE(states.size(), 2);
            QCOMPARE(states.first().status, LocalizationProcessStatus::SELECT);
        }
        // A restart keeps the choice, whatever the system language.
        graph.reset();
        graph = startServices();
        MyApp again(*graph, engine, [] { return OptionalLocale("sv_SE"); });
        QCOMPARE(again.languageCode(), QString("pt_br"));
    }

    void rightToLeftLanguages() {
        TempDataDir dir;
        auto graph = startServices();
        QQmlEngine engine;
        MyApp app(*graph, engine, [] { return OptionalLocale("en_GB"); });
        QVERIFY(!app.rightToLeft());
        for (const char* code : {"ar", "he"}) {
            app.localizationBloc()->selectLanguage(code);
            QVERIFY(app.rightToLeft());
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        }
        app.localizationBloc()->selectLanguage("de");
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TestLanguageChoice)
#include "tst_language_choice.moc"
