#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T225.
class TaxData_T225 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AMOUNT = 20,
        RESULT = 21,
        AGE = 22,
    };

    TaxData_T225();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
