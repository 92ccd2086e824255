#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1198: retroactive lump-sum payment.
class TaxData_T1198 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AMOUNT = 20,
        YEARS = 21,
        Y_YEAR = 1, // column of yearRows
        Y_AMOUNT = 2, // column of yearRows
    };

    TaxData_T1198();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
