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
        TAXABLE_CAPITAL_GAINS = 20,
        ABIL = 21,
        OTHER_INCOME = 22,
        DEDUCTIONS = 23,
        OTHER_DEDUCTIONS = 24,
        RESERVED_6 = 25,
        RESERVED_7 = 26,
        RESERVED_8 = 27,
        RESERVED_9 = 28,
        RESERVED_10 = 29,
        RESERVED_11 = 30,
        RESERVED_12 = 31,
        RESERVED_13 = 32,
        RESERVED_14 = 33,
        CAPITAL_LOSS = 34,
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
        FIRST_NAME = 1,
        LAST_NAME = 2,
        ADDRESS = 5,
        PROVINCE = 7,
        POSTCODE = 8,
        PHONE = 9,
        // When not 0 the other deductions (OTHER_DEDUCTIONS) are entered, not taken from the T1.
        CHOICE = 60,
        LOSS_TO_2022 = 61,
        LOSS_TO_2023 = 62,
        LOSS_TO_2024 = 63,
        CAPITAL_TO_2022 = 64,
        CAPITAL_TO_2023 = 65,
        CAPITAL_TO_2024 = 66,
        TOTAL_INCOME = 900,
        TOTAL_DEDUCTIONS = 901,
        NON_CAPITAL_LOSS = 902,
        FARM_LOSS = 903,
        NON_CAPITAL_APPLIED = 904,
        NON_CAPITAL_LEFT = 905,
        NET_CAPITAL_LOSS = 906,
        CAPITAL_APPLIED = 907,
        CAPITAL_LEFT = 908,
    };

    TaxData_T1ANew();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Part 2: the non-capital loss of the year (with its farming and fishing
    // part) and Part 3: the net capital loss; the amounts asked to be
    // carried back to 2022, 2023 and 2024 within them, and what is left.
    void Calculate01();
};
