#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// TL2: meals and lodging expenses of transport employees.
class TaxData_TL2_New : public CFieldForm
{
public:
    enum Field : int {
        FIRST_NAME = 1,
        LAST_NAME = 2,
        SIN = 3,
        MEALS = 20,
        LODGING = 21,
        RESULT = 900,
    };

    TaxData_TL2_New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
