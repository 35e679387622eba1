#pragma once

#include <QtGlobal>

// Bytes that several requests may hold between them, such as the six lists of one load: each
// request takes what it receives and gives back what it drops. UI thread only.
class ByteBudget {
public:
    explicit ByteBudget(qint64 bytes);

    // Takes `bytes`, or nothing and false when that would go past the limit.
    bool take(qint64 bytes);
    void giveBack(qint64 bytes);
    qint64 left() const { return m_left; }

private:
    qint64 m_left;
};
