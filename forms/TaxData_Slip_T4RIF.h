/*
 * Declares the T4RIF slip's field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4RIF slip: RRIF income.
class TaxData_Slip_T4RIF : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_16 = 16,
        BOX_18 = 18,
        BOX_20 = 20,
        BOX_22 = 22,
        BOX_24 = 24,
        BOX_26 = 26,
        BOX_28 = 28,
        BOX_35 = 35,
        BOX_36 = 36,
        // Ids from 1051 upward are for fields that are not on the slip itself, which keeps them
        // apart from box numbers.
        FLAG_QUALIFYING = 1051,
        FLAG_SECOND = 1052,
        AMOUNT_X = 1053,
    };

    TaxData_Slip_T4RIF();
    static const FieldTable& Fields();
};
