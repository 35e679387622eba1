#pragma once

#include <QString>

// Files that hold credentials (panel passwords, the PIN) are readable by their owner only.
namespace private_files {

// Creates `path` with missing parents and restricts the folder itself to its owner (0700).
bool makePrivateDir(const QString& path, QString* error);
// Creates an empty file readable and writable by its owner only (0600) unless it exists.
bool createPrivateFile(const QString& path, QString* error);
// Restricts an existing file to its owner (0600); a missing file is not an error.
void restrictFile(const QString& path);

} // namespace private_files
