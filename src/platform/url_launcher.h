#pragma once

#include <QUrl>

// Opens a web page in the system's handler. Only http and https addresses are opened.
bool openWebPage(const QUrl& url);
