// Calculation steps of TaxData_RC268New: contributions to a US retirement
// plan by a cross-border commuter.

#include "TaxData_RC268New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_RC268New::Calculate01()
{
    const double contributions = std::max(0.0, GetAmount(CONTRIBUTIONS));
    const double limit = std::min(std::max(0.0, GetAmount(US_INCOME)) * Tax2025::kForeignPlanEarnedRate,
                                  std::max(0.0, GetAmount(SCH7_ROOM)));
    SetAmount(DEDUCTION, RoundCents(std::min(contributions, limit)));
    SetAmount(PENSION_ADJUSTMENT, RoundCents(contributions + std::max(0.0, GetAmount(EMPLOYER_CONTRIBUTIONS))));
}
