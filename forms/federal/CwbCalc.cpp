/*
 * Works out the Canada workers benefit from the Inputs struct in one pass. It clamps incomes,
 * builds family working income and adjusted family net income, then the basic amount and the
 * disability supplement. Their sum is line45300, and line41500 is the advance payments, limited to
 * the entitlement. Spouse figures count only when eligibleSpouse is set.
 */
#include "CwbCalc.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using namespace Tax2025;

CwbCalc::Result CwbCalc::Calculate(const Inputs& in)
{
    Result r;
    // Either an eligible spouse or an eligible dependant selects the family maximum and
    // thresholds.
    const bool family = in.eligibleSpouse || in.eligibleDependant;
    const double w1 = std::max(0.0, in.workingIncome);
    const double w2 = in.eligibleSpouse ? std::max(0.0, in.spouseWorkingIncome) : 0.0;
    const double n1 = std::max(0.0, in.adjustedNetIncome);
    const double n2 = in.eligibleSpouse ? std::max(0.0, in.spouseAdjustedNetIncome) : 0.0;
    r.familyWorkingIncome = Amounts::RoundCents(w1 + w2);

    // Line 14: the secondary earner's exemption.
    double exemption = 0.0;
    if (in.eligibleSpouse)
        exemption = std::min(kCwbSecondaryExemption, w1 < w2 ? std::min(w1, n1) : std::min(w2, n2));
    r.adjustedFamilyNetIncome = Amounts::NonNegative(n1 + n2 - exemption);

    // Step 2: the basic amount of a family is claimed by one spouse only.
    const bool leftToSpouse = in.eligibleSpouse && in.spouseClaimsBasic;
    // When the eligible spouse claims the basic amount, basic stays 0 here. Exceeds needs income
    // at least 0.009 above the floor, so income equal to the floor gives nothing.
    if (!leftToSpouse && Amounts::Exceeds(r.familyWorkingIncome, kCwbWorkingFloor)) {
        const double l20 = Amounts::Percent(r.familyWorkingIncome - kCwbWorkingFloor, kCwbRate);
        const double l22 = std::min(l20, family ? kCwbMaxFamily : kCwbMaxSingle);
        const double l27 = Amounts::Percent(
            std::max(0.0, r.adjustedFamilyNetIncome - (family ? kCwbThresholdFamily : kCwbThresholdSingle)),
            kCwbReductionRate);
        r.basic = Amounts::NonNegative(l22 - l27);
    }
    // Step 3
    if (in.disabled && Amounts::Exceeds(w1, kCwbDisabilityFloor)) {
        const double l34 = std::min(kCwbDisabilityMax, Amounts::Percent(w1 - kCwbDisabilityFloor, kCwbRate));
        // When both spouses are disabled, the reduction rate on this supplement is halved.
        const double rate = (in.eligibleSpouse && in.spouseDisabled) ? kCwbReductionRate / 2 : kCwbReductionRate;
        const double l39 = Amounts::Percent(
            std::max(0.0, r.adjustedFamilyNetIncome
                              - (family ? kCwbDisabilityThresholdFamily : kCwbDisabilityThresholdSingle)),
            rate);
        r.supplement = Amounts::NonNegative(l34 - l39);
    }
    r.line45300 = Amounts::RoundCents(r.basic + r.supplement);
    // Step 4
    const double l43 = std::max(r.basic, r.line45300);
    const double l48 = in.acwbBasicSelf + in.acwbBasicSpouse + in.acwbDisability;
    r.line41500 = Amounts::NonNegative(std::min(l43, l48));
    return r;
}
