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
        ADDITIONAL_TAX = 900,
        ADDITIONAL_TAX_QUEBEC = 901,
        ADDITIONAL_TAX_OTHER = 902,
        SUBJECT_TO_TAX = 903,
    };

    TaxData_T1172New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The accumulated income payments of the year (the slips' and the others
    // received) less those transferred to an RRSP, SPP or RDSP (at most
    // 50,000), taxed at 20%: result 1 at the rate of the form's province,
    // result 2 at the Quebec rate (12%), result 3 at the general rate.
    void Calculate01();
};
