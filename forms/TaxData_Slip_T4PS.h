/*
 * Declares the T4PS slip's field ids, the letter aliases and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4PS slip: employees profit sharing plan.
class TaxData_Slip_T4PS : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_24 = 24,
        BOX_25 = 25,
        BOX_26 = 26,
        BOX_30 = 30,
        BOX_31 = 31,
        BOX_32 = 32,
        BOX_33 = 33,
        BOX_34 = 34,
        BOX_35 = 35,
        BOX_36 = 36,
        BOX_37 = 37,
        BOX_38 = 38,
        BOX_41 = 41,
        FLAG_BOX30 = 1051,
        // The letter names are aliases that add no table entries. They do not follow box order:
        // AMOUNT_G is box 30, AMOUNT_K is box 38 and AMOUNT_L is box 37.
        AMOUNT_A = BOX_24,
        AMOUNT_B = BOX_25,
        AMOUNT_C = BOX_26,
        AMOUNT_D = BOX_34,
        AMOUNT_E = BOX_35,
        AMOUNT_F = BOX_36,
        AMOUNT_G = BOX_30,
        // FLAG_G shares the id of FLAG_BOX30, the same stored flag, which pairs it with AMOUNT_G
        // (box 30).
        FLAG_G = FLAG_BOX30,
        AMOUNT_H = BOX_31,
        AMOUNT_I = BOX_32,
        AMOUNT_J = BOX_33,
        AMOUNT_K = BOX_38,
        AMOUNT_L = BOX_37,
        AMOUNT_M = BOX_41,
    };

    TaxData_Slip_T4PS();
    static const FieldTable& Fields();
};
