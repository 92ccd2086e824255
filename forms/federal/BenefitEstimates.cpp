/*
 * Gives rough yearly benefit estimates from a few inputs and the fixed constants. Each result is
 * clamped at zero.
 */
#include "BenefitEstimates.h"

#include "TaxConstants2025.h"

#include <algorithm>

using namespace Tax2025;

double EstimateGSTHSTCredit(double ownIncome, bool couple, double spouseIncome, bool singleParent, int children)
{
    // Rate on own income above the floor, capped at the maximum. It is used only when the person
    // is not in a couple and no children are counted.
    const double incomeSupplement =
        std::min(kGstSupplementMax, std::max(0.0, (ownIncome - kGstSupplementFloor) * kGstSupplementRate));
    double base = 0.0;
    double supplement = 0.0;
    // A couple gets no supplement. A single parent gets the couple base, and with at least one
    // child also the full supplement.
    if (couple) {
        base = kGstBaseCouple + kGstPerChild * children;
    } else if (singleParent) {
        const int m = std::max(children, 0);
        base = kGstBaseCouple + kGstPerChild * m;
        supplement = m > 0 ? kGstSupplementMax : incomeSupplement;
    } else {
        base = kGstBaseAdult;
        supplement = children > 0 ? kGstSupplementMax : incomeSupplement;
    }
    // The reduction uses combined income above the threshold. The final max keeps a large
    // reduction from making the credit negative.
    const double reduction = kGstReductionRate * std::max(0.0, ownIncome + spouseIncome - kGstReductionThreshold);
    return std::max(0.0, base + supplement - reduction);
}

double EstimateChildBenefit(int /*province*/, int a, int b, int c, double income)
{
    if (a + b <= 0)
        return 0.0;
    // Index into the rate tables by number of children. For example, 1 child gives 0 and 6
    // children give min(6, 4) - 1 = 3.
    const int k = std::min(a + b, 4) - 1;
    double reduction = 0.0;
    // Above the second threshold, the reduction is the table base plus the second rate on the
    // excess. Between the two thresholds, only the first rate applies, from the first threshold.
    if (income > kCcbThreshold2)
        reduction = kCcbBase[k] + (income - kCcbThreshold2) * kCcbSecondRate[k];
    else if (income > kCcbThreshold1)
        reduction = (income - kCcbThreshold1) * kCcbFirstRate[k];
    const double benefit = std::max(0.0, kCcbUnder6 * a + kCcb6To17 * b - reduction);
    if (c <= 0)
        return benefit;
    const double r = c == 1 ? kCdbRateOne : kCdbRateMore;
    // The disability part is phased out on its own, against income above the second threshold. It
    // uses one rate for one child and another rate for more, and cannot go below zero.
    return benefit + std::max(0.0, kCdbAmount * c - std::max(0.0, income - kCcbThreshold2) * r);
}
