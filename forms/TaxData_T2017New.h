#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2017: capital gains reserves.
class TaxData_T2017New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        RESERVE_LAST_YEAR = 20,
        RESERVE_THIS_YEAR = 21,
        RESULT = 900,
    };

    TaxData_T2017New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
