#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1163: farming income for AgriStability and AgriInvest.
class TaxData_T1163New : public CFieldForm
{
public:
    enum Field : int {
        FIRST_NAME = 1,
        LAST_NAME = 2,
        SIN = 3,
        POSTCODE = 8,
        BUSINESS_NAME = 20,
        FISCAL_START = 21,
        FISCAL_END = 22,
        PARTNERSHIP_PERCENT = 23,
        EXPENSES = 24,
        GROSS_INCOME = 25,
        TOTAL_EXPENSES = 26,
        NET_INCOME = 27,
        YOUR_SHARE = 28,
        L_9936 = 9936,
        FARMSTEAD_PROVINCE = 29,
        ITEM_DESCRIPTION = 1, // column of expRows
        ITEM_AMOUNT = 2, // column of expRows
    };

    TaxData_T1163New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
