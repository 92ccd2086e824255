#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// NR4 slip: amounts paid or credited to non-residents.
class TaxData_Slip_NR4 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        CURRENCY = 1050,
        EXCHANGE_RATE = 1051,
        AMOUNT_A = 1052,
        AMOUNT_B = 1053,
        AMOUNT_C = 1054,
        AMOUNT_D = 1055,
    };

    TaxData_Slip_NR4();
    static const FieldTable& Fields();
};
