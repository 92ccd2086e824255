#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1229: exploration and development expenses.
class CTaxData_T1229 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXPENSES = 20,
        L_22400 = 22400,
    };

    CTaxData_T1229();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
