#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T776: rental income.
class TaxData_T776New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        POSTCODE = 8,
        ADDRESS = 5,
        BUSINESS_NAME = 20,
        FISCAL_START = 21,
        FISCAL_END = 22,
        PARTNERSHIP_PERCENT = 23,
        EXPENSES = 24,
        GROSS_INCOME = 25,
        TOTAL_EXPENSES = 26,
        NET_INCOME = 27,
        YOUR_SHARE = 28,
        TOTAL_RENTAL = 29,
        CCA_ALLOWED = 40,
        L_9936 = 9936,
        // Identification of the statement for its barcode page.
        INDUSTRY_CODE = 30,
        BUSINESS_NUMBER = 31,
        TAX_SHELTER = 32,
        LAST_YEAR = 33,
        PARTNERSHIP_ID = 34,
        PARTNERS = 35,
        ITEM_DESCRIPTION = 1, // column of expRows
        ITEM_AMOUNT = 2, // column of expRows
    };

    TaxData_T776New();
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
