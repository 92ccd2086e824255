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
        INPUT_1 = 22,
        INPUT_2 = 23,
        INPUT_3 = 24,
        L_68330 = 68330,
        L_68340 = 68340,
        L_68360 = 68360,
        L_40424 = 40424,
        RESULT_1 = 900,
        RESULT_2 = 901,
        RESULT_3 = 902,
    };

    TaxData_T1206New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void CalculateTOSI();
    void CalculateFederal();
};
