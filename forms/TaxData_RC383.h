#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC383: tax-exempt earned income for the CPP.
class TaxData_RC383 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXEMPT_INCOME = 20,
        EXEMPT_CONTRIB_1 = 21,
        EXEMPT_CONTRIB_2 = 22,
        ELECTION_DATE = 23,
        RESULT = 900,
    };

    TaxData_RC383();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
