/*
 * Declares the T4E slip's field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4E slip: employment insurance and other benefits.
class TaxData_Slip_T4E : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_7 = 7,
        BOX_14 = 14,
        BOX_15 = 15,
        BOX_17 = 17,
        BOX_18 = 18,
        BOX_20 = 20,
        BOX_21 = 21,
        BOX_22 = 22,
        BOX_23 = 23,
        BOX_24 = 24,
        BOX_26 = 26,
        BOX_27 = 27,
        BOX_30 = 30,
        BOX_33 = 33,
        BOX_37 = 37,
        // Ids from 1050 upward mark entries that are not slip boxes, so they cannot collide with
        // box numbers.
        AMOUNT_R = 1050,
        AMOUNT_S = 1051,
        FLAG_EXEMPT = 1052,
    };

    TaxData_Slip_T4E();
    static const FieldTable& Fields();
};
