#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC268: contributions to a US retirement plan (cross-border commuters).
class TaxData_RC268New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        CONTRIBUTIONS = 20,
        DEDUCTION = 21,
    };

    TaxData_RC268New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
