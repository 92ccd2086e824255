/*
 * Installs the fixed clock with gSetClock for its lifetime and clears it on destruction.
 */
#include "FixedClock.h"

FixedClock::FixedClock(const QDateTime& now) : m_now(now)
{
    gSetClock(this);
}

FixedClock::~FixedClock()
{
    gSetClock(nullptr);
}
