#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC269: contributions to foreign pension plans.
class TaxData_RC269 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        PENSIONABLE_EARNINGS = 800,
        SECOND_PENSIONABLE_EARNINGS = 801,
        SCH8_AMOUNT = 802,
        CPP_1 = 803,
        CPP_2 = 804,
        CPP_3 = 805,
        CPP_4 = 806,
        CONTRIBUTIONS = 807,
        SOCIAL_SECURITY = 808,
        COMPENSATION = 809,
        IN_BOX_20 = 810,
        DEDUCTION = 900,
        PENSION_ADJUSTMENT = 901,
        DEDUCTION_IN_20700 = 902,
    };

    TaxData_RC269();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Result 1, the deduction (line 20700): the pension plan contributions
    // within 18% of the compensation, and the social security contributions;
    // result 2, the pension adjustment: the pension plan part; result 3: the
    // part of the deduction already reported in box 20 of the T4 slips.
    void Calculate01();
};
