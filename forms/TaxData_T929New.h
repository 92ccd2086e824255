#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T929: disability supports deduction.
class TaxData_T929New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXPENSES = 20,
        EARNED_INCOME = 21,
        L_21500 = 21500,
    };

    TaxData_T929New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
