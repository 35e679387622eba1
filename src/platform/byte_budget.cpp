/*
 * Keeps one running count of bytes left, lowered by take and raised by giveBack.
 */
#include "byte_budget.h"

ByteBudget::ByteBudget(qint64 bytes)
    : m_left(bytes) {}

bool ByteBudget::take(qint64 bytes) {
    if (bytes > m_left)
        return false;
    m_left -= bytes;
    return true;
}

void ByteBudget::giveBack(qint64 bytes) {
    m_left += bytes;
}
