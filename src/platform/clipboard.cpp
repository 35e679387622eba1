/*
 * Puts text on the system clipboard, or does nothing without one.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void copyToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}
