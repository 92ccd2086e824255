#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 15: FHSA contributions.
class TaxData_Sch15 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AGE = 13,
        UNDEDUCTED = 20,
        CONTRIBUTIONS = 21,
        PARTICIPATION_ROOM = 22,
        L_20805 = 20805,
    };

    TaxData_Sch15();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
