/*
 * Declares the T1032 pension-split form class: its field ids, the shared field table, the reader
 * of field 5344 and four calculation-step methods.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1032: joint election to split pension income.
class TaxData_T1032_New : public CFieldForm
{
public:
    // The values are field ids used by the table and by the Get calls, not positions, and need not
    // run in order.
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        SPOUSE_SIN = 12,
        ADDRESS = 5,
        ROLE = 20,
        FLAG = 21,
        SPLIT_AMOUNT = 22,
        ELIGIBLE_PENSION = 23,
        VETERANS_BENEFIT = 24,
        ELIGIBLE_2 = 25,
        TAX_DEDUCTED = 26,
        PENSIONER_TAX = 27,
        TRANSFEREE_TAX = 28,
        TRANSFEREE_PENSION = 29,
        TAX_TRANSFER = 30,
        MAX_SPLIT = 31,
        L_5344 = 5344,
        L_68026 = 68026,
        L_68040 = 68040,
        L_68050 = 68050,
        FURTHER_AMOUNT = 32,
        // An alias, not a field of its own: it names id 22, so reading AMOUNT reads the split
        // amount. The table has no separate entry for it.
        AMOUNT = SPLIT_AMOUNT,
        PENSIONER_PENSION = 33,
        PENSIONER_FIRST_NAME = 40,
        PENSIONER_LAST_NAME = 41,
        PENSIONER_SIN = 42,
        PENSIONER_AGE = 43,
        PENSIONER_ADDRESS = 44,
        PENSIONER_FURTHER = 45,
        TRANSFEREE_FIRST_NAME = 46,
        TRANSFEREE_LAST_NAME = 47,
        TRANSFEREE_SIN = 48,
        TRANSFEREE_AGE = 49,
        TRANSFEREE_ADDRESS = 50,
        TRANSFEREE_FURTHER = 51,
        TRANSFEREE_OWN_PENSION = 52,
    };

    TaxData_T1032_New();
    static const FieldTable& Fields();

    double getF5344() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void CalculateMaxSplitInc();
    void CalculatePensionInc();
    void CalculateIncomeTax();
    void CalculateIncomeTaxAfterAdjustment();
};
