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
        POLITICAL_CREDIT = 24,
        LABOUR_CREDIT = 25,
        RESERVED_3 = 26,
        RESERVED_4 = 27,
        LINE_C = 900,
        LINE_D = 901,
        CREDIT = 902,
        REFUND = 903,
        RESEARCH = 28,
        APPRENTICE_SALARIES = 29,
        APPRENTICES = 30,
        MINING = 31,
        CRITICAL = 32,
        T1229_MINING = 33,
        T1229_CRITICAL = 34,
        RECAPTURE = 35,
        CURRENT = 904,
        CARRY_NEXT = 905,
    };

    TaxData_T2038New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Line C: the recapture of credits added to the federal tax (line 40600).
    void CalculateToLineC();
    // Line D: the credits of the year (research 15%, Atlantic property 10%,
    // apprentices 10% up to 2,000 each, mining 15%, critical minerals 30%)
    // with the unused credits of earlier years.
    void CalculateToLineD();
    // The credit claimed (line 41200) within the federal tax (not below the
    // minimum tax when it applies) and the refund (line 45400): 40% of the
    // unused research and property credits of the year.
    void CalculateToEnd(bool minimumTaxApplies);
};
