#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2209 and T2036: foreign tax credits.
class TaxData_T2209_2036 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        FOREIGN_NONBUSINESS_INCOME = 20,
        FOREIGN_NONBUSINESS_TAX = 21,
        FOREIGN_BUSINESS_INCOME = 22,
        FOREIGN_BUSINESS_TAX = 23,
        NET_INCOME = 24,
        BASIC_FED_TAX = 25,
        CREDIT = 900,
        ADJUSTMENT = 901,
        OWN_INCOME_FLAG = 26,
        INCOME = 27,
        TAX_AFTER_CREDITS = 28,
        TAX = 29,
        MIN_TAX_VALUE_1 = 902,
        MIN_TAX_VALUE_2 = 903,
        MIN_TAX_NET_INCOME_COLUMN = 904,
        MIN_TAX_NET_INCOME = 905,
        NONBUSINESS_CREDIT = 906,
    };

    TaxData_T2209_2036();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
    void Adjust15Percent();
};
