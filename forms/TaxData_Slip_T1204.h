/*
 * Declares the T1204 slip. CONTRACT_SERVICES and SERVICES_AND_GOODS have the same ids as BOX_82
 * and BOX_84, so either name reaches the same stored value.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T1204 slip: government service contract payments.
class TaxData_Slip_T1204 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_82 = 82,
        BOX_84 = 84,
        CONTRACT_SERVICES = BOX_82,
        SERVICES_AND_GOODS = BOX_84,
    };

    TaxData_Slip_T1204();
    static const FieldTable& Fields();
};
