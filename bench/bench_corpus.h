#pragma once

#include <QByteArray>
#include <QString>

class ContentBloc;
class StorageRepository;

// The generated panel corpus (bench/corpus/generate.py) as the benchmarks use it.
namespace bench_corpus {

enum File { LIVE, VOD, SERIES };

// The folder given, or the build's, generated there when it lacks the panel answers; empty
// when it could not be made.
QString folder(const QString& given);
QByteArray read(const QString& folder, File file);
// Puts the panel's answers into the playlist store's content cache, fresh, with the categories
// its items fall into (the corpus has no category answers of its own): channels in 1 to 300,
// movies in 301 to 400, series in 401 to 460, each named "Group <id>".
void putInCache(StorageRepository& storage, const QString& folder);
// Loads the cached lists through the state container; the milliseconds it took.
qint64 load(ContentBloc& bloc);

} // namespace bench_corpus
