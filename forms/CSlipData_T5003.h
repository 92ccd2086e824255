/*
 * Field ids of the T5003 slip: the payer name is 900, and the shelter number and amount are 1050
 * and 1051.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T5003 slip: tax shelter information.
class CSlipData_T5003 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        SHELTER_ID = 1050,
        AMOUNT = 1051,
    };

    CSlipData_T5003();
    static const FieldTable& Fields();
};
