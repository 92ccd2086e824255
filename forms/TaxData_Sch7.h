#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 7: RRSP, PRPP and SPP contributions, transfers, HBP and LLP repayments.
class TaxData_Sch7 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        L_24500 = 24500,
        RRSP_LIMIT = 20,
        OWN_PRIOR = 21,
        SPOUSAL_PRIOR = 22,
        OWN_CURRENT = 23,
        SPOUSAL_CURRENT = 24,
        PRPP_EMPLOYER = 25,
        CODE_1 = 26,
        CODE_2 = 27,
        L_24600 = 24600,
        L_24620 = 24620,
        L_24640 = 24640,
        L_24700 = 24700,
        L_20800 = 20800,
        L_20810 = 20810,
        L_25900 = 25900,
        L_26300 = 26300,
        L_26400 = 26400,
        L_26700 = 26700,
        UNUSED_NEXT = 28,
        PRPP_CURRENT = 29,
        PRPP_PRIOR = 30,
        // The contributions of lines 1 to 6 together, as entered.
        CONTRIBUTIONS = 40,
        // What-if amounts of tax planning, kept in memory only: a planned
        // contribution that, from 0 up, replaces the contributions (below
        // 0: no planning), and a further amount the calculation ignores.
        PLANNED_CONTRIBUTION = 41,
        PLANNED_FURTHER = 42,
    };

    TaxData_Sch7();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
