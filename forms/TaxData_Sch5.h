#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 5: spouse, eligible dependant and caregiver amounts.
class TaxData_Sch5 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        SPOUSE_CLAIM = 20,
        ELIGIBLE_DEP_CLAIM = 22,
        TOP_CHECKBOX = 23,
        F_55295 = 55295,
        DEPENDANTS = 21,
        L_30300 = 30300,
        L_30400 = 30400,
        L_30425 = 30425,
        L_30450 = 30450,
        L_30500 = 30500,
        NET_INCOME = 800,
        SPOUSE_NET_INCOME = 801,
        DEP_NAME = 1, // column of depRows
        DEP_RELATION = 2, // column of depRows
        DEP_BIRTH_DATE = 3, // column of depRows
        DEP_NET_INCOME = 4, // column of depRows
        DEP_INFIRM = 5, // column of depRows
        DEP_AMOUNT = 6, // column of depRows
        MARITAL_CHANGE_DATE = 24,
        HAS_SPOUSE = 26,
        CAN_CLAIM = 27,
        SPOUSE_INFIRM = 25,
    };

    TaxData_Sch5();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
