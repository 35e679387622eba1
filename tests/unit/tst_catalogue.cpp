#include "app/language_choice.h"
#include "app/my_app.h"
#include "app/service_graph.h"
#include "repositories/storage_repository.h"
#include "shared/app_localizations.h"
#include "support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using test_support::TempDataDir;

class TestCatalogue : public QObject {
    Q_OBJECT

    TempDataDir m_dir;
    std::unique_ptr<ServiceGraph> m_graph;
    QQmlEngine m_engine;
    std::unique_ptr<MyApp> m_app;
    QHash<QString, QString> m_english;

    // Switches the whole app to the language and leaves it there. The texts are copied into the
    // hash, so two languages can be compared after the second switch.
    QHash<QString, QString> textsIn(const QString& code) {
        m_app->localizationBloc()->selectLanguage(code);
        QHash<QString, QString> texts;
        for (const QString& key : AppLocalizations::keys())
            texts.insert(key, AppLocalizations::text(key.toUtf8().constData()));
        return texts;
    }

private slots:
    void initTestCase() {
        m_graph = std::make_unique<ServiceGraph>();
        QVERIFY(test_support::await(m_graph->storage().initCoreStorage()));
        m_engine.addImportPath("qrc:/");
        m_app = std::make_unique<MyApp>(*m_graph, m_engine, [] { return QString("en_US"); });
        m_english = textsIn("en");
        QCOMPARE(AppLocalizations::keys().size(), 217);
    }

    void everyLanguageHasEveryKey_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : language_choice::supportedLanguageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    // A text equal to the English one is no failure by itself, since some words are the same in
    // both languages. Such keys are just not counted, and a language needs at least 81 differing
    // texts to pass. Keys listed as English-only must match English exactly.
    void everyLanguageHasEveryKey() {
        QFETCH(QString, code);
        const auto texts = textsIn(code);
        int translated = 0;
        for (const QString& key : AppLocalizations::keys()) {
            const QString text = texts.value(key);
            // qtTrId answers the key itself when no catalogue has it.
            QVERIFY2(!text.isEmpty() && text != key, qPrintable(code + ": " + key));
            if (AppLocalizations::englishOnlyKeys().contains(key))
                QCOMPARE(text, m_english.value(key));
            else if (text != m_english.value(key))
                ++translated;
        }
        if (code != "en")
            QVERIFY2(
                translated > 80,
                qPrintable(
                    QString("%1: only %2 texts differ from English").arg(code).arg(translated)));
    }

    void knownTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("English exit") << "en"
                                      << "exit"
                                      << "EXIT";
        QTest::newRow("English typo kept") << "en"
                                           << "current_is_latest_version"
                                           << "Curent version is already the latest version";
        QTest::newRow("German exit") << "de"
                                     << "exit"
                                     << "AUSGANG";
        QTest::newRow("French exit") << "fr"
                                     << "exit"
                                     << "SORTIE";
        QTest::newRow("French yes") << "fr"
                                    << "yes"
                                    << "Oui";
    }
    void knownTexts() {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(textsIn(code).value(key), text);
    }

    // With 124 keys, between 1 and 61 may differ from Portuguese. More would mean that Brazilian
    // no longer leans on it.
    void brazilianFallsBackToPortuguese() {
        const auto portuguese = textsIn("pt");
        const auto brazilian = textsIn("pt_BR");
        int own = 0;
        for (const QString& key : AppLocalizations::keys()) {
            if (brazilian.value(key) != portuguese.value(key))
                ++own;
        }
        // Some keys have Brazilian texts; all others show the Portuguese ones, not English.
        QVERIFY(own > 0 && own < AppLocalizations::keys().size() / 2);
        // This key has no Brazilian text of its own: it equals the Portuguese one and differs from
        // English, so the fallback goes to Portuguese first.
        QCOMPARE(brazilian.value("movies"), portuguese.value("movies"));
        QVERIFY(brazilian.value("movies") != m_english.value("movies"));
    }

    // The Text item is created once and never touched again, so its changing text proves that the
    // qsTrId() binding is evaluated anew on each switch. It must come from the engine that was
    // handed to MyApp.
    void screensChangeLanguageWithoutRestart() {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nText { text: qsTrId(\"exit\") }", QUrl());
        std::unique_ptr<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        m_app->localizationBloc()->selectLanguage("en");
        QCOMPARE(text->property("text").toString(), QString("EXIT"));
        m_app->localizationBloc()->selectLanguage("de");
        QCOMPARE(text->property("text").toString(), QString("AUSGANG"));
        m_app->localizationBloc()->selectLanguage("fr");
        QCOMPARE(text->property("text").toString(), QString("SORTIE"));
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
