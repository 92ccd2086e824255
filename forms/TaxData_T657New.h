#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T657: capital gains deduction.
class TaxData_T657New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        TAXABLE_GAINS = 20,
        CUMULATIVE_LIMIT = 21,
        PREVIOUS_CLAIMS = 22,
        L_25400 = 25400,
        SCH3_GAINS = 800,
        SCH3_ELIGIBLE = 801,
        T2017_RESERVE = 802,
        T2048_DEDUCTION = 803,
        CNIL = 804,
        NET_CAPITAL_LOSSES = 805,
        ABIL = 806,
        ELIGIBLE_GAINS = 900,
        ANNUAL_LIMIT = 901,
        CUMULATIVE_RESULT = 902,
        UNUSED_LIMIT = 903,
    };

    TaxData_T657New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Line 25400: the least of the unused lifetime limit, the annual gains
    // limit, the cumulative gains limit and the taxable gains on qualified
    // property (qualified small business corporation shares, qualified farm
    // or fishing property, their reserves).
    void Calculate01();
};
