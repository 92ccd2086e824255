#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2042: farming income.
class TaxData_T2042New : public CFieldForm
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
        // Identification of the statement for its barcode page.
        ADDRESS = 5,
        INDUSTRY_CODE = 30,
        BUSINESS_NUMBER = 31,
        LAST_YEAR = 33,
        PARTNERSHIP_ID = 34,
        ACCRUAL = 36,
        PARTNERS = 35,
        ITEM_DESCRIPTION = 1, // column of expRows
        ITEM_AMOUNT = 2, // column of expRows
    };

    TaxData_T2042New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
