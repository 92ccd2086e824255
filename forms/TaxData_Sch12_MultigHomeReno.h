#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 12: multigenerational home renovation tax credit.
class TaxData_Sch12_MultigHomeReno : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXPENSES = 20,
        QUALIFYING_RELATION = 21,
        L_45355 = 45355,
    };

    TaxData_Sch12_MultigHomeReno();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
