#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class UtilRepository;

// What QML needs of the utility service: formatting, checks, the PIN prompt and the update
// action.
class AppUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AppUtil& instance();
    static AppUtil* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QString formatNow() const;
    Q_INVOKABLE QString timeFormat(bool visiableDate = false) const;
    Q_INVOKABLE QString timeStrFromSeconds(double seconds) const;
    Q_INVOKABLE QColor stringToColor(const QString& text) const;
    Q_INVOKABLE bool isAdult(const QString& text) const;
    Q_INVOKABLE bool isFullScreen(double width, double height) const;
    Q_INVOKABLE QString networkImageSource(const QString& address) const;
    Q_INVOKABLE void copyText(const QString& text) const;
    // What a PIN field keeps of its text: ASCII digits only (PinDigits::typed).
    Q_INVOKABLE QString pinDigits(const QString& text) const;
    // The key as a left-to-right layout reads it: Left and Right swap when `mirrored`, so that
    // the arrows follow the layout direction wherever items sit in rows.
    Q_INVOKABLE static int readingKey(int key, bool mirrored);

    // The PIN prompt; `unlock` is called after the right PIN.
    Q_INVOKABLE int showLockAlert(const QJSValue& unlock);
    Q_INVOKABLE void updateApp();

private:
    AppUtil() = default;
    UtilRepository& util() const;
};
