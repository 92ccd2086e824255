#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T746: deduction for refund of unused RRSP contributions.
class TaxData_T746New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        REFUND_AMOUNT = 20,
        DEDUCTION = 21,
        UNUSED_PRIOR = 22,
        CONTRIBUTIONS = 23,
        DEDUCTED = 24,
        UNDEDUCTED = 900,
    };

    TaxData_T746New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The deduction (line 23200): the refund of unused contributions included
    // in income, within the contributions not deducted nor designated.
    void Calculate01();
};
