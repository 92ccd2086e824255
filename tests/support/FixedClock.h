#pragma once

#include "CClock.h"

// A clock that always tells the time it was given. Installs itself while it
// lives (gSetClock) and restores the system clock when destroyed.
class FixedClock : public CClock
{
public:
    explicit FixedClock(const QDateTime& now);
    ~FixedClock() override;

    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }
    void advanceSecs(qint64 secs) { m_now = m_now.addSecs(secs); }

private:
    QDateTime m_now;
};
