// Calculation steps of TaxData_T657New: the capital gains deduction of
// line 25400.

#include "TaxData_T657New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T657New::Calculate01()
{
    using namespace Tax2025;
    // Taxable gains on qualified property: the inclusion rate of the gains
    // and reserves, plus the taxable gains the slips report as eligible.
    const double eligible = RoundCents(std::max(0.0, GetAmount(SCH3_ELIGIBLE) + GetAmount(T2017_RESERVE)) * kCapitalGainsInclusion
                                       + std::max(0.0, GetAmount(TAXABLE_GAINS)));
    SetAmount(ELIGIBLE_GAINS, eligible);
    // Annual gains limit: the lesser of the net taxable gains of the year and
    // those on qualified property, less the net capital losses of other
    // years, the business investment losses and the business transfer
    // exemption claimed first.
    const double annual = RoundCents(std::max(0.0, std::min(GetAmount(SCH3_GAINS), eligible) - GetAmount(NET_CAPITAL_LOSSES)
                                                       - GetAmount(ABIL) - GetAmount(T2048_DEDUCTION)));
    SetAmount(ANNUAL_LIMIT, annual);
    // Cumulative gains limit: the annual limits since 1985, less the
    // deductions of earlier years and the cumulative net investment loss.
    const double previous = std::max(0.0, GetAmount(PREVIOUS_CLAIMS));
    const double cumulative = RoundCents(std::max(0.0, GetAmount(CUMULATIVE_LIMIT) + annual - previous
                                                           - std::max(0.0, GetAmount(CNIL))));
    SetAmount(CUMULATIVE_RESULT, cumulative);
    const double unused = RoundCents(std::max(0.0, kLcgeTaxableLimit - previous));
    SetAmount(UNUSED_LIMIT, unused);
    SetAmount(L_25400, std::min({unused, annual, cumulative, eligible}));
}
