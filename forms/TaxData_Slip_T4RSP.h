/*
 * Declares the T4RSP slip's field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4RSP slip: RRSP income.
class TaxData_Slip_T4RSP : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_16 = 16,
        BOX_18 = 18,
        BOX_20 = 20,
        BOX_22 = 22,
        BOX_24 = 24,
        BOX_25 = 25,
        BOX_26 = 26,
        BOX_27 = 27,
        BOX_28 = 28,
        BOX_30 = 30,
        BOX_34 = 34,
        BOX_37 = 37,
        BOX_35 = 35,
        BOX_36 = 36,
        BOX_40 = 40,
        FLAG_QUALIFYING = 1051,
        // An alias of BOX_24 that adds no table entry. Setting either name changes the same stored
        // flag.
        FLAG_SPOUSAL = BOX_24,
    };

    TaxData_Slip_T4RSP();
    static const FieldTable& Fields();
};
