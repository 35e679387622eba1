#include "guide_channel_matcher.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Quality and codec words, as whole words of a name; they tell feeds of one channel apart.
bool isQualityWord(QStringView word) {
    static const QSet<QString> words{
        QStringLiteral("hd"), QStringLiteral("fhd"),  QStringLiteral("uhd"), QStringLiteral("sd"),
        QStringLiteral("4k"), QStringLiteral("hevc"), QStringLiteral("h265")};
    return words.contains(word.toString());
}

// Drops a leading country tag such as "[UK]", "|UK|" or "UK:".
QStringView withoutLeadingTag(QStringView name) {
    if (name.size() < 2)
        return name;
    for (qsizetype i = 0; i < name.size() && i <= 3; ++i) {
        if (name[i] == u':' || name[i] == u'|') {
            if (i >= 2)
                return name.mid(i + 1).trimmed();
            break;
        }
        if (!name[i].isLetter())
            break;
    }
    const QChar open = name.front();
    const QChar close = open == u'[' ? u']' : open == u'|' ? u'|' : QChar();
    if (close.isNull())
        return name;
    const qsizetype end = name.indexOf(close, 1);
    if (end < 0 || end > 10)
        return name;
    return name.mid(end + 1).trimmed();
}

} // namespace

void GuideCoverage::count(const QString& key, GuideMatchPass pass) {
    ++channels;
    switch (pass) {
    case GuideMatchPass::Id:
        ++byId;
        break;
    case GuideMatchPass::Name:
        ++byName;
        break;
    case GuideMatchPass::LooseName:
        ++byLoose;
        break;
    case GuideMatchPass::Chosen:
        ++byChoice;
        break;
    case GuideMatchPass::None:
        ++without;
        withoutKeys.append(key);
        break;
    }
}

QString GuideChannelMatcher::asciiLower(QStringView text) {
    QString lower = text.toString();
    for (QChar& c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

QString GuideChannelMatcher::idWithoutFeed(QStringView id) {
    const qsizetype at = id.indexOf(u'@');
    return asciiLower(at < 0 ? id : id.left(at));
}

QString GuideChannelMatcher::plainName(QStringView name) {
    return name.toString().simplified().toCaseFolded();
}

QString GuideChannelMatcher::looseName(QStringView name) {
    static const QRegularExpression brackets(
        QStringLiteral(R"([(\[]\s*(?:\d{3,4}\s*[pi]|backup)\s*[)\]])"));
    QString folded = plainName(name).normalized(QString::NormalizationForm_KD);
    folded.removeIf([](QChar c) {
        return c.category() == QChar::Mark_NonSpacing ||
               c.category() == QChar::Mark_SpacingCombining ||
               c.category() == QChar::Mark_Enclosing;
    });
    QString text = withoutLeadingTag(folded).toString();
    text.remove(brackets);
    QString loose;
    loose.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text[i].isLetterOrNumber()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].isLetterOrNumber())
            ++end;
        const QStringView word = QStringView(text).mid(i, end - i);
        if (!isQualityWord(word))
            loose += word;
        i = end;
    }
    return loose;
}

namespace {

void keepFirst(QHash<QString, QString>& hash, const QString& key, const QString& id) {
    if (!key.isEmpty() && !hash.contains(key))
        hash.insert(key, id);
}

} // namespace

void GuideChannelMatcher::addGuideChannel(const QString& id, const QStringList& displayNames) {
    if (id.isEmpty())
        return;
    // The first guide channel that looks the same to a pass keeps it.
    m_exact.insert(id, id);
    keepFirst(m_lower, asciiLower(id), id);
    keepFirst(m_withoutFeed, idWithoutFeed(id), id);
    for (const QString& name : displayNames) {
        keepFirst(m_plain, plainName(name), id);
        keepFirst(m_loose, looseName(name), id);
    }
}

void GuideChannelMatcher::setChosen(const QHash<QString, QString>& playlistKeyToGuideId) {
    m_chosen = playlistKeyToGuideId;
}

std::pair<QString, GuideMatchPass>
GuideChannelMatcher::match(const GuidePlaylistChannel& channel) const {
    if (const QString chosen = m_chosen.value(channel.key); !chosen.isEmpty())
        return {chosen, GuideMatchPass::Chosen};
    if (!channel.epgId.isEmpty()) {
        if (m_exact.contains(channel.epgId))
            return {channel.epgId, GuideMatchPass::Id};
        if (const auto it = m_lower.constFind(asciiLower(channel.epgId)); it != m_lower.cend())
            return {*it, GuideMatchPass::Id};
        const QString withoutFeed = idWithoutFeed(channel.epgId);
        if (!withoutFeed.isEmpty()) {
            if (const auto it = m_withoutFeed.constFind(withoutFeed); it != m_withoutFeed.cend())
                return {*it, GuideMatchPass::Id};
        }
    }
    const QString& name = channel.tvgName.trimmed().isEmpty() ? channel.title : channel.tvgName;
    if (const QString plain = plainName(name); !plain.isEmpty()) {
        if (const auto it = m_plain.constFind(plain); it != m_plain.cend())
            return {*it, GuideMatchPass::Name};
    }
    if (const QString loose = looseName(name); !loose.isEmpty()) {
        if (const auto it = m_loose.constFind(loose); it != m_loose.cend())
            return {*it, GuideMatchPass::LooseName};
    }
    return {QString(), GuideMatchPass::None};
}
