#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1A: request for loss carryback.
class TaxData_T1ANew : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DATE = 11,
        AMOUNT_1 = 20,
        AMOUNT_2 = 21,
        AMOUNT_3 = 22,
        AMOUNT_4 = 23,
        AMOUNT_5 = 24,
        AMOUNT_6 = 25,
        AMOUNT_7 = 26,
        AMOUNT_8 = 27,
        AMOUNT_9 = 28,
        AMOUNT_10 = 29,
        AMOUNT_11 = 30,
        AMOUNT_12 = 31,
        AMOUNT_13 = 32,
        AMOUNT_14 = 33,
        AMOUNT_15 = 34,
        INCOME_EMPLOYMENT = 40,
        INCOME_INVESTMENT = 41,
        INCOME_PARTNERSHIP = 42,
        INCOME_RENTAL = 43,
        INCOME_BUSINESS = 44,
        INCOME_PROFESSIONAL = 45,
        INCOME_COMMISSION = 46,
        INCOME_FARMING = 47,
        INCOME_FISHING = 48,
        LOSS_EMPLOYMENT = 50,
        LOSS_INVESTMENT = 51,
        LOSS_PARTNERSHIP = 52,
        LOSS_RENTAL = 53,
        LOSS_BUSINESS = 54,
        LOSS_PROFESSIONAL = 55,
        LOSS_COMMISSION = 56,
        LOSS_FARMING = 57,
        LOSS_FISHING = 58,
    };

    TaxData_T1ANew();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
