#include "FedAmount.h"

#include <cmath>

double FedAmount::Round(double value)
{
    // A small nudge absorbs the binary error of values such as 8761.97499999.
    const double scaled = std::fabs(value) * 100.0;
    const double rounded = std::floor(scaled + 0.5 + 1e-7) / 100.0;
    return value < 0 ? -rounded : rounded;
}

bool FedAmount::IsPresent(double a) { return std::fabs(a) >= 0.009; }

bool FedAmount::IsPositive(double a) { return a >= 0.009; }

bool FedAmount::Exceeds(double a, double b) { return a > b && a - b >= 0.009; }

double FedAmount::NonNegative(double a) { return a > 0 ? Round(a) : 0.0; }

double FedAmount::Percent(double value, double rate) { return Round(value * rate); }
