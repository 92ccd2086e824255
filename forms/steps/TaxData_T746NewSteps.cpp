// Calculation steps of TaxData_T746New: the deduction for a refund of unused
// RRSP, PRPP and SPP contributions.

#include "TaxData_T746New.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T746New::Calculate01()
{
    const double undeducted = RoundCents(std::max(0.0, GetAmount(UNUSED_PRIOR) + GetAmount(CONTRIBUTIONS) - GetAmount(DEDUCTED)));
    SetAmount(UNDEDUCTED, undeducted);
    SetAmount(DEDUCTION, RoundCents(std::min(std::max(0.0, GetAmount(REFUND_AMOUNT)), undeducted)));
}
