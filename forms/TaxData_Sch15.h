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
        FHSA_VARIABLE_B_PRIOR = 5901,
        FHSA_TRANSFERS_FROM_RRSP_PRIOR = 5902,
        FHSA_DESIGNATED_TRANSFERS_PRIOR = 5903,
        FHSA_ANNUAL_LIMIT_PRIOR = 5904,
        FHSA_DEDUCTION_PRIOR = 5905,
        FHSA_UNUSED_CONTRIBUTIONS = 5906,
        FHSA_CARRYFORWARD_CURRENT = 5907,
        FHSA_CARRYFORWARD_PRIOR = 5908,
        FHSA_VARIABLE_F_PRIOR = 5909,
        FHSA_VARIABLE_H_PRIOR = 5910,
        FHSA_CONTRIBUTION = 5911,
        FHSA_PRIOR_WITHDRAWAL_CALC = 5912,
    };

    TaxData_Sch15();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
