#pragma once

#include <QObject>

// Signals of a state container, separate from the template so that moc can see them.
class BlocBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A new state was published; it differs from the previous one.
    void stateChanged();
};

// A state container holds one immutable state value and publishes a new one only when it
// differs from the current one by the fields the state compares.
template <class State> class Bloc : public BlocBase {
public:
    using BlocBase::BlocBase;

    const State& state() const { return m_state; }

protected:
    // `changedUncompared`: a field the state does not compare changed, and the new value must
    // reach the screens anyway (a second search text arriving within the same wait).
    void emitState(const State& next, bool changedUncompared = false) {
        if (next == m_state && !changedUncompared)
            return;
        m_state = next;
        emit stateChanged();
    }

    // For fields the state does not compare (progress): changed without publishing.
    State& unpublishedState() { return m_state; }

private:
    State m_state{};
};
