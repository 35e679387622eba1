/*
 * Gets generated panel answers onto disk, copies them into a StorageRepository and times a
 * ContentBloc loading them. The calls go folder(), putInCache(), load(), each relying on what the
 * one before left behind. An empty result from folder() has to stop the caller, because read()
 * turns a file it cannot open into empty bytes, which putInCache() would store without complaint.
 */
#include "bench_corpus.h"

#include "blocs/content/content_bloc.h"
#include "repositories/storage_repository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>

namespace bench_corpus {

namespace {
// In the order of the File enum, which read() uses as the index.
const char* const kFiles[] = {"xtream_live.json", "xtream_vod.json", "xtream_series.json"};

// A panel's category answer for the ids first to last.
QByteArray categories(int first, int last) {
    QJsonArray list;
    // Both ends count: 401 to 460 gives 60 groups.
    for (int id = first; id <= last; ++id)
        list.append(QJsonObject{{"category_id", QString::number(id)},
                                {"category_name", QStringLiteral("Group %1").arg(id)},
                                {"parent_id", 0}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}
} // namespace

QString folder(const QString& given) {
    const QString dir =
        !given.isEmpty()
            ? given
            : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../bench-corpus");
    bool complete = true;
    for (const char* name : kFiles)
        complete = complete && QFileInfo::exists(QDir(dir).filePath(name));
    // One missing file is enough to run the generator for all three.
    if (!complete) {
        std::printf("generating the panel corpus in %s ...\n", qPrintable(dir));
        std::fflush(stdout);
        const int code = QProcess::execute(
            "python3", {QStringLiteral(VELMORA_SOURCE_DIR "/bench/corpus/generate.py"), dir,
                        "--only", "xtream_live,xtream_vod,xtream_series"});
        // Also covers a python3 that cannot start or crashes, for which execute() returns -2 or
        // -1.
        if (code != 0)
            return {};
    }
    return dir;
}

QByteArray read(const QString& folder, File file) {
    QFile f(QDir(folder).filePath(kFiles[file]));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putInCache(StorageRepository& storage, const QString& folder) {
    storage.saveBytesData("saved-channels", read(folder, LIVE));
    storage.saveBytesData("saved-movies", read(folder, VOD));
    storage.saveBytesData("saved-series", read(folder, SERIES));
    storage.saveBytesData("saved-channel-categories", categories(1, 300));
    storage.saveBytesData("saved-movie-categories", categories(301, 400));
    storage.saveBytesData("saved-series-categories", categories(401, 460));
    storage.saveCoreData("saved-content-update-date",
                         QDateTime::currentDateTime().toString("yyyy-MM-dd HH"));
    storage.flush();
}

qint64 load(ContentBloc& bloc) {
    QEventLoop loop;
    // Connected before the load starts, so no change is missed. With the loop as context, the
    // connection ends when load() returns. FAILED ends the wait too, so the time alone does not
    // prove success.
    QObject::connect(&bloc, &BlocBase::stateChanged, &loop, [&] {
        if (bloc.state().status == ContentProcessStatus::LOADED ||
            bloc.state().status == ContentProcessStatus::FAILED)
            loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    bloc.loadContents();
    loop.exec();
    return timer.elapsed();
}

} // namespace bench_corpus
