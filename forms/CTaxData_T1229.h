#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1229: exploration and development expenses.
class CTaxData_T1229 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXPENSES = 20,
        L_22400 = 22400,
        CDE = 21,
        COGPE = 22,
        DEPLETION = 23,
        MINING_BASE = 24,
        CRITICAL_BASE = 25,
        OTHER_DEDUCTIONS = 26,
        SHELTER_PART = 27,
        MINTAX_PART = 28,
        RESULT_MINING = 901,
        RESULT_CRITICAL = 902,
        RESULT_OTHER = 903,
        RESULT_67650 = 904,
        RESULT_67860 = 905,
    };

    CTaxData_T1229();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Line 22400: the exploration expenses in full, 30% of the development
    // expenses, 10% of the oil and gas property expenses and the depletion;
    // the flow-through expenditures for the investment tax credit (T2038),
    // the deductions claimed elsewhere and the supporting amounts of the
    // minimum tax and tax shelters.
    void Calculate01();
};
