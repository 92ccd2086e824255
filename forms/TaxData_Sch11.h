#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 11: tuition amounts and the Canada training credit.
class TaxData_Sch11 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        TUITION_CARRY = 20,
        PART_TIME_MONTHS = 21,
        FULL_TIME_MONTHS = 22,
        TRAINING_ALLOWED = 23,
        CTC_LIMIT = 24,
        L_32000 = 32000,
        L_32001 = 32001,
        L_32005 = 32005,
        L_32010 = 32010,
        L_32020 = 32020,
        L_32300 = 32300,
        L_32700 = 32700,
        L_45350 = 45350,
        TUITION_CARRY_NEXT = 25,
        PART_TIME_OWN = 26,
        FULL_TIME_OWN = 27,
        INCOME_FIELD = 28,
        CREDITS_BEFORE = 29,
        TAX_AMOUNT = 30,
    };

    TaxData_Sch11();
    static const FieldTable& Fields();

    // Total eligible tuition fees of the year.
    double getF59140() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
