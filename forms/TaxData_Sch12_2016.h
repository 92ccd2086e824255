#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 12 (2016 layout): home accessibility expenses.
class TaxData_Sch12_2016 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXPENSES = 20,
        L_31285 = 31285,
    };

    TaxData_Sch12_2016();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
