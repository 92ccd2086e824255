#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 2: amounts transferred from the spouse or common-law partner.
class TaxData_Sch2 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        SPOUSE_65 = 20,
        SPOUSE_18 = 21,
        CAN_CLAIM = 22,
        OVERRIDE = 23,
        SPOUSE_TAX = 24,
        SPOUSE_TAX_2 = 25,
        L_35100 = 35100,
        L_35200 = 35200,
        L_35300 = 35300,
        L_35400 = 35400,
        L_35500 = 35500,
        L_36000 = 36000,
        L_36100 = 36100,
        L_36200 = 36200,
        L_32600 = 32600,
        TRANSFER_5 = 26,
        TRANSFER_6 = 27,
        SPOUSE_AGE_AMOUNT = 31,
        DAYS_IN_YEAR = 28,
        RESIDENT_DAYS = 29,
    };

    TaxData_Sch2();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
