#include "program_model.h"

using namespace json_read;

namespace {

// The panel sends titles and descriptions as base64; a text that is not base64 is kept as sent.
QString fromPanelText(const QString& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : text;
}

} // namespace

void ProgramModel::setTimes(qint64 startSeconds, qint64 stopSeconds) {
    start = QString::number(startSeconds);
    stop = QString::number(stopSeconds);
    startTime = startSeconds;
    stopTime = stopSeconds;
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const JsonMap& map) {
    auto p = std::make_shared<ProgramModel>();
    p->id = textOf(map, "id");
    p->title = fromPanelText(textOf(map, "title", JsonField::of(std::string_view())));
    if (p->title.isEmpty())
        p->title = QStringLiteral("Unknown");
    p->start = textOf(map, "start_timestamp");
    p->stop = textOf(map, "stop_timestamp");
    p->startTime = p->start.toLongLong();
    p->stopTime = p->stop.toLongLong();
    const JsonField description = map.get("description");
    if (description.kind != JsonField::Kind::Text && description.kind != JsonField::Kind::QText)
        throw RecordError("description is not a text");
    p->description = fromPanelText(render(description));
    p->hasArchive = textOf(map, "has_archive", JsonField::of(0)) == QLatin1String("1");
    return p;
}
