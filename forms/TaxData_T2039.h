/*
 * Declares the T2039 form class: its three field ids and the static table the constructor uses.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2039.
class TaxData_T2039 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AMOUNT = 20,
    };

    TaxData_T2039();
    static const FieldTable& Fields();
};
