// Calculation steps of TaxData_T1212New: deferred security options benefits.

#include "TaxData_T1212New.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T1212New::Calculate01()
{
    const double available = std::max(0.0, GetAmount(DEFERRED_BALANCE) + GetAmount(DEFERRED_THIS_YEAR));
    const double disposed = Amounts::IsPresent(GetAmount(L_65210)) ? GetAmount(L_65210) : GetAmount(DISPOSED);
    // Example: with 1,000 available and 1,500 disposed, 1,000 is included and the end balance is
    // 0.
    const double included = RoundCents(std::min(available, std::max(0.0, disposed)));
    SetAmount(L_67910, included);
    SetAmount(BALANCE_END, RoundCents(available - included));
}
