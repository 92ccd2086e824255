#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 15: FHSA contributions.
class TaxData_Sch15 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AGE = 13,
        UNDEDUCTED = 20,
        CONTRIBUTIONS = 21,
        PARTICIPATION_ROOM = 22,
        L_20805 = 20805,
        // Line 68930: the first FHSA was opened (or a successor holder) this year.
        L_68930 = 68930,
        // The FHSA plan amounts of the agency's records, in their download order.
        FHSA_VARIABLE_B_PRIOR = 30,
        FHSA_TRANSFERS_FROM_RRSP_PRIOR = 31,
        FHSA_DESIGNATED_TRANSFERS_PRIOR = 32,
        FHSA_ANNUAL_LIMIT_PRIOR = 33,
        FHSA_DEDUCTION_PRIOR = 34,
        FHSA_UNUSED_CONTRIBUTIONS = 35,
        FHSA_CARRYFORWARD_CURRENT = 36,
        FHSA_CARRYFORWARD_PRIOR = 37,
        FHSA_VARIABLE_F_PRIOR = 38,
        FHSA_VARIABLE_H_PRIOR = 39,
        FHSA_CONTRIBUTION = 40,
        FHSA_PRIOR_WITHDRAWAL_CALC = 41,
    };

    TaxData_Sch15();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
