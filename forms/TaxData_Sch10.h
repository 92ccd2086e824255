#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 10: PPIP premiums on self-employment income of a resident of
// Quebec (Part 2 of the 2025 schedule). The calculation fills the net
// self-employment income and the PPIP insurable earnings of employment.
class TaxData_Sch10 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        SELF_EMPLOYMENT = 20,
        EMPLOYMENT_INSURABLE = 21,
        INSURABLE = 900,
        PREMIUM = 901,
        L_22300 = 22300,
        L_31215 = 31215,
    };

    TaxData_Sch10();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
