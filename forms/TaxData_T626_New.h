#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T626: overseas employment tax credit. The credit was phased out from 2013
// and is nil for 2016 and later years; the form keeps what was entered.
class TaxData_T626_New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        OVERSEAS_INCOME = 20,
        DAYS = 21,
        CREDIT = 22,
    };

    TaxData_T626_New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
