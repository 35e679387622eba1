#pragma once

#include <QObject>

#include <functional>

// Checks what the PIN prompt's field holds against the current PIN.
class PinCodeChecker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool wrong READ wrong NOTIFY wrongChanged)
public:
    PinCodeChecker(std::function<QString()> currentPin, std::function<void()> onRight,
                   QObject* parent = nullptr);

    // The right PIN (in the digits of any script) runs the unlock step; a wrong one marks the
    // prompt. No limit on tries.
    Q_INVOKABLE bool check(const QString& entered);
    bool wrong() const { return m_wrong; }

signals:
    void wrongChanged();

private:
    std::function<QString()> m_currentPin;
    std::function<void()> m_onRight;
    bool m_wrong = false;
};
