#pragma once

#include <QString>

// Keeps the display awake while at least one holder is active (a player showing video).
// Linux: org.freedesktop.ScreenSaver Inhibit / UnInhibit on the session bus, called
// asynchronously, when Qt DBus is built in and a session bus is announced; otherwise nothing
// (mpv's own stop-screensaver only works for windows mpv opens itself). Windows:
// SetThreadExecutionState on the GUI thread. Holders are counted process-wide, so several
// players share one inhibition.
class ScreenSaverInhibitor {
public:
    explicit ScreenSaverInhibitor(QString reason = QStringLiteral("Playing video"));
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    void setActive(bool active);
    bool isActive() const { return m_active; }

    // Holders active in the process (for tests).
    static int activeHolders();

private:
    QString m_reason;
    bool m_active = false;
};
