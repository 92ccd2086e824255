#pragma once

#include <cmath>

// The bounds of an amount. An entry accepts at most MaxEntered in magnitude;
// the amounts the forms compute from entries (sums over every slip and form
// of a return) stay far below MaxStored. A file holding an amount that is
// not finite or lies beyond MaxStored is damaged.
namespace AmountLimits {

constexpr double MaxEntered = 9999999999.99;
constexpr double MaxStored = 1e13;

inline bool IsStorable(double v)
{
    return std::isfinite(v) && std::fabs(v) <= MaxStored;
}

} // namespace AmountLimits
