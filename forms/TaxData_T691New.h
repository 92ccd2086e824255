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
        RESERVED_1 = 800,
        RESERVED_2 = 801,
        FEDERAL_TAX = 802,
        FEDERAL_FOREIGN_CREDIT = 803,
        TAXABLE_INCOME = 804,
        TAXABLE_GAINS = 805,
        CREDIT_AMOUNTS = 806,
        TAX_ON_INCOME = 807,
        REGULAR_CREDITS = 808,
        HALF_DISALLOWED = 809,
        DONATED_GAINS = 810,
        NET_CAPITAL_LOSSES = 811,
        GAINS_DEDUCTION = 812,
        ITC_RECAPTURED = 813,
        ITC_AVAILABLE = 814,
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
        MIN_TAX_BEFORE_FOREIGN_CREDIT = 901,
        REGULAR_TAX = 902,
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
    TaxData_T691New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Adjusted taxable income, the minimum tax before the foreign tax credit
    // (MIN_TAX_BEFORE_FOREIGN_CREDIT), the regular tax (REGULAR_TAX) and the minimum tax of earlier
    // years applied against the regular tax (CARRYOVER, line 40427).
    void CalculateToLine65andMinitaxCarryOverAndLine102();
    // The minimum tax (RESULT) and the part above the regular tax (MIN_TAX_APPLIES).
    void CalculateToLine95();
    // The minimum tax left to carry forward.
    void CalculateToEnd();
};
