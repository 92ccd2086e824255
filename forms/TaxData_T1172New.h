#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1172: additional tax on RESP accumulated income payments.
class TaxData_T1172New : public CFieldForm
{
public:
    enum Field : int {
        FIRST_NAME = 1,
        LAST_NAME = 2,
        SIN = 3,
        ADDRESS = 5,
        PROVINCE = 7,
        AIP = 20,
        CHOICE_1 = 21,
        CHOICE_2 = 22,
        L_68270 = 68270,
        L_68280 = 68280,
        RESULT_1 = 900,
        RESULT_2 = 901,
        RESULT_3 = 902,
    };

    TaxData_T1172New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
