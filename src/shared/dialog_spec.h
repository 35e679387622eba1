#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// An open dialog as the QML host shows it.
struct DialogSpec {
    Q_GADGET
    Q_PROPERTY(int dialogId MEMBER id CONSTANT)
    // "yesNo", "frame" (a component inside the framed panel), "view" (a whole-window
    // component) or "progress".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    // The panel's size; 0 leaves the host's default.
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(double width MEMBER width CONSTANT)
    // The component shown inside, and the properties set on it (it also gets `dialogId`).
    Q_PROPERTY(QUrl content MEMBER content CONSTANT)
    Q_PROPERTY(QVariantMap properties MEMBER properties CONSTANT)
    Q_PROPERTY(double paddingLeft MEMBER paddingLeft CONSTANT)
    Q_PROPERTY(double paddingTop MEMBER paddingTop CONSTANT)
    Q_PROPERTY(double paddingRight MEMBER paddingRight CONSTANT)
    Q_PROPERTY(double paddingBottom MEMBER paddingBottom CONSTANT)
    // The font role of the frame's title.
    Q_PROPERTY(QString titleRole MEMBER titleRole CONSTANT)
public:
    int id = 0;
    QString kind;
    QString title;
    QString message;
    double height = 0;
    double width = 0;
    QUrl content;
    QVariantMap properties;
    double paddingLeft = 0;
    double paddingTop = 0;
    double paddingRight = 0;
    double paddingBottom = 0;
    QString titleRole;
};
