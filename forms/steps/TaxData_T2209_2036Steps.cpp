// Calculation steps of TaxData_T2209_2036: the foreign tax credit of one country.

#include "TaxData_T2209_2036.h"

#include "Amounts.h"
#include "TaxConstants2025.h"
#include "VelkorUtils.h"

#include <algorithm>

// Foreign tax on property income above 15 % of that income is not credited;
// the excess is the adjustment (deducted from income instead).
void TaxData_T2209_2036::Adjust15Percent()
{
    const double income = std::max(0.0, GetAmount(FOREIGN_NONBUSINESS_INCOME));
    const double paid = std::max(0.0, GetAmount(FOREIGN_NONBUSINESS_TAX));
    SetAmount(ADJUSTMENT, Amounts::RoundCents(std::max(0.0, paid - income * Tax2025::kForeignPropertyLimit)));
}

// The credit: for non-business income the lesser of the tax paid (less the
// adjustment) and the federal tax in the proportion of that income to the
// form's income; for business income the same against the tax left after
// credits and the non-business credit.
void TaxData_T2209_2036::Calculate01()
{
    const double income = GetAmount(INCOME);
    const double nbIncome = std::max(0.0, GetAmount(FOREIGN_NONBUSINESS_INCOME));
    const double nbPaid = std::max(0.0, GetAmount(FOREIGN_NONBUSINESS_TAX) - GetAmount(ADJUSTMENT));
    // The limit is the tax in the proportion of the foreign income to net
    // income, never more than the whole tax.
    const double share = std::min(1.0, div(nbIncome, income, 0.0));
    const double nbCredit = std::max(0.0, std::min(nbPaid, Amounts::RoundCents(share * GetAmount(TAX))));
    const double bIncome = std::max(0.0, GetAmount(FOREIGN_BUSINESS_INCOME));
    const double bPaid = std::max(0.0, GetAmount(FOREIGN_BUSINESS_TAX));
    const double bLimit = div(bIncome, income, 0.0) * std::max(0.0, GetAmount(TAX_AFTER_CREDITS) - nbCredit);
    const double bCredit = std::max(0.0, std::min(bPaid, bLimit));
    SetAmount(NONBUSINESS_CREDIT, Amounts::RoundCents(nbCredit));
    SetAmount(CREDIT, Amounts::RoundCents(nbCredit + bCredit));
}
