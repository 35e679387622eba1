#pragma once

#include "blocs/guide/guide_source.h"

#include <QList>
#include <QString>
#include <QStringList>

struct PlaylistSession;

// Names and stored forms of guide sources.
namespace guide_sources {

// What the screen shows for an address: host, port and path; never the query or a user and
// password. A local file shows its path.
QString labelOf(GuideSource::Kind kind, const QString& address);
// What the guide store knows the source by: the address itself, unless it holds a password
// (a panel's guide), which the guide store's file must not repeat: then the address without
// the password.
QString idOf(const GuideSource& source);
// The panel's full guide, xmltv.php with the account, for a panel's session; empty otherwise.
QString panelGuideAddress(const PlaylistSession& session);
// The playlist's own sources: its header's addresses or the panel's guide, switched off where
// `disabledIds` names them.
QList<GuideSource> playlistSources(const QStringList& addresses, const QStringList& disabledIds);
// The user's sources as stored (a JSON array) and back.
QList<GuideSource> userSourcesFrom(const QString& stored);
QString storedUserSources(const QList<GuideSource>& sources);
QStringList idsFrom(const QString& storedArray);
QString storedIds(const QStringList& ids);
// An address or a path the user typed or picked, as a source: an http or https address, or
// an existing local file (also as a file: URL). None (kind Playlist) for anything else.
GuideSource userSource(const QString& addressOrPath);

} // namespace guide_sources
