#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2017: capital gains reserves.
class TaxData_T2017New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        RESERVE_LAST_YEAR = 20,
        RESERVE_THIS_YEAR = 21,
        L_66843 = 66843,
        L_66844 = 66844,
        L_66850 = 66850,
        L_66883 = 66883,
        L_66905 = 66905,
        RESULT = 900,
        ELIGIBLE_RESERVE = 901,
    };

    TaxData_T2017New();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The reserves of last year brought into income less the reserves
    // claimed this year (each by kind of property; the totals fields when
    // the kinds are not given), and the part on qualified farm or fishing
    // property that the capital gains deduction may shelter.
    void Calculate01();
};
