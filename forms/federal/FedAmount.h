#pragma once

// Cent rounding and the fixed 0.009 amount tests of the calculation.
class FedAmount
{
public:
    // Rounds to the cent, half away from zero.
    static double Round(double value);
    // |a| >= 0.009
    static bool IsPresent(double a);
    // a >= 0.009
    static bool IsPositive(double a);
    // a > b and a - b >= 0.009
    static bool Exceeds(double a, double b);
    // max(0, a), rounded
    static double NonNegative(double a);
    // value x rate, rounded to the cent
    static double Percent(double value, double rate);
};
