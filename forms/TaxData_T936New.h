#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T936: cumulative net investment loss.
class TaxData_T936New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        L_67650 = 67650,
        L_67820 = 67820,
        L_67830 = 67830,
        L_67840 = 67840,
        L_67860 = 67860,
        L_68080 = 68080,
        L_68100 = 68100,
        L_68110 = 68110,
        L_68140 = 68140,
        L_68150 = 68150,
        CNIL = 900,
        CNIL_PRIOR = 20,
        SCH3_TAXABLE = 800,
        SCH3_QSBC = 801,
        SCH3_QFFP = 802,
        SCH3_SLIPS = 803,
        RENTAL_LOSS = 804,
        RENTAL_INCOME = 805,
        PARTNERSHIP_LOSS = 806,
        PARTNERSHIP_INCOME = 807,
        NEGATIVE_INTEREST = 808,
        HALF_22400 = 809,
        CARRYING_CHARGES = 810,
        INVESTMENT_INCOME = 811,
        T3_BOX21 = 812,
        T3_BOX30 = 813,
        EXPENSES = 901,
        INCOME = 902,
    };

    TaxData_T936New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Part 1 investment expenses, Part 2 investment income and the
    // cumulative net investment loss at the end of the year.
    void Calculate01();
};
