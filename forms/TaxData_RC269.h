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
        INPUT_2 = 801,
        SCH8_AMOUNT = 802,
        CPP_1 = 803,
        CPP_2 = 804,
        CPP_3 = 805,
        CPP_4 = 806,
        CONTRIBUTIONS = 807,
        RESULT_1 = 900,
        RESULT_2 = 901,
        RESULT_3 = 902,
    };

    TaxData_RC269();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
