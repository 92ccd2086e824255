/*
 * Holds one process-wide atomic tally: add increments it, count reads it and reset zeroes it.
 */
#include "CalculationCounter.h"

#include <atomic>

namespace {
std::atomic<int> calculations{0};
}

int CalculationCounter::count()
{
    return calculations.load();
}

void CalculationCounter::reset()
{
    calculations.store(0);
}

void CalculationCounter::add()
{
    calculations.fetch_add(1, std::memory_order_relaxed);
}
