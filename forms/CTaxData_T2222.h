#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2222: northern residents deductions.
class CTaxData_T2222 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        ZONE = 20,
        DAYS = 21,
        DAYS_2 = 25,
        DAYS_3 = 26,
        DAYS_4 = 27,
        TRAVEL = 22,
        AMOUNT_1 = 23,
        AMOUNT_2 = 24,
        L_25500 = 25500,
    };

    CTaxData_T2222();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
