/*
 * Checks a text value that is kept as UTF-8 bytes but compares, hashes and converts like a
 * QString. Texts are made in four ways, as a slice of a pool's source, as a pooled copy, from
 * bytes and from a QString, and must then behave alike. The other tests cover how long the bytes
 * live, how they compare with strings, and what moving and assigning leave behind.
 */
#include "models/shared_text_pool.h"

#include <QtTest>

#include <string>

class TestSharedText : public QObject {
    Q_OBJECT

private slots:
    void readsBackWhatWasStored_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("empty") << QByteArray();
        // Fifteen and sixteen bytes lie on the two sides of the limit between text held inline and
        // text held in shared storage, so a length error of one shows here.
        QTest::newRow("fifteen bytes, inline") << QByteArray("123456789012345");
        QTest::newRow("sixteen bytes, shared") << QByteArray("1234567890123456");
        QTest::newRow("multi-byte") << QByteArray("Télé Première — Первый 中央电视台");
        QTest::newRow("long") << QByteArray(5000, 'x');
    }
    void readsBackWhatWasStored() {
        QFETCH(QByteArray, utf8);
        const QString expected = QString::fromUtf8(utf8);
        // Each way of making a text: a slice of a source, a pooled copy, a copy of its own, a
        // QString.
        QByteArray source = "<" + utf8 + ">";
        // The markers put one byte before and one after the text. A slice must therefore respect
        // both its offset and its length, and can't count on a terminating zero.
        SharedTextPool pool(source);
        const std::string_view inside = pool.source().substr(1, std::size_t(utf8.size()));
        const SharedText texts[] = {pool.slice(inside), pool.copy(inside),
                                    SharedText::fromUtf8(utf8), SharedText(expected)};
        source.fill('#'); // the caller's copy changes; the texts keep the bytes they saw
        for (const SharedText& text : texts) {
            QCOMPARE(text.toString(), expected);
            QCOMPARE(QString(text), expected);
            QCOMPARE(text.isEmpty(), utf8.isEmpty());
            QVERIFY(text == expected);
            // Compares with the slice, so equality has to depend on the content and not on where
            // the bytes are kept. Equal texts need equal hashes too, or a QSet would hold both.
            QVERIFY(text == texts[0]);
            QCOMPARE(qHash(text), qHash(texts[0]));
        }
    }

    void textsOutliveTheirPoolAndSource() {
        SharedText slice, copy, copied;
        {
            std::string bytes = "#EXTINF:-1 tvg-name=\"A channel with a long name\"";
            // Raw data: the pool must take its own copy, the caller frees the bytes.
            SharedTextPool pool(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
            // The 21 bytes skipped end with the opening quote, and the 26 taken are the name
            // without its closing quote. That is too long for inline storage, so the slice depends
            // on the pool's bytes.
            slice = pool.slice(pool.source().substr(21, 26));
            copy = pool.copy("another text longer than inline");
            copied = slice;
            bytes.assign(bytes.size(), '-');
        }
        // The pool and the string are both gone by now, so the texts must keep their storage alive
        // by themselves.
        QCOMPARE(slice.toString(), QString("A channel with a long name"));
        QCOMPARE(copied.toString(), QString("A channel with a long name"));
        QCOMPARE(copy.toString(), QString("another text longer than inline"));
        slice = copy; // the last reference to the source goes away here
        QCOMPARE(slice.toString(), QString("another text longer than inline"));
        QCOMPARE(copied.toString(), QString("A channel with a long name"));
    }

    void comparesAsTheStringItReadsAs_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QByteArray("News 24 HD plus more") << "News 24 HD plus more"
                              << true;
        QTest::newRow("case differs") << QByteArray("news") << "News" << false;
        QTest::newRow("prefix") << QByteArray("News") << "News 24" << false;
        QTest::newRow("accents") << QByteArray("Télé") << "Télé" << true;
        // C3 announces a two-byte character, but "(" can't continue one. Only the C3 is replaced,
        // and the bracket stays.
        QTest::newRow("invalid UTF-8 reads as U+FFFD")
            << QByteArray("a\xC3(b") << QString("a\uFFFD(b") << true;
        QTest::newRow("empty and empty") << QByteArray() << QString("") << true;
    }
    void comparesAsTheStringItReadsAs() {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, other);
        QFETCH(bool, equal);
        const SharedText text = SharedText::fromUtf8(utf8);
        // Tests both operand orders, the negated form and a string view, since each can pick a
        // different overload.
        QCOMPARE(text == other, equal);
        QCOMPARE(other == text, equal);
        QCOMPARE(text != other, !equal);
        QCOMPARE(text == QStringView(other), equal);
        QCOMPARE(text.toString() == other, equal);
    }

    void worksAsAFieldThatReadsAsAString() {
        SharedText id = QStringLiteral("7");
        const QString t = id;
        QCOMPARE(t, QString("7"));
        QVERIFY(id == QLatin1String("7"));
        id = SharedText();
        QVERIFY(id.isEmpty());
        QVERIFY(id == QString());
        SharedText moved = SharedText::fromUtf8("a text longer than fifteen bytes");
        // A moved-from text must be empty, not merely valid, because it is read again on the next
        // line.
        SharedText target = std::move(moved);
        QVERIFY(moved.isEmpty());
        QCOMPARE(target.toString(), QString("a text longer than fifteen bytes"));
        // An assignment that released the old bytes before taking the new ones would destroy the
        // text here.
        target = target; // self-assignment keeps the text
        QCOMPARE(target.toString(), QString("a text longer than fifteen bytes"));
        // One member came from bytes and one from a QString; the set must see a single key.
        QSet<SharedText> set{target,
                             SharedText(QStringLiteral("a text longer than fifteen bytes"))};
        QCOMPARE(set.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSharedText)
#include "tst_shared_text.moc"
