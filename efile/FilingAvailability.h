#pragma once

// Which online filing features this build offers, for the whole process.
// Whole-return filing, re-filing, pre-authorised debit and T1135 start on,
// T1013 starts off. A command whose feature is off shows its availability
// notice and stops. In debug mode (MODEDEBUG) every return workspace turns
// them all on.
class FilingAvailability
{
public:
    static bool wholeReturn;
    static bool refile;
    static bool pad;
    static bool t1135;
    static bool t1013;

    // Turns every feature on.
    static void enableAll();
    // The starting values.
    static void reset();
};
