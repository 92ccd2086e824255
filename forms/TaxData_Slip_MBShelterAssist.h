/*
 * Declares the Manitoba shelter assistance slip, a CSlipForm holding only a payer name and one
 * amount.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// Manitoba shelter assistance slip.
class TaxData_Slip_MBShelterAssist : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        AMOUNT = 1051,
    };

    TaxData_Slip_MBShelterAssist();
    static const FieldTable& Fields();
};
