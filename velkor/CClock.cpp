/*
 * Routes every current-time query through the installed clock, falling back to the system clock.
 */
#include "CClock.h"

CClock::~CClock() = default;

namespace {
CClock* g_clock = nullptr;
}

QDateTime gNow() { return g_clock ? g_clock->now() : QDateTime::currentDateTime(); }
QDate gToday() { return gNow().date(); }
void gSetClock(CClock* c) { g_clock = c; }
