/*
 * Field ids of the T4A(OAS) slip: each box uses its box number as its id, and the payer name is
 * 900.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4A(OAS) slip: Old Age Security.
class CSlipData_T4AOAS : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_18 = 18,
        BOX_19 = 19,
        BOX_20 = 20,
        BOX_21 = 21,
        BOX_22 = 22,
        BOX_23 = 23,
    };

    CSlipData_T4AOAS();
    static const FieldTable& Fields();
};
