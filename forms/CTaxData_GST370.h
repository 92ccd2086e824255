#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// GST370: employee and partner GST/HST rebate.
class CTaxData_GST370 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        ELIGIBLE_EXPENSES = 20,
        RATE_CODE = 21,
        L_45700 = 45700,
        FIRST_NAME = 1,
        LAST_NAME = 2,
        TAX_YEAR = 10,
        CCA_EXPENSES = 22,
        REBATE_CCA = 900,
    };

    CTaxData_GST370();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
