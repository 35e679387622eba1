/*
 * Declares the call that puts text on the system clipboard.
 */
#pragma once

#include <QString>

void copyToClipboard(const QString& text);
