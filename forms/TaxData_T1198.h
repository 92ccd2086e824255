#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1198: statement of a qualifying retroactive lump-sum payment: the payment
// and its principal portions by earlier year to which they relate.
class TaxData_T1198 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AMOUNT = 20,
        YEARS = 21,
        PRIOR_TOTAL = 900,
        QUALIFIES = 901,
        Y_YEAR = 1, // column of yearRows
        Y_AMOUNT = 2, // column of yearRows
    };

    TaxData_T1198();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
