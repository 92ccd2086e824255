// Calculation steps of TaxData_RC269: contributions to a foreign pension
// plan or social security arrangement (plans outside the United States).

#include "TaxData_RC269.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_RC269::Calculate01()
{
    const double pension = RoundCents(std::min(std::max(0.0, GetAmount(CONTRIBUTIONS)),
                                               std::max(0.0, GetAmount(COMPENSATION)) * Tax2025::kForeignPlanEarnedRate));
    const double deduction = RoundCents(pension + std::max(0.0, GetAmount(SOCIAL_SECURITY)));
    SetAmount(DEDUCTION, deduction);
    SetAmount(PENSION_ADJUSTMENT, pension);
    SetAmount(DEDUCTION_IN_20700, RoundCents(std::min(std::max(0.0, GetAmount(IN_BOX_20)), deduction)));
}
