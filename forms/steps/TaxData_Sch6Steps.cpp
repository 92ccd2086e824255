// Calculation steps of TaxData_Sch6: the Canada workers benefit (line 45300)
// and the repayment of advance payments (line 41500).

#include "TaxData_Sch6.h"

#include "Amounts.h"
#include "federal/CwbCalc.h"

void TaxData_Sch6::Calculate01()
{
    // Not eligible: an emigrant, or a full-time student for more than 13
    // weeks without an eligible dependant (student eligibility cleared).
    if (GetFlag(EMIGRANT) || (GetInt(ANSWER_1) == 1 && GetInt(STUDENT_ELIGIBLE) == 0 && GetFlag(U19_NO_DEPENDANT))) {
        SetAmount(CWB, 0.0);
        SetAmount(CWB_DISABILITY, 0.0);
        SetAmount(L_45300, 0.0);
        SetAmount(L_41500, Amounts::RoundCents(GetAmount(ACWB_BASIC) + GetAmount(ACWB_DISABILITY)));
        return;
    }
    CwbCalc::Inputs in;
    in.eligibleSpouse = GetInt(MARITAL_STATUS) < 2 && !GetFlag(CLAIM_SPOUSE_NO);
    in.eligibleDependant = !GetFlag(U19_NO_DEPENDANT) && GetFlag(U19_NO_SPOUSE);
    in.disabled = GetFlag(DISABLED);
    in.spouseDisabled = Amounts::IsPositive(GetAmount(SPOUSE_FURTHER));
    in.spouseClaimsBasic = GetFlag(SPOUSE_CLAIMS_BASIC);
    in.workingIncome = GetAmount(OWN_AMOUNT_1) + GetAmount(SELF_EMPLOYMENT) + GetAmount(OWN_EXEMPT);
    in.adjustedNetIncome = GetAmount(OWN_AMOUNT_2) + GetAmount(OWN_EXEMPT);
    in.spouseWorkingIncome = GetAmount(SPOUSE_WORKING_INCOME) + GetAmount(SPOUSE_SELF_EMPLOYMENT) + GetAmount(SPOUSE_AMOUNT_3);
    in.spouseAdjustedNetIncome = GetAmount(SPOUSE_AMOUNT_2) + GetAmount(SPOUSE_AMOUNT_3);
    in.acwbBasicSelf = GetAmount(ACWB_BASIC);
    in.acwbDisability = GetAmount(ACWB_DISABILITY);
    const CwbCalc::Result r = CwbCalc::Calculate(in);
    SetAmount(CWB, r.basic);
    SetAmount(CWB_DISABILITY, r.supplement);
    SetAmount(L_45300, r.line45300);
    SetAmount(L_41500, r.line41500);
}
