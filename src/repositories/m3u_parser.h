#pragma once

#include "content_lists.h"

#include <QByteArrayView>

// Turns an M3U playlist text (UTF-8) into the six content lists: entries split on
// "#EXTINF:", the kind decided by the stream address, series grouped by neighbourhood.
// Pure and thread-safe: it runs on a worker thread.
ContentLists parseM3uText(QByteArrayView text, const ContentMarks& marks);
