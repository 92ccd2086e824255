// Calculation steps of TaxData_T2043: the return of fuel charge proceeds
// to farmers tax credit (line 47556).

#include "TaxData_T2043.h"

#include "Amounts.h"

#include <algorithm>

void TaxData_T2043::Calculate01()
{
    const double expenses = std::max(0.0, GetAmount(FARMING_EXPENSES));
    SetAmount(L_47556, Amounts::RoundCents(expenses * std::max(0.0, GetAmount(RATE)) / 1000.0));
}
