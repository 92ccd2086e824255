// Calculation steps of CTaxData_T2205: amounts from a spousal or common-law
// partner RRSP, RRIF or SPP to include in income.

#include "CTaxData_T2205.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::RoundCents;

// The contributor includes the lesser of the amounts withdrawn (for a RRIF,
// the amounts above the minimum amount) and the spousal contributions made
// in 2023, 2024 and 2025; the annuitant includes the rest of what was
// received. The contributions go first to the RRSP or SPP amounts, then to
// the RRIF amounts above the minimum.
void CTaxData_T2205::Calculate01()
{
    const auto nonNegative = [](double v) { return std::max(0.0, RoundCents(v)); };
    const double rrsp = nonNegative(GetAmount(SLIP_AMOUNTS) + GetAmount(WITHDRAWAL));
    SetAmount(RRSP_TOTAL, rrsp);
    const double received = nonNegative(GetAmount(RRIF_RECEIVED));
    const double excess = nonNegative(received - nonNegative(GetAmount(RRIF_MINIMUM)));
    SetAmount(RRIF_EXCESS, excess);
    const double contributions =
        nonNegative(GetAmount(CONTRIB_2023) + GetAmount(CONTRIB_2024) + GetAmount(CONTRIB_2025));
    SetAmount(CONTRIB_TOTAL, contributions);

    const double rrspToContributor = std::min(rrsp, contributions);
    const double rrifToContributor = std::min(excess, RoundCents(contributions - rrspToContributor));
    const double contributor = RoundCents(rrspToContributor + rrifToContributor);
    SetAmount(RRSP_CONTRIBUTOR, rrspToContributor);
    SetAmount(INCOME_AMOUNT, rrifToContributor);
    SetAmount(CONTRIBUTOR_AMOUNT, contributor);
    SetAmount(ANNUITANT_AMOUNT, RoundCents(rrsp + received - contributor));
}
