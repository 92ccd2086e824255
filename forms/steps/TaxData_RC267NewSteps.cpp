// Calculation steps of TaxData_RC267New: contributions to a US retirement
// plan on a temporary assignment.

#include "TaxData_RC267New.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_RC267New::Calculate01()
{
    const double contributions = std::max(0.0, GetAmount(CONTRIBUTIONS));
    SetAmount(DEDUCTION, RoundCents(std::min(contributions, std::max(0.0, GetAmount(LIMIT)))));
    SetAmount(PENSION_ADJUSTMENT, RoundCents(contributions + std::max(0.0, GetAmount(EMPLOYER_CONTRIBUTIONS))));
}
