// Child process for the guide store tests: reads a long guide into a playlist's guide store,
// telling the parent how far it got, until the parent kills it.
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace {

QByteArray stamp(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1() +
           " +0000";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QString error;
    auto store = GuideStore::open(QString::fromLocal8Bit(argv[1]), QStringLiteral("7"), &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const QList<GuidePlaylistChannel> channels{{"1", "a.x", "", "A", 0}};
    GuideImport import(*store, QString::fromLocal8Bit(argv[2]), channels, {});
    import.feed("<?xml version=\"1.0\"?>\n<tv><channel id=\"a.x\"><display-name>A</display-name>"
                "</channel>\n");
    // One programme a minute from 2020-01-01, 1000 a piece.
    const qint64 first = 1577836800;
    for (qint64 n = 0;;) {
        QByteArray chunk;
        for (int j = 0; j < 1000; ++j, ++n) {
            chunk += "<programme channel=\"a.x\" start=\"" + stamp(first + n * 60) + "\" stop=\"" +
                     stamp(first + n * 60 + 60) + "\"><title>New</title></programme>\n";
        }
        if (!import.feed(chunk))
            return 3;
        std::printf("kept %lld\n", import.programmesKept());
        std::fflush(stdout);
    }
}
