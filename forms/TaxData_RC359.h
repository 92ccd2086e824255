#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC359: tax on excess FHSA amounts.
class TaxData_RC359 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        PROVINCE = 7,
        EXCESS = 20,
        TAX = 21,
        MONTHS = 22,
    };

    TaxData_RC359();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The tax of 1% a month on the excess FHSA amount (line 20 of the form
    // for each month it was held). The form gives no deduction.
    void Calculate01();
};
