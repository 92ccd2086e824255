#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T691: alternative minimum tax.
class TaxData_T691New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        INPUT_1 = 800,
        INPUT_2 = 801,
        INPUT_3 = 802,
        INPUT_4 = 803,
        INPUT_5 = 804,
        INPUT_6 = 805,
        INPUT_7 = 806,
        INPUT_8 = 807,
        INPUT_9 = 808,
        INPUT_10 = 809,
        INPUT_11 = 810,
        INPUT_12 = 811,
        INPUT_13 = 812,
        INPUT_14 = 813,
        INPUT_15 = 814,
        TAXABLE_DIVIDENDS = 815,         // line 12000: taxable amount of all dividends
        TAXABLE_OTHER_DIVIDENDS = 817,   // line 12010: taxable amount of other than eligible dividends
        DONATION_CREDIT = 816,           // the donations and gifts credit (line 34900)
        L_67820 = 67820,
        L_6783 = 6783,
        L_6784 = 6784,
        L_6786 = 6786,
        L_67922 = 67922,
        L_67924 = 67924,
        L_67926 = 67926,
        MIN_TAX_APPLIES = 900,
        RESULT_2 = 901,
        RESULT_3 = 902,
        CARRYOVER = 903,
        RESULT = 904,
        FOREIGN_TAX_1 = 905,
        FOREIGN_TAX_2 = 906,
        FOREIGN_CREDIT = 907,
        ADJUSTED_NET_INCOME = 908,
        FIRST_TRIGGER = 909,
        SECOND_TRIGGER = 910,
        CARRY_PRIOR = 20,
        SECURITY_OPTIONS = 21,
        SECURITY_OPTIONS_2 = 22,
        CARRY_NEXT = 911,
    };
    // Roles of the generic inputs the calculation fills from the T1.
    enum Input : int {
        TAXABLE_INCOME = INPUT_5,        // line 26000
        TAXABLE_GAINS = INPUT_6,         // line 12700
        CREDIT_AMOUNTS = INPUT_7,        // line 33500
        TAX_ON_INCOME = INPUT_8,         // line 40400
        REGULAR_CREDITS = INPUT_9,       // lines 35000 and 40425
        HALF_DISALLOWED = INPUT_10,      // deductions of which half is not allowed
        DONATED_GAINS = INPUT_11,        // gains on gifts of securities not taxed (T1170)
        NET_CAPITAL_LOSSES = INPUT_12,   // line 25300
        GAINS_DEDUCTION = INPUT_13,      // line 25400
    };

    TaxData_T691New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Adjusted taxable income, the minimum tax before the foreign tax credit
    // (RESULT_2), the regular tax (RESULT_3) and the minimum tax of earlier
    // years applied against the regular tax (CARRYOVER, line 40427).
    void CalculateToLine65andMinitaxCarryOverAndLine102();
    // The minimum tax (RESULT) and the part above the regular tax (MIN_TAX_APPLIES).
    void CalculateToLine95();
    // The minimum tax left to carry forward.
    void CalculateToEnd();
};
