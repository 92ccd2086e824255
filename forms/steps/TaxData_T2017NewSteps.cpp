// Calculation steps of TaxData_T2017New: the summary of reserves on
// dispositions of capital property.

#include "TaxData_T2017New.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::IsPresent;
using Amounts::RoundCents;

void TaxData_T2017New::Calculate01()
{
    double last = GetAmount(L_66843) + GetAmount(L_66850);
    if (!IsPresent(GetAmount(L_66843)) && !IsPresent(GetAmount(L_66850)))
        last = GetAmount(RESERVE_LAST_YEAR);
    // This year's reserve falls back the same way, but only when all three lines are absent.
    double current = GetAmount(L_66844) + GetAmount(L_66883) + GetAmount(L_66905);
    if (!IsPresent(GetAmount(L_66844)) && !IsPresent(GetAmount(L_66883)) && !IsPresent(GetAmount(L_66905)))
        current = GetAmount(RESERVE_THIS_YEAR);
    // The result can be negative: a reserve of 500 last year and 800 this year gives -300.
    SetAmount(RESULT, RoundCents(std::max(0.0, last) - std::max(0.0, current)));
    SetAmount(ELIGIBLE_RESERVE, RoundCents(std::max(0.0, GetAmount(L_66843) - GetAmount(L_66844))));
}
