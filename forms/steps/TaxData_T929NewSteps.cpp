// Calculation steps of TaxData_T929New: the disability supports deduction
// (line 21500), at most the earned income.

#include "TaxData_T929New.h"

#include "Amounts.h"

#include <algorithm>

void TaxData_T929New::Calculate01()
{
    SetAmount(L_21500, Amounts::RoundCents(std::max(0.0, std::min(GetAmount(EXPENSES), GetAmount(EARNED_INCOME)))));
}
