#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2205: spousal RRSP, RRIF or SPP income.
class CTaxData_T2205 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        TAX_YEAR = 10,
        SPOUSE_SIN = 12,
        WITHDRAWAL = 20,
        CONTRIB_2023 = 21,
        CONTRIB_2024 = 22,
        CONTRIB_2025 = 23,
        CONTRIBUTOR_AMOUNT = 900,
        ANNUITANT_AMOUNT = 901,
        RESULT_3 = 902,
        SPOUSE_NAME = 13,
        INCOME_AMOUNT = 903,
    };

    CTaxData_T2205();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
