#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T5006 slip: labour-sponsored venture capital corporation shares.
class TaxData_Slip_T5006 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        AMOUNT_1 = 1051,
        AMOUNT_2 = 1052,
        AMOUNT_3 = 1053,
        AMOUNT_4 = 1054,
        AMOUNT = 1055,
    };

    TaxData_Slip_T5006();
    static const FieldTable& Fields();
};
