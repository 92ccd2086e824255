#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC267: contributions to a US retirement plan (temporary assignments).
class TaxData_RC267New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        CONTRIBUTIONS = 20,
        DEDUCTION = 21,
        EMPLOYER_CONTRIBUTIONS = 22,
        LIMIT = 23,
        PENSION_ADJUSTMENT = 900,
    };

    TaxData_RC267New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The deduction (line 20700): the contributions within the RRSP deduction
    // limit entered; the pension adjustment (line 20600): the employee's and
    // the employer's contributions.
    void Calculate01();
};
