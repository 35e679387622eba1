#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Shows notices through the desktop's notification service (org.freedesktop.Notifications on
// the session bus) with a "switch" and a "dismiss" action, and reports which one the user
// chose. Called asynchronously and only when Qt DBus is built in and a session bus is
// announced; elsewhere (Windows, no bus, no service) it shows nothing and the window's own
// notice is the only one.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);
    ~DesktopNotifier() override;

    // `key` names the notice in the signals. Title and body are plain text: the body is
    // escaped, since servers may read it as markup.
    void show(const QString& key, const QString& title, const QString& body,
              const QString& switchLabel, const QString& dismissLabel);
    // Takes the notice of `key` off the desktop (the user answered it in the window).
    void close(const QString& key);
    // Notices the desktop shows now (for tests).
    int shown() const { return int(m_ids.size()); }

signals:
    void switchChosen(const QString& key);
    void dismissed(const QString& key); // dismissed, closed or expired on the desktop

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QHash<uint, QString> m_ids; // notification id -> key
    bool m_listening = false;
};
