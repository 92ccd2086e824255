#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T777S: home-office employment expenses.
class TaxData_T777Covid19 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DAYS = 20,
        EXPENSES = 21,
        RESULT = 22,
    };

    TaxData_T777Covid19();
    static const FieldTable& Fields();
};
