// Calculation steps of TaxData_Sch7: the RRSP deduction (line 20800) within
// the deduction limit, repayments under the HBP and LLP, the PRPP employer
// contributions (line 20810) and the contributions left for next year.

#include "TaxData_Sch7.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_Sch7::Calculate01()
{
    const double contributions = RoundCents(GetAmount(OWN_PRIOR) + GetAmount(SPOUSAL_PRIOR) + GetAmount(OWN_CURRENT)
                                            + GetAmount(SPOUSAL_CURRENT) + GetAmount(PRPP_CURRENT) + GetAmount(PRPP_PRIOR));
    SetAmount(CONTRIBUTIONS, contributions);
    const double planned = GetAmount(PLANNED_CONTRIBUTION);
    const double available = RoundCents(GetAmount(L_24500) + (planned >= 0.0 ? RoundCents(planned) : contributions));
    const double repayments = RoundCents(std::min(available, GetAmount(L_24600) + GetAmount(L_24620)));
    SetAmount(L_24700, repayments);
    const double transfers = GetAmount(L_24640);
    const double deductible = std::max(0.0, available - repayments - transfers);
    const double limit = std::max(0.0, GetAmount(RRSP_LIMIT) - GetAmount(PRPP_EMPLOYER));
    const double deduction = RoundCents(std::min(deductible, limit) + std::max(0.0, transfers));
    SetAmount(L_20800, deduction);
    SetAmount(L_20810, GetAmount(PRPP_EMPLOYER));
    SetAmount(UNUSED_NEXT, RoundCents(std::max(0.0, available - repayments - deduction)));
}
