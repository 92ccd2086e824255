// Calculation steps of TaxData_T2204_New: EI premium overpayment.

#include "TaxData_T2204_New.h"

#include "Amounts.h"
#include "federal/PensionPlanCalc.h"

void TaxData_T2204_New::Calculate01()
{
    // Insurable earnings: box 24, or box 14 of the slips not exempt from EI
    // when the employers left box 24 blank.
    double insurable = GetAmount(INSURABLE_EARNINGS);
    if (!Amounts::IsPresent(insurable))
        insurable = GetAmount(BOX14_NOT_EXEMPT);
    const double paid = Amounts::RoundCents(GetAmount(PREMIUMS_PAID) - GetAmount(PPIP_PAID));
    const bool quebec = GetFlag(QUEBEC);
    const double required = GetFlag(ALL_EXEMPT) ? 0.0 : PensionPlanCalc::EiRequired(insurable, quebec);
    const double overpayment = GetFlag(ALL_EXEMPT) ? Amounts::RoundCents(qMax(0.0, paid))
                                                   : PensionPlanCalc::EiOverpayment(insurable, paid, quebec);
    SetAmount(REQUIRED, required);
    SetAmount(L_45000, overpayment);
    SetAmount(L_31200, Amounts::RoundCents(qMax(0.0, paid - overpayment)));
}

void TaxData_T2204_New::Update()
{
    Calculate01();
}
