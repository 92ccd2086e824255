#pragma once

// How many household recalculations have run in this process, so that a test
// can see what an operation costs (two recalculations per slider move, ...).
namespace CalculationCounter {
int count();
void reset();
void add();
} // namespace CalculationCounter
