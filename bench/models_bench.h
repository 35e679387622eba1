#pragma once

#include <QStringList>

// `velmora-bench models [CORPUS_DIR]`; returns the process's exit code.
int runModelsBench(const QStringList& args);
