#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2038(IND): investment tax credit.
class TaxData_T2038New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXPENDITURES = 20,
        CARRIED = 21,
        MIN_TAX = 22,
        FED_TAX = 23,
        INPUT_1 = 24,
        INPUT_2 = 25,
        INPUT_3 = 26,
        INPUT_4 = 27,
        LINE_C = 900,
        LINE_D = 901,
        CREDIT = 902,
        REFUND = 903,
    };

    TaxData_T2038New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void CalculateToLineC();
    void CalculateToLineD();
    void CalculateToEnd(bool minimumTaxApplies);
};
