#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// The page stack of the main window. C++ decides what is shown; the window's StackView
// follows the signals. Screens are named by their QML type ("HomeScreen").
class Navigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList screens READ screens NOTIFY stackChanged)
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY stackChanged)
public:
    static Navigator& instance();
    static Navigator* create(QQmlEngine*, QJSEngine*);

    // Shows the screen as the only one, removing every earlier screen.
    Q_INVOKABLE void replaceAll(const QString& screen, const QVariantMap& properties = {});
    Q_INVOKABLE void push(const QString& screen, const QVariantMap& properties = {});
    // Removes the top screen; the last one stays.
    Q_INVOKABLE void pop();

    QStringList screens() const { return m_screens; }
    QString currentScreen() const { return m_screens.isEmpty() ? QString() : m_screens.last(); }

    // Where the screen's QML lives.
    Q_INVOKABLE static QUrl urlOf(const QString& screen);

    // Tests start from an empty stack.
    void reset();

signals:
    void stackChanged();
    void replacedAll(const QUrl& url, const QVariantMap& properties);
    void pushed(const QUrl& url, const QVariantMap& properties);
    void popped();

private:
    // Private, so that QML takes the one instance through create() instead of making its own.
    Navigator() = default;

    QStringList m_screens;
};
