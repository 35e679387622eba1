#include "navigation_guard.h"

#include "shared/navigator.h"

NavigationGuard::NavigationGuard(Navigator* navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator) {
    if (m_navigator)
        connect(m_navigator, &Navigator::stackChanged, this, &NavigationGuard::onStackChanged);
}

bool NavigationGuard::open(const std::function<void()>& push) {
    if (!m_allowed || !m_navigator)
        return false;
    m_depth = m_navigator->screens().size();
    setAllowed(false);
    push();
    // Nothing was pushed: nothing to wait for.
    if (m_navigator && m_navigator->screens().size() <= m_depth)
        setAllowed(true);
    return true;
}

void NavigationGuard::onStackChanged() {
    if (m_allowed || !m_navigator || m_navigator->screens().size() > m_depth)
        return;
    setAllowed(true);
    emit closed();
}

void NavigationGuard::setAllowed(bool allowed) {
    if (m_allowed == allowed)
        return;
    m_allowed = allowed;
    emit canNavigateChanged();
}
