#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// RC62 slip: universal child care benefit.
class TaxData_Slip_RC62 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_10 = 10,
        BOX_12 = 12,
    };

    TaxData_Slip_RC62();
    static const FieldTable& Fields();
};
