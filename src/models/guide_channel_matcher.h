#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

// A playlist channel as the guide mapping sees it.
struct GuidePlaylistChannel {
    QString key;     // the playlist channel's stable key (Xtream stream id, M3U: its id field)
    QString epgId;   // Xtream epg_channel_id / M3U tvg-id
    QString tvgName; // M3U tvg-name (empty for Xtream)
    QString title;
    qint64 shiftSeconds = 0; // tvg-shift (entry's, else header's) + the user's offset
};

enum class GuideMatchPass { None, Id, Name, LooseName, Chosen };

struct GuideCoverage {
    int channels = 0, byId = 0, byName = 0, byLoose = 0, byChoice = 0, without = 0;
    QStringList withoutKeys; // playlist channel keys without a guide

    void count(const QString& key, GuideMatchPass pass);
    bool operator==(const GuideCoverage&) const = default;
};

// Maps playlist channels onto guide channels in passes; the first pass that matches wins:
// the guide id (exactly, ignoring ASCII case, without an "@feed" suffix), the name, a looser
// form of the name. Among guide channels that look the same to a pass, the first added wins.
class GuideChannelMatcher {
public:
    void addGuideChannel(const QString& id, const QStringList& displayNames);
    void setChosen(const QHash<QString, QString>& playlistKeyToGuideId); // the user's picks win
    // The guide channel id for a playlist channel and the pass that found it (None: "").
    std::pair<QString, GuideMatchPass> match(const GuidePlaylistChannel& channel) const;
    bool isEmpty() const { return m_exact.isEmpty(); }

    static QString plainName(QStringView name); // trimmed, blanks collapsed, case folded
    // plainName without diacritics, quality and decoration tags, and every character that is
    // not a letter or digit.
    static QString looseName(QStringView name);
    static QString asciiLower(QStringView text);
    // The id without an "@feed" suffix, ASCII lower case.
    static QString idWithoutFeed(QStringView id);

private:
    QHash<QString, QString> m_exact, m_lower, m_withoutFeed, m_plain, m_loose;
    QHash<QString, QString> m_chosen;
};
