// Calculation steps of TaxData_TL2_New: meals and lodging expenses of
// transport employees.

#include "TaxData_TL2_New.h"

#include "Amounts.h"

#include <algorithm>

void TaxData_TL2_New::Calculate01()
{
    SetAmount(RESULT, Amounts::RoundCents(std::max(0.0, GetAmount(MEALS) + GetAmount(LODGING))));
}
