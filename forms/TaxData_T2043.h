#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2043: return of fuel charge proceeds to farmers.
class TaxData_T2043 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        FARMING_EXPENSES = 20,
        L_47556 = 47556,
        RATE = 21,
    };

    TaxData_T2043();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Line 47556: the eligible farming expenses times the payment rate of
    // the province of the farm (per 1,000 of expenses, as the agency
    // publishes it for the year and the form's table shows it).
    void Calculate01();
};
