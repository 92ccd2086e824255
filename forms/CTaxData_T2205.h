#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2205: amounts from a spousal or common-law partner RRSP, RRIF or SPP to
// include in income. The form belongs to the annuitant's return (the person
// who received the amounts); the spouse is the contributor.
class CTaxData_T2205 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        TAX_YEAR = 10,
        SPOUSE_SIN = 12,
        // Amounts from a spousal RRSP or SPP: those of the T4RSP slips marked
        // spousal (filled by the calculation) and others entered here.
        WITHDRAWAL = 20,
        SLIP_AMOUNTS = 24,
        // Amounts from a spousal RRIF and the minimum amount of the year.
        RRIF_RECEIVED = 25,
        RRIF_MINIMUM = 26,
        CONTRIB_2023 = 21,
        CONTRIB_2024 = 22,
        CONTRIB_2025 = 23,
        // Results. The contributor's amount is the whole attributed amount;
        // the income amount is its RRIF part (pension income at 65 or older).
        CONTRIBUTOR_AMOUNT = 900,
        ANNUITANT_AMOUNT = 901,
        CONTRIB_TOTAL = 902,
        SPOUSE_NAME = 13,
        INCOME_AMOUNT = 903,
        RRSP_TOTAL = 904,
        RRSP_CONTRIBUTOR = 905,
        RRIF_EXCESS = 906,
    };

    CTaxData_T2205();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
