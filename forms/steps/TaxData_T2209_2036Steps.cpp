// Calculation steps of TaxData_T2209_2036: the federal foreign tax credit of
// one country (non-business and business income).

#include "TaxData_T2209_2036.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

namespace {
// The share of the income: foreign income over the income for the credit, at most 1.
double share(double foreign, double income)
{
    return income > 0.0 && foreign > 0.0 ? std::min(1.0, foreign / income) : 0.0;
}
}

// Non-business tax on property income beyond 15% of that income is not
// creditable; it is deductible instead (the adjustment).
void TaxData_T2209_2036::Adjust15Percent()
{
    const double limit = RoundCents(std::max(0.0, GetAmount(FOREIGN_NONBUSINESS_INCOME)) * Tax2025::kForeignPropertyLimit);
    SetAmount(ADJUSTMENT, RoundCents(std::max(0.0, GetAmount(FOREIGN_NONBUSINESS_TAX) - limit)));
}

void TaxData_T2209_2036::Calculate01()
{
    const double income = GetAmount(INCOME);
    const double nonBusinessTax = std::max(0.0, GetAmount(FOREIGN_NONBUSINESS_TAX) - GetAmount(ADJUSTMENT));
    const double nonBusiness = std::min(nonBusinessTax, RoundCents(share(GetAmount(FOREIGN_NONBUSINESS_INCOME), income)
                                                                   * GetAmount(TAX_AFTER_CREDITS)));
    const double business = std::min(std::max(0.0, GetAmount(FOREIGN_BUSINESS_TAX)),
                                     RoundCents(share(GetAmount(FOREIGN_BUSINESS_INCOME), income) * GetAmount(TAX)));
    SetAmount(CREDIT, RoundCents(nonBusiness + business));
}
