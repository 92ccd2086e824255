#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T936: cumulative net investment loss.
class TaxData_T936New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        L_67650 = 67650,
        L_67820 = 67820,
        L_67830 = 67830,
        L_67840 = 67840,
        L_67860 = 67860,
        L_68080 = 68080,
        L_68100 = 68100,
        L_68110 = 68110,
        L_68140 = 68140,
        L_68150 = 68150,
        CNIL = 900,
    };

    TaxData_T936New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
