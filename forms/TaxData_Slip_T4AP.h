/*
 * Declares the T4A(P) slip: field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4A(P) slip: Canada Pension Plan benefits.
class TaxData_Slip_T4AP : public CSlipForm
{
public:
    // Box fields use their box number as id. Fields that are not boxes start at 1050, and
    // PAYER_NAME is 900. These ids apply only within this class; T4E, for example, uses 1052 for a
    // different flag.
    enum Field : int {
        PAYER_NAME = 900,
        BOX_14 = 14,
        BOX_15 = 15,
        BOX_16 = 16,
        BOX_17 = 17,
        BOX_18 = 18,
        BOX_19 = 19,
        BOX_20 = 20,
        BOX_21 = 21,
        BOX_22 = 22,
        BOX_23 = 23,
        BOX_24 = 24,
        BOX_25 = 25,
        AMOUNT_T = 1050,
        FLAG_BOX14 = 1051,
        FLAG_SECOND = 1052,
        FLAG_EXEMPT = 1053,
        AGE = 1054,
    };

    TaxData_Slip_T4AP();
    static const FieldTable& Fields();
};
