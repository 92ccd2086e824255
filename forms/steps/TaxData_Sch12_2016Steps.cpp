// Calculation steps of TaxData_Sch12_2016: home accessibility expenses
// (line 31285), at most 20,000.

#include "TaxData_Sch12_2016.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

void TaxData_Sch12_2016::Calculate01()
{
    SetAmount(L_31285, Amounts::RoundCents(std::max(0.0, std::min(GetAmount(EXPENSES), Tax2025::kHomeAccessibilityMax))));
}
