#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Every screen and dialog the program opens by name, with the address of its QML. The one
// place that knows where a screen's file lives.
namespace screen_table {

struct Entry {
    QString name;
    QUrl url;
};

const QList<Entry>& entries();
// The address of the screen or dialog; empty for an unknown name.
QUrl urlOf(const QString& name);

} // namespace screen_table
