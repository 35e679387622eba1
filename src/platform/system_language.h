#pragma once

#include <QString>

#include <optional>

// The operating system's current interface locale name ("de_DE"), or nothing when the
// system does not say (no locale set, or the "C" / "POSIX" locale).
std::optional<QString> systemLocaleName();
