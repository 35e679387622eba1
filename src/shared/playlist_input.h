#pragma once

#include <QString>
#include <QStringView>

// The checks a playlist's name and address pass before they are stored, whichever way they
// arrive (the add form, the command line, another running copy). The limits are the device
// service's own, so that nothing is stored here that the service on the web would refuse.
namespace playlist_input {

inline constexpr qsizetype MAX_URL_LENGTH = 2000;
inline constexpr qsizetype MAX_NAME_LENGTH = 200;

// C0 and C1 controls, DEL, and the invisible marks that reorder or hide text (bidi embeddings,
// overrides and isolates, line and paragraph separators).
bool isControl(char32_t c);
bool hasControls(QStringView text);

// An http or https address with a host, at most MAX_URL_LENGTH long, without controls. It is
// checked as given: surrounding blanks count against it.
bool isAcceptableUrl(const QString& url);

// The name with terminal escape sequences and controls taken out (line breaks and tabs become
// spaces) and trimmed. The length is left to the caller, who tells the user.
QString cleanName(const QString& name);
// A cleaned name that is neither empty nor longer than MAX_NAME_LENGTH.
bool isAcceptableName(const QString& name);

} // namespace playlist_input
