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
        OTHERS_CLAIMED = 22,
        ELIGIBLE = 900,
    };

    TaxData_Sch12_MultigHomeReno();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Line 45355: 15% of the eligible expenses of the renovation, at most
    // 50,000 of expenses for the renovation among all who claim it.
    void Calculate01();
};
