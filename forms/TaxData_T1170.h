#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1170: capital gains on gifts of capital property.
class TaxData_T1170 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AMOUNT_1 = 20,
        AMOUNT_2 = 21,
        AMOUNT_3 = 22,
        AMOUNT_4 = 23,
        AMOUNT_5 = 24,
        AMOUNT_6 = 25,
        AMOUNT_7 = 26,
        AMOUNT_8 = 27,
        L_67890 = 67890,
    };

    TaxData_T1170();
    static const FieldTable& Fields();

    double getF67890() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
