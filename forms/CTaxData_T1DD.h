#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1-DD: direct deposit request.
class CTaxData_T1DD : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        BRANCH = 20,
        INSTITUTION = 21,
        ACCOUNT = 22,
        ADDRESS = 5,
        PROVINCE = 7,
        POSTCODE = 8,
    };

    CTaxData_T1DD();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
