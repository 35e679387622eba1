#pragma once

#include <QString>

// Kind of content an operation is about. Selects store keys (shared/store_keys.h); never stored as
// a number.
enum class ContentsType { movie, episod, series, channel, program, none };

namespace contents_type {

QString name(ContentsType type);

} // namespace contents_type
