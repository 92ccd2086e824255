// Calculation steps of TaxData_T691New: the alternative minimum tax and the
// carry-over of the minimum tax of earlier years.

#include "TaxData_T691New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    using namespace Tax2025;
    const double toFull = kMinTaxCapGainsInclusion / kCapitalGainsInclusion - 1.0;
    // Adjusted taxable income: capital gains in full (and the net capital
    // losses of other years with them), 30% of the gains on gifts of
    // securities and of those the capital gains deduction shelters, the
    // security options deductions and half of the listed deductions back;
    // dividends count as received, without their gross-up.
    const double gains = std::max(0.0, GetAmount(TAXABLE_GAINS));
    const double other = std::max(0.0, GetAmount(TAXABLE_OTHER_DIVIDENDS));
    const double eligible = std::max(0.0, GetAmount(TAXABLE_DIVIDENDS) - other);
    const double grossUp = RoundCents(eligible * kEligibleGrossUpShare) + RoundCents(other * kOtherGrossUpShare);
    const double sheltered = std::max(0.0, GetAmount(GAINS_DEDUCTION));
    const double adjusted = RoundCents(
        GetAmount(TAXABLE_INCOME) + gains * toFull - std::max(0.0, GetAmount(NET_CAPITAL_LOSSES)) * toFull
        - sheltered * ((1.0 - kMinTaxExemptGainsInclusion) * kMinTaxCapGainsInclusion / kCapitalGainsInclusion - 1.0)
        + std::max(0.0, GetAmount(DONATED_GAINS)) * kMinTaxDonatedGainsInclusion + std::max(0.0, GetAmount(SECURITY_OPTIONS))
        + std::max(0.0, GetAmount(HALF_DISALLOWED)) * kMinTaxDisallowedShare + std::max(0.0, GetAmount(L_67820))
        + std::max(0.0, GetAmount(L_6783)) + std::max(0.0, GetAmount(L_6784)) + std::max(0.0, GetAmount(L_6786))
        - grossUp);
    const double gross = RoundCents(std::max(0.0, adjusted - kMinTaxExemption) * kMinTaxRate);
    // The basic minimum tax credit: half of the credit amounts at the lowest
    // rate, and most of the donations credit.
    const double credit = RoundCents(std::max(0.0, GetAmount(CREDIT_AMOUNTS)) * kMinTaxCreditShare * kCreditRate)
        + RoundCents(std::max(0.0, GetAmount(DONATION_CREDIT)) * kMinTaxDonationCreditShare);
    const double minimum = std::max(0.0, RoundCents(gross - credit));
    const double regular = std::max(0.0, RoundCents(GetAmount(TAX_ON_INCOME) - GetAmount(REGULAR_CREDITS)));
    SetAmount(ADJUSTED_NET_INCOME, adjusted);
    SetAmount(MIN_TAX_BEFORE_FOREIGN_CREDIT, minimum);
    SetAmount(REGULAR_TAX, regular);
    // The minimum tax of earlier years reduces the regular tax, not below
    // this year's minimum tax.
    SetAmount(CARRYOVER, RoundCents(std::min(std::max(0.0, GetAmount(CARRY_PRIOR)), std::max(0.0, regular - minimum))));
    SetAmount(RESULT, minimum);
}

void TaxData_T691New::CalculateToLine95()
{
    const double minimum = std::max(0.0, RoundCents(GetAmount(MIN_TAX_BEFORE_FOREIGN_CREDIT) - GetAmount(FOREIGN_CREDIT)));
    SetAmount(RESULT, minimum);
    SetAmount(MIN_TAX_APPLIES, RoundCents(std::max(0.0, minimum - GetAmount(REGULAR_TAX))));
}

void TaxData_T691New::CalculateToEnd()
{
    CalculateToLine95();
    SetAmount(CARRY_NEXT, RoundCents(std::max(0.0, GetAmount(CARRY_PRIOR) - GetAmount(CARRYOVER))
                                     + GetAmount(MIN_TAX_APPLIES)));
}
