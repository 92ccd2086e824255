#pragma once

// Whole-dollar forms of amounts sent to the agency.
namespace EfileAmounts {

// At-least-one rounding of bankrupt amounts: at least 0.009 below -0.5 is
// lowered by 0.5 and cut toward zero; less than 0.009 below 1 is raised by
// 0.5 and cut; anything between is 1 (so zero goes out as 1).
inline int atLeastOne(double x)
{
    if (x <= -0.5 - 0.009)
        return int(x - 0.5);
    if (x > 1.0 - 0.009)
        return int(x + 0.5);
    return 1;
}

// Half away from zero: at least 0.009 below zero is lowered by 0.5, anything
// else raised by 0.5, then cut toward zero.
inline int roundHalfAway(double x)
{
    return x <= -0.009 ? int(x - 0.5) : int(x + 0.5);
}

} // namespace EfileAmounts
