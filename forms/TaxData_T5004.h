#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T5004: tax shelter loss or deduction.
class TaxData_T5004 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        SHELTER_ID = 20,
        LOSS = 21,
        F6765 = 22,
    };

    TaxData_T5004();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
