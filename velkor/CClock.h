#pragma once

#include <QDateTime>

// The one source of the current date and time; tests replace it.
class CClock
{
public:
    virtual ~CClock();
    virtual QDateTime now() const = 0;
};

// The current local date and time from the installed clock.
QDateTime gNow();
QDate gToday();
// Installs c (not owned); null restores the system clock.
void gSetClock(CClock* c);
