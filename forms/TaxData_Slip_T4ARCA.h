/*
 * Declares the T4A-RCA slip's field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4A-RCA slip: distributions from a retirement compensation arrangement.
class TaxData_Slip_T4ARCA : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_12 = 12,
        BOX_14 = 14,
        BOX_16 = 16,
        BOX_18 = 18,
        BOX_20 = 20,
        BOX_22 = 22,
        BOX_24 = 24,
        // Each AMOUNT_A to AMOUNT_G is another name for a box id and adds no table entry. Reading
        // AMOUNT_C, for example, reads BOX_16.
        AMOUNT_A = BOX_12,
        AMOUNT_B = BOX_14,
        AMOUNT_C = BOX_16,
        AMOUNT_D = BOX_18,
        AMOUNT_E = BOX_20,
        AMOUNT_F = BOX_22,
        AMOUNT_G = BOX_24,
    };

    TaxData_Slip_T4ARCA();
    static const FieldTable& Fields();
};
