/*
 * Declares the PRPP receipt as a CSlipForm whose slip-specific fields use the consecutive ids 1051
 * to 1057, after the payer name at 900.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// Pooled registered pension plan contribution receipt.
class TaxData_Slip_PRPP : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        EMPLOYEE_CURRENT = 1051,
        EMPLOYEE_PRIOR = 1052,
        EXEMPT_CURRENT = 1053,
        EXEMPT_PRIOR = 1054,
        EMPLOYER = 1055,
        SLIP_VERSION = 1056,
        CONTRACT_NUMBER = 1057,
    };

    TaxData_Slip_PRPP();
    static const FieldTable& Fields();
};
