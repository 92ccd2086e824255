/*
 * Declares the RC59 form; ids 3, 4, 11 and 20 repeat those of RC59X.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC59 business consent.
class TaxData_RC59_e : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DATE = 11,
        BUSINESS_NUMBER = 20,
    };

    TaxData_RC59_e();
    static const FieldTable& Fields();
};
