#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T778: child care expenses deduction.
class TaxData_T778New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        CHILDREN = 20,
        HIGHER_INCOME = 21,
        INDICATOR_2 = 22,
        ADDED_AMOUNT = 23,
        INCOME = 24,
        EARNED_INCOME = 25,
        L_21400 = 21400,
        DEP_NAME = 1, // column of depRows
        DEP_RELATION = 2, // column of depRows
        DEP_BIRTH_DATE = 3, // column of depRows
        DEP_NET_INCOME = 4, // column of depRows
        DEP_INFIRM = 5, // column of depRows
        DEP_AMOUNT = 6, // column of depRows
        EARNED_INCOME_ADJUSTMENT = 26,
        SPOUSE_INCOME = 27,
        TOTAL_EXPENSES = 30,
    };

    TaxData_T778New();
    static const FieldTable& Fields();

    // Takes over the children and expenses shared with the spouse's T778.
    void SyncWithSpouseT778(const TaxData_T778New* other);

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
