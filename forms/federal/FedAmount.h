#pragma once

// The federal calculation's amount helpers: the shared amount rules
// (Amounts.h) and the two roundings built on them.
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
