#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T224: Schedule ON479-A, the Ontario childcare access and relief from
// expenses (CARE) tax credit: a rate by adjusted family income times the
// child care expenses deduction. The Ontario manager fills its inputs.
class TaxData_T224 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        CHILD_CARE_DEDUCTION = 20, // line 21400 of the return
        CARE_CREDIT = 21,          // line 63050 of Form ON479
        FAMILY_INCOME = 22,        // adjusted family income
        RATE = 23,                 // the credit rate for that income, in percent
    };

    TaxData_T224();
    static const FieldTable& Fields();

    // ---- calculation steps (see the steps file) ----
    // The rate and the credit from the deduction and the family income.
    void Calculate01();
};
