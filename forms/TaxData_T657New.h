#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T657: capital gains deduction.
class TaxData_T657New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        TAXABLE_GAINS = 20,
        CUMULATIVE_LIMIT = 21,
        PREVIOUS_CLAIMS = 22,
        L_25400 = 25400,
    };

    TaxData_T657New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
