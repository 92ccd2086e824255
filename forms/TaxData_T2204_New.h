#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2204: EI premium overpayment.
class TaxData_T2204_New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        INSURABLE_EARNINGS = 20,
        PREMIUMS_PAID = 21,
        SELF_EMPLOYMENT = 22,
        OWN_CHOICE = 23,
        PPIP_EARNINGS = 24,
        PPIP_PAID = 25,
        L_31200 = 31200,
        L_45000 = 45000,
        BOX14_NOT_EXEMPT = 26,
        ALL_EXEMPT = 27,
        QUEBEC = 28,
        REQUIRED = 900,
    };

    TaxData_T2204_New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
    // The update operation of the form: Calculate01.
    void Update() override;
};
