#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1A: request for loss carryback.
class TaxData_T1ANew : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DATE = 11,
        AMOUNT_1 = 20,
        AMOUNT_2 = 21,
        AMOUNT_3 = 22,
        AMOUNT_4 = 23,
        AMOUNT_5 = 24,
        AMOUNT_6 = 25,
        AMOUNT_7 = 26,
        AMOUNT_8 = 27,
        AMOUNT_9 = 28,
        AMOUNT_10 = 29,
        AMOUNT_11 = 30,
        AMOUNT_12 = 31,
        AMOUNT_13 = 32,
        AMOUNT_14 = 33,
        AMOUNT_15 = 34,
    };

    TaxData_T1ANew();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
