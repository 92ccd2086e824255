// Calculation steps of TaxData_RC383: PRPP contributions made out of income
// exempt under the Indian Act.

#include "TaxData_RC383.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::RoundCents;

// The exempt contributions (fields 58750 and 58810) count as exempt only up
// to the tax-exempt earned income of the year (check); the part above it is
// shown so that it can be corrected (the return checks compare the total
// with the exempt income of form T90).
void TaxData_RC383::Calculate01()
{
    const double total = RoundCents(std::max(0.0, GetAmount(EXEMPT_CONTRIB_1)) + std::max(0.0, GetAmount(EXEMPT_CONTRIB_2)));
    const double income = std::max(0.0, GetAmount(EXEMPT_INCOME));
    const double within = std::min(total, income);
    SetAmount(TOTAL_CONTRIB, total);
    SetAmount(RESULT, within);
    SetAmount(EXCESS, RoundCents(total - within));
}
