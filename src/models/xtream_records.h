#pragma once

#include "models/content_lists.h"
#include "models/contents_type.h"
#include "models/program_model.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// Builders of records from a panel's answers. Pure and thread-safe: they run on a worker
// thread, and hand back the text to keep in the store along with the records.
namespace xtream_records {

template <class List> struct Built {
    List list;             // empty on any failure
    QByteArray storeText;  // the answer as received, when it was a non-empty array
    bool readable = false; // an array whose every element made a record
};

// Categories of a kind, with the kind's three special categories in front.
Built<CategoryList> categories(const QByteArray& body, ContentsType kind);
// Movies or series; `resume` is the movie resume list ("id-fraction" entries).
Built<ContentList> contents(const QByteArray& body, ContentsType kind, const ContentMarks& marks,
                            const QStringList& resume);
Built<ChannelList> channels(const QByteArray& body, const ContentMarks& marks);

struct ProgramGuide {
    QList<std::shared_ptr<ProgramModel>> programs;
    std::shared_ptr<ProgramModel> currentProgram;
};
// The guide of one channel; nothing when there is none or the answer cannot be read.
std::optional<ProgramGuide> programs(const QByteArray& body, bool isOnlyReply, qint64 now,
                                     qint64 serverTimeOffset);

// The resume fraction of a movie from "id-fraction" entries (0 when none matches).
double resumeFraction(const QStringList& resume, const QString& id);

} // namespace xtream_records
