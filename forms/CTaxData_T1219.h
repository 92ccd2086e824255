#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1219: provincial or territorial alternative minimum tax: the federal
// minimum tax above the regular tax and the province's share of it, as the
// provincial manager computes it on the province's tax form.
class CTaxData_T1219 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        MIN_TAX = 20,
        PROV_MIN_TAX = 21,
    };

    CTaxData_T1219();
    static const FieldTable& Fields();
};
