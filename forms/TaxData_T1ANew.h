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
        FIRST_NAME = 1,
        LAST_NAME = 2,
        ADDRESS = 5,
        PROVINCE = 7,
        POSTCODE = 8,
        PHONE = 9,
        // When not 0 the other deductions (AMOUNT_5) are entered, not taken from the T1.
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
    // Roles of the generic amounts the calculation fills from the T1.
    enum Input : int {
        TAXABLE_CAPITAL_GAINS = AMOUNT_1, // line 12700
        ABIL = AMOUNT_2,                  // line 21700
        OTHER_INCOME = AMOUNT_3,          // lines 11300 to 13010 not in the nine kinds
        DEDUCTIONS = AMOUNT_4,            // deductions from net income not netted in the nine kinds
        OTHER_DEDUCTIONS = AMOUNT_5,      // further deductions (from the T1 when CHOICE is 0)
        CAPITAL_LOSS = AMOUNT_15,         // total capital loss of the year (Schedule 3)
    };

    TaxData_T1ANew();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Part 2: the non-capital loss of the year (with its farming and fishing
    // part) and Part 3: the net capital loss; the amounts asked to be
    // carried back to 2022, 2023 and 2024 within them, and what is left.
    void Calculate01();
};
