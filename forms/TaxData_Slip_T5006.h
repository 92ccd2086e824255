/*
 * Declares the T5006 slip's field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T5006 slip: labour-sponsored venture capital corporation shares.
class TaxData_Slip_T5006 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        // None of these is a box number, so all ids start at 1051 and run consecutively.
        CLASS_A_COST_1 = 1051,
        REDUCTION_1 = 1052,
        CLASS_A_COST_2 = 1053,
        REDUCTION_2 = 1054,
        AMOUNT = 1055,
    };

    TaxData_Slip_T5006();
    static const FieldTable& Fields();
};
