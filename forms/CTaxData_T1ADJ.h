#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1-ADJ: adjustment request.
class CTaxData_T1ADJ : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DATE = 11,
        ADJUSTMENTS = 20,
        TAX_YEAR = 10,
        REP_ID = 21,
        EFILE_NUM = 22,
        ADJ_LINE = 1, // column of adjRows
        ADJ_OLD = 2, // column of adjRows
        ADJ_NEW = 3, // column of adjRows
    };

    CTaxData_T1ADJ();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
