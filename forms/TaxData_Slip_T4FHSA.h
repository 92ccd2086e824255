/*
 * Declares the T4FHSA slip's field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4FHSA slip: first home savings account.
class TaxData_Slip_T4FHSA : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_18 = 18,
        BOX_20 = 20,
        BOX_22 = 22,
        BOX_24 = 24,
        BOX_26 = 26,
        BOX_28 = 28,
        BOX_30 = 30,
        BOX_32 = 32,
        BOX_34 = 34,
        BOX_36 = 36,
        BOX_38 = 38,
        // The only field here that is not a box; it takes 1050, above every box number.
        CODE_BOX26 = 1050,
    };

    TaxData_Slip_T4FHSA();
    static const FieldTable& Fields();
};
