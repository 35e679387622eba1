#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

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
    // Pushes a screen whose page is handed `model` as its required property "viewModel". The
    // navigator keeps the model until the page takes it (handOver); one no page took (no
    // window) goes with its entry.
    void push(const QString& screen, std::unique_ptr<QObject> model);
    // The page made for the top screen takes its model, which then lives as long as the page.
    Q_INVOKABLE void handOver(QObject* page);
    // Removes the top screen; the last one stays.
    Q_INVOKABLE void pop();

    QStringList screens() const { return m_screens; }
    QString currentScreen() const { return m_screens.isEmpty() ? QString() : m_screens.last(); }
    // The view model the top screen was pushed with, if any.
    QObject* currentModel() const { return m_models.isEmpty() ? nullptr : m_models.last().data(); }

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

    // Drops the entries' models from `from` on that no page took: later unless `now`, as one
    // may be the caller (a player's Back pops its own screen).
    void dropModels(qsizetype from, bool now = false);

    QStringList m_screens;
    // One per entry of m_screens: its view model, if it was pushed with one.
    QList<QPointer<QObject>> m_models;
};
