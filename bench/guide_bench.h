#pragma once

#include <QString>

// velmora-bench guide PLAYLIST GUIDE: one guide read, mapped and stored as the program does it,
// beside zlib and expat on the same file.
int runGuideBench(const QString& playlistPath, const QString& guidePath);
