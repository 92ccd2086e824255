#pragma once

#include <cmath>

// The amount rules every form uses: a computed line is rounded to the cent,
// half away from zero; an amount is present at a magnitude of 0.009 or more,
// positive at 0.009 or more, and a exceeds b when a > b by 0.009 or more.
namespace Amounts {

inline double RoundCents(double v)
{
    const double c = std::round(std::fabs(v) * 100.0 + 1e-7) / 100.0;
    return v < 0 ? -c : c;
}
inline bool IsPresent(double v) { return std::fabs(v) >= 0.009; }
inline bool IsPositive(double v) { return v >= 0.009; }
inline bool Exceeds(double a, double b) { return a > b && a - b >= 0.009; }
inline double PositiveOrZero(double v) { return v >= 0.009 ? v : 0.0; }
// max(0, v), rounded to the cent.
inline double NonNegative(double v) { return v > 0 ? RoundCents(v) : 0.0; }
// value x rate, rounded to the cent.
inline double Percent(double value, double rate) { return RoundCents(value * rate); }

} // namespace Amounts
