#pragma once

#include <QMetaType>
#include <QString>

// A shown toast as the QML host draws it.
struct Toast {
    Q_GADGET
    Q_PROPERTY(int toastId MEMBER id CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // From the window's bottom; below 0 it sits just below the window's middle.
    Q_PROPERTY(double bottomPadding MEMBER bottomPadding CONSTANT)
    Q_PROPERTY(double boxWidth MEMBER width CONSTANT)
public:
    int id = 0;
    QString text;
    double bottomPadding = -1;
    double width = 300;
};
