#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// RC210 slip: advanced Canada workers benefit.
class TaxData_Slip_RC210 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_10 = 10,
        BOX_11 = 11,
    };

    TaxData_Slip_RC210();
    static const FieldTable& Fields();
};
