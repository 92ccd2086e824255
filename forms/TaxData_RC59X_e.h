/*
 * Declares the RC59X form; its four field ids match the RC59 form's one for one.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC59X cancellation of business consent.
class TaxData_RC59X_e : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DATE = 11,
        BUSINESS_NUMBER = 20,
    };

    TaxData_RC59X_e();
    static const FieldTable& Fields();
};
