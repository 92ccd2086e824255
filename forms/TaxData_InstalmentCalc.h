/*
 * Declares the instalment worksheet form, with its field ids and a Calculate step that takes two
 * CTaxData_Form pointers.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// A forward declaration is enough because Calculate takes only pointers to this type.
class CTaxData_Form;

// Instalment calculation worksheet.
class TaxData_InstalmentCalc : public CFieldForm
{
public:
    // FULL_NAME and SIN use 4 and 3, as in the other forms here.
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        PROV_1 = 20,
        PROV_2 = 21,
        NET_TAX_OWING_2024 = 22,
        NET_TAX_OWING_2023 = 23,
        INSTALMENT_1 = 900,
        INSTALMENT_2 = 901,
        INSTALMENT_3 = 902,
        INSTALMENT_4 = 903,
    };

    TaxData_InstalmentCalc();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate(CTaxData_Form* t1, CTaxData_Form* returnInfo);
};
