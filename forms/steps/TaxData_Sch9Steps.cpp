// Calculation steps of TaxData_Sch9: Schedule 9, donations and gifts.

#include "TaxData_Sch9.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_Sch9::Calculate01()
{
    using namespace Tax2025;
    // Lines 1 to 5: the eligible charitable donations, with what a couple's
    // optimisation moved in or out; a planned donation replaces them.
    const double planned = GetAmount(PLANNED_DONATION);
    const double l5 = planned >= 0.0 ? RoundCents(planned) : std::max(
        0.0, RoundCents(GetAmount(CURRENT_DONATIONS) + GetAmount(CARRIED_DONATIONS) + GetAmount(SPOUSE_DONATIONS)
                        + GetAmount(OTHER_DONATIONS) + GetAmount(SLIP_DONATIONS) + GetAmount(SLIP_DONATIONS_K)
                        + GetAmount(SHARED_DONATIONS_ADJ)));
    // Lines 6 to 9: the limit (75% of net income plus 25% of the capital
    // gifts, at most net income); a deceased person's gifts are not limited.
    const double net = std::max(0.0, GetAmount(NET_INCOME));
    const double l8 = RoundCents(net * kDonationLimitRate) + RoundCents((GetAmount(L_33700) + GetAmount(L_33900)) * 0.25);
    const double l9 = std::min(net, l8);
    const double l10 = GetFlag(DECEASED) ? l5 : std::min(l5, l9);
    SetAmount(L_34000, RoundCents(l10));
    const double l12 = RoundCents(l10 + GetAmount(L_34200));
    const double l13 = std::min(l12, kDonationLowTier);
    const double l14 = RoundCents(l12 - l13);
    const double l16 = std::max(0.0, l14 - GetAmount(L_34210));
    const double l19 = std::max(0.0, GetAmount(TAXABLE_INCOME) - kDonationTopIncome);
    const double f = std::min(l16, l19);
    const double l20 = RoundCents(f * kDonationTopRate);
    const double l21 = RoundCents((l14 - f) * kDonationHighRate);
    const double l22 = RoundCents(l13 * kDonationLowRate);
    SetAmount(LINE_22, l22);
    SetAmount(L_34900, RoundCents(l20 + l21 + l22));
    SetAmount(CREDIT, GetAmount(L_34900));
    SetAmount(CARRY_AMOUNT, l22);
}
