#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1223: clergy residence deduction.
class CTaxData_T1223 : public CFieldForm
{
public:
    enum Field : int {
        FIRST_NAME = 1,
        LAST_NAME = 2,
        SIN = 3,
        TAX_YEAR = 10,
        ADDRESS = 5,
        RENT = 20,
        REMUNERATION = 21,
        RESULT = 900,
        MONTHS = 22,
        HOUSING_BENEFIT = 23,
        UTILITIES = 24,
        PROVIDED_PART = 901,
        RENTED_PART = 902,
    };

    CTaxData_T1223();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Part B: a residence provided by the employer (the benefit included in
    // income, T4 box 30); Part C: a rented or owned residence (the least of
    // the greater of 1,000 a month and a third of the remuneration, the rent
    // or fair rental value with utilities, and the remuneration).
    void Calculate01();
};
