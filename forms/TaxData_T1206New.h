#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1206: tax on split income.
class TaxData_T1206New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        SPLIT_INCOME = 20,
        NET_INCOME = 21,
        TOTAL_INCOME = 22,
        TAXABLE_INCOME = 23,
        RESERVED_3 = 24,
        L_68330 = 68330,
        L_68340 = 68340,
        L_68360 = 68360,
        L_40424 = 40424,
        TAXED_SPLIT_INCOME = 900,
        NET_INCOME_WITHOUT_SPLIT = 901,
        TAX_ON_SPLIT_INCOME = 902,
    };

    TaxData_T1206New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void CalculateTOSI();
    void CalculateFederal();
};
