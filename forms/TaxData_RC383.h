#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC383: tax-exempt earned income and contributions for a pooled registered
// pension plan (PRPP), for individuals with income exempt under the Indian
// Act. The calculation fills the exempt income and the two exempt
// contribution amounts (fields 58750 and 58810) from the slips.
class TaxData_RC383 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        EXEMPT_INCOME = 20,
        EXEMPT_CONTRIB_1 = 21,
        EXEMPT_CONTRIB_2 = 22,
        ELECTION_DATE = 23,
        RESULT = 900,
        TOTAL_CONTRIB = 901,
        EXCESS = 902,
    };

    TaxData_RC383();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
