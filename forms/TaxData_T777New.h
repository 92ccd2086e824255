#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T777: employment expenses.
class TaxData_T777New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EMPLOYMENT_INCOME = 20,
        EXPENSES = 21,
        L_22900 = 22900,
        RESULT = 900,
        RESULT_MINTAX = 901,
        ITEM_DESCRIPTION = 1, // column of expRows
        ITEM_AMOUNT = 2, // column of expRows
    };

    TaxData_T777New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
