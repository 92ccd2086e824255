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
    };

    CTaxData_T1223();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
