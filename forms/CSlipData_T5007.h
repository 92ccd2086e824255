/*
 * Field ids of the T5007 slip: boxes 10 and 11 use their box numbers, the payer name is 900, and
 * province, flag and ratio take 1050 to 1052.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T5007 slip: workers' compensation and social assistance.
class CSlipData_T5007 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_10 = 10,
        BOX_11 = 11,
        PROVINCE = 1050,
        FLAG_EXEMPT = 1051,
        RATIO = 1052,
    };

    CSlipData_T5007();
    static const FieldTable& Fields();
};
