#include "pin_code_checker.h"

#include "shared/pin_digits.h"

PinCodeChecker::PinCodeChecker(std::function<QString()> currentPin, std::function<void()> onRight,
                               QObject* parent)
    : QObject(parent)
    , m_currentPin(std::move(currentPin))
    , m_onRight(std::move(onRight)) {}

bool PinCodeChecker::check(const QString& entered) {
    // Read each time: a PIN changed in the settings applies to the next check.
    if (PinDigits::ascii(entered) == m_currentPin()) {
        if (m_wrong) {
            m_wrong = false;
            emit wrongChanged();
        }
        // After the current event: the step closes the prompt, whose QML called us.
        if (m_onRight)
            QMetaObject::invokeMethod(this, m_onRight, Qt::QueuedConnection);
        return true;
    }
    if (!m_wrong) {
        m_wrong = true;
        emit wrongChanged();
    }
    return false;
}
