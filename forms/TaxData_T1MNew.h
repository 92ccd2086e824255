#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1-M: moving expenses deduction.
class TaxData_T1MNew : public CFieldForm
{
public:
    enum Field : int {
        FIRST_NAME = 1,
        LAST_NAME = 2,
        SIN = 3,
        TAX_YEAR = 10,
        OLD_ADDRESS = 20,
        NEW_ADDRESS = 21,
        DISTANCE = 22,
        EXPENSES = 23,
        INCOME_AT_NEW = 24,
        CARRY_AMOUNT = 25,
        RESULT = 900,
        ITEM_DESCRIPTION = 1, // column of expRows
        ITEM_AMOUNT = 2, // column of expRows
    };

    TaxData_T1MNew();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
