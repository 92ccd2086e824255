// Calculation steps of TaxData_T1206New: tax on split income.

#include "TaxData_T1206New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

// Results: 1 the split income, 2 the net income without it, 3 the federal
// tax on split income (line 40424, at the top rate).
void TaxData_T1206New::CalculateTOSI()
{
    const double split = Amounts::RoundCents(std::max(0.0, GetAmount(SPLIT_INCOME)));
    SetAmount(TAXED_SPLIT_INCOME, split);
    SetAmount(NET_INCOME_WITHOUT_SPLIT, Amounts::RoundCents(GetAmount(NET_INCOME) - split));
    SetAmount(TAX_ON_SPLIT_INCOME, Amounts::RoundCents(split * Tax2025::kTosiRate));
}

void TaxData_T1206New::CalculateFederal()
{
    CalculateTOSI();
    SetAmount(L_40424, GetAmount(TAX_ON_SPLIT_INCOME));
}
