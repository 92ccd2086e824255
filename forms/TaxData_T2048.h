#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2048.
class TaxData_T2048 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AMOUNT = 20,
        L_25395 = 25395,
    };

    TaxData_T2048();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
