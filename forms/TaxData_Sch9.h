#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 9: donations and gifts.
class TaxData_Sch9 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DECEASED = 14,
        CURRENT_DONATIONS = 20,
        CARRIED_DONATIONS = 21,
        SPOUSE_DONATIONS = 22,
        OTHER_DONATIONS = 23,
        L_32900 = 32900,
        L_33300 = 33300,
        L_33400 = 33400,
        L_33700 = 33700,
        L_33900 = 33900,
        L_34000 = 34000,
        L_34200 = 34200,
        L_34210 = 34210,
        L_34900 = 34900,
        NET_INCOME = 800,
        TAXABLE_INCOME = 801,
        CREDIT = 900,
        CARRY_AMOUNT = 901,
        SLIP_DONATIONS = 24,
        SLIP_DONATIONS_K = 25,
        LINE_22 = 902,
        // What-if move of the couple optimisation, kept in memory only:
        // donations added to (negative: taken from) those claimed.
        SHARED_DONATIONS_ADJ = 903,
        // What-if amounts of tax planning, kept in memory only: a planned
        // donation that, from 0 up, replaces the eligible donations (below
        // 0: no planning), and a further amount the calculation ignores.
        PLANNED_DONATION = 904,
        PLANNED_FURTHER = 905,
    };

    TaxData_Sch9();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
