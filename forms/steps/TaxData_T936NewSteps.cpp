// Calculation steps of TaxData_T936New: the cumulative net investment loss
// (CNIL) that limits the capital gains deduction.

#include "TaxData_T936New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T936New::Calculate01()
{
    using Tax2025::kCapitalGainsInclusion;
    // Part 1: investment expenses claimed in 2025 (line 22400 counts at half).
    const double expenses = RoundCents(GetAmount(CARRYING_CHARGES) + GetAmount(RENTAL_LOSS) + GetAmount(PARTNERSHIP_LOSS)
                                       + GetAmount(NEGATIVE_INTEREST) + GetAmount(HALF_22400) + GetAmount(L_68080));
    // Part 2: investment income, with the taxable capital gains that are not
    // on qualified property (those the capital gains deduction may shelter).
    const double eligibleGains = (GetAmount(SCH3_QSBC) + GetAmount(SCH3_QFFP)
                                  + std::min(std::max(0.0, GetAmount(T3_BOX30)), std::max(0.0, GetAmount(SCH3_SLIPS))))
        * kCapitalGainsInclusion;
    const double gains = std::max(0.0, GetAmount(SCH3_TAXABLE) - std::max(0.0, eligibleGains));
    const double income = RoundCents(GetAmount(INVESTMENT_INCOME) + GetAmount(RENTAL_INCOME) + GetAmount(PARTNERSHIP_INCOME)
                                     + GetAmount(L_68100) + GetAmount(L_68110) + gains);
    SetAmount(EXPENSES, expenses);
    SetAmount(INCOME, income);
    // Part 3: the losses of the years since 1988 less their income.
    SetAmount(CNIL, RoundCents(std::max(0.0, GetAmount(CNIL_PRIOR) + expenses - income)));
}
