/*
 * Fills a guide entry either from a JSON record or from two numeric times, keeping the text and
 * number forms of the times in step.
 */
#include "program_model.h"

using namespace json_read;

void ProgramModel::setTimes(qint64 startSeconds, qint64 stopSeconds) {
    start = QString::number(startSeconds);
    stop = QString::number(stopSeconds);
    startTime = startSeconds;
    stopTime = stopSeconds;
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const JsonMap& map) {
    auto p = std::make_shared<ProgramModel>();
    p->id = textOf(map, "id");
    p->title = textOf(map, "title", JsonField::of(std::string_view("Unknown")));
    // Covers a title that is present but empty, which the default above does not.
    if (p->title.isEmpty())
        p->title = QStringLiteral("Unknown");
    p->start = textOf(map, "start_timestamp");
    p->stop = textOf(map, "stop_timestamp");
    // toLongLong gives 0 for a text that is not a whole number, so "12.5" or an empty text reads
    // as 0 without an error.
    p->startTime = p->start.toLongLong();
    p->stopTime = p->stop.toLongLong();
    const JsonField description = map.get("description");
    if (description.kind != JsonField::Kind::Text && description.kind != JsonField::Kind::QText)
        throw RecordError("description is not a text");
    p->description = render(description);
    p->hasArchive = textOf(map, "has_archive", JsonField::of(0)) == QLatin1String("1");
    return p;
}
