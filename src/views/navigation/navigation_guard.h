#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class Navigator;

// Lets a screen open one screen at a time: after a push it refuses further pushes until the
// page stack is back at the depth it had before (the opened screen closed), so a second click
// or key press while the first screen opens does nothing.
class NavigationGuard : public QObject {
    Q_OBJECT
public:
    explicit NavigationGuard(Navigator* navigator, QObject* parent = nullptr);

    bool canNavigate() const { return m_allowed; }
    // Runs `push`, which opens one screen, when navigation is allowed. False when refused.
    bool open(const std::function<void()>& push);

signals:
    void canNavigateChanged();
    // The screen opened through the guard has closed.
    void closed();

private:
    void onStackChanged();
    void setAllowed(bool allowed);

    QPointer<Navigator> m_navigator;
    bool m_allowed = true;
    qsizetype m_depth = 0;
};
