// Calculation steps of TaxData_Sch10: PPIP premiums on self-employment
// income (Schedule 10 Part 2, lines 22300 and 31215 of the return of a
// resident of Quebec).

#include "TaxData_Sch10.h"

#include "federal/PensionPlanCalc.h"

// The self-employment income within the maximum insurable earnings that
// employment leaves, at the self-employed rate; the employee's share of the
// premium is the credit at line 31215 and the rest the deduction at line
// 22300. Only a resident of Quebec pays the premium; for anyone else the
// schedule gives nothing.
void TaxData_Sch10::Calculate01()
{
    PensionPlanCalc::PpipSelf r;
    if (getMainTaxProvince() == 11)
        r = PensionPlanCalc::PpipSelfEmployed(GetAmount(SELF_EMPLOYMENT), GetAmount(EMPLOYMENT_INSURABLE));
    SetAmount(INSURABLE, r.insurable);
    SetAmount(PREMIUM, r.premium);
    SetAmount(L_31215, r.credit);
    SetAmount(L_22300, r.deduction);
}
