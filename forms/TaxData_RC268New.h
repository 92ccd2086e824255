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
        EMPLOYER_CONTRIBUTIONS = 22,
        US_INCOME = 23,
        SCH7_ROOM = 800,
        PENSION_ADJUSTMENT = 900,
    };

    TaxData_RC268New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The deduction (line 20700): the contributions within 18% of the US
    // employment income and the RRSP room Schedule 7 leaves; the pension
    // adjustment (line 20600): the employee's and the employer's contributions.
    void Calculate01();
};
