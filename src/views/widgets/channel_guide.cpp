#include "channel_guide.h"

std::pair<ChannelGuide::Programme, ChannelGuide::Programme>
ChannelGuide::onAirIn(const QList<Programme>& programs, qint64 now) {
    for (qsizetype i = 0; i < programs.size(); ++i) {
        if (programs[i]->startTime < now && now < programs[i]->stopTime)
            return {programs[i], i + 1 < programs.size() ? programs[i + 1] : nullptr};
    }
    return {nullptr, programs.size() > 1 ? programs[1] : nullptr};
}

ChannelGuide ChannelGuide::make(const QString& icon, const QString& title, const Programme& current,
                                const Programme& next, qint64 now, const TimeText& timeText) {
    auto line = [&](const Programme& program) {
        GuideProgramme row;
        if (!program)
            return row;
        row.text = timeText(program->start) + QStringLiteral("   ") + program->title;
        row.onAir = program->startTime < now && now < program->stopTime;
        return row;
    };
    ChannelGuide guide;
    guide.icon = icon;
    guide.title = title;
    guide.current = line(current);
    guide.next = line(next);
    guide.hasCurrent = bool(current);
    if (current && current->startTime <= now && now <= current->stopTime) {
        guide.onAir = true;
        // White part to faint part as elapsed is to remaining.
        const double total = double(current->stopTime - current->startTime);
        guide.progress = total > 0 ? double(now - current->startTime) / total : 0.0;
        guide.startText = timeText(current->start);
        guide.stopText = timeText(current->stop);
    }
    return guide;
}
