/*
 * Declares the T1044 form class: its three field ids and the shared field table.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1044.
class TaxData_T1044 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        DATE = 11,
        BUSINESS_NUMBER = 20,
    };

    TaxData_T1044();
    static const FieldTable& Fields();
};
