#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T90: income exempt under the Indian Act.
class TaxData_T90 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EMPLOYMENT = 10000,
        OTHER = 10026,
        TOTAL = 22,
        EXEMPT_FLAG = 23,
    };

    TaxData_T90();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
