/*
 * Forwards to the shared Amounts rules. NonNegative and Percent are the only helpers that add
 * logic, and both round as their last step.
 */
#include "FedAmount.h"

#include "Amounts.h"

double FedAmount::Round(double value) { return Amounts::RoundCents(value); }

bool FedAmount::IsPresent(double a) { return Amounts::IsPresent(a); }

bool FedAmount::IsPositive(double a) { return Amounts::IsPositive(a); }

bool FedAmount::Exceeds(double a, double b) { return Amounts::Exceeds(a, b); }

// Clamps first, then rounds. For example, -3.2 gives 0.0 and 12.345 gives Round(12.345).
double FedAmount::NonNegative(double a) { return a > 0 ? Round(a) : 0.0; }

double FedAmount::Percent(double value, double rate) { return Round(value * rate); }
