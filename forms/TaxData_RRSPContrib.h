/*
 * Declares the RRSP wizard record; its ids run from 1, unlike the schedules here, which keep 3 and
 * 4 for SIN and name.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Wizard record 5: RRSP contributions.
class TaxData_RRSPContrib : public CFieldForm
{
public:
    enum Field : int {
        OWN_PRIOR = 1,
        SPOUSAL_PRIOR = 2,
        OWN_CURRENT = 3,
        SPOUSAL_CURRENT = 4,
        RRSP_LIMIT = 5,
        RRSP_UNUSED = 6,
        THRESHOLD = 7,
    };

    TaxData_RRSPContrib();
    static const FieldTable& Fields();
};
