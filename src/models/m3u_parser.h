#pragma once

#include <atomic>

#include "models/content_lists.h"

#include <QByteArray>

// Turns an M3U playlist text (UTF-8) into the six content lists: entries split on
// "#EXTINF:", the kind decided by the stream address, series grouped by neighbourhood.
// Pure and thread-safe: it runs on a worker thread. The records' texts are slices of `text`
// and share its bytes (raw data is copied once).
// `entriesRead`, when given, follows the number of entries read so far (for progress).
ContentLists parseM3uText(const QByteArray& text, const ContentMarks& marks,
                          std::atomic<qint64>* entriesRead = nullptr);
