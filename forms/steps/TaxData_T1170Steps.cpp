// Calculation steps of TaxData_T1170: capital gains on gifts of certain
// capital property.

#include "TaxData_T1170.h"

#include "Amounts.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T1170::Calculate01()
{
    struct Kind { int proceeds, cost, outlays, eligible, taxable, shownProceeds; };
    const Kind kinds[3] = {{PROCEEDS_1, COST_1, OUTLAYS_1, ELIGIBLE_1, LISTED_TAXABLE_GAIN, LISTED_PROCEEDS},
                           {PROCEEDS_2, COST_2, OUTLAYS_2, ELIGIBLE_2, ECO_LAND_TAXABLE_GAIN, ECO_LAND_PROCEEDS},
                           {PROCEEDS_3, COST_3, OUTLAYS_3, ELIGIBLE_3, OTHER_TAXABLE_GAIN, OTHER_PROCEEDS}};
    double totalGain = 0.0, totalExempt = 0.0;
    for (const Kind& k : kinds) {
        const double proceeds = std::max(0.0, GetAmount(k.proceeds));
        const double gain = RoundCents(proceeds - GetAmount(k.cost) - GetAmount(k.outlays));
        double exempt = 0.0;
        if (gain > 0 && proceeds > 0) {
            // With an advantage the eligible amount is below the proceeds and
            // only that share of the gain goes untaxed.
            const double share = std::min(1.0, std::max(0.0, GetAmount(k.eligible)) / proceeds);
            exempt = RoundCents(gain * share);
        }
        SetAmount(k.taxable, RoundCents(gain - exempt));
        SetAmount(k.shownProceeds, RoundCents(proceeds));
        totalGain += gain;
        totalExempt += exempt;
    }
    SetAmount(TOTAL_GIFT_GAINS, RoundCents(totalGain));
    SetAmount(GAINS_NOT_TAXED, RoundCents(totalExempt));
    SetAmount(L_67890, RoundCents(totalExempt));
}
