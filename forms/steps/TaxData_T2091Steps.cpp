// Calculation steps of TaxData_T2091: the principal residence exemption.

#include "TaxData_T2091.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T2091::Calculate01()
{
    const double gain = RoundCents(GetAmount(PROCEEDS) - GetAmount(COST) - GetAmount(OUTLAYS));
    SetAmount(GAIN_BEFORE, gain);
    double exempt = 0.0;
    const int designated = std::max(0, GetInt(YEARS_DESIGNATED));
    if (gain > 0 && designated > 0) {
        // A property sold in the year it was bought was owned one year.
        const int owned = std::max({1, GetInt(YEARS_OWNED), designated});
        const double share = std::min(1.0, double(designated + Tax2025::kPrincipalResidenceBonusYears) / owned);
        exempt = RoundCents(gain * share);
    }
    SetAmount(EXEMPT, exempt);
    // A loss on a home is a loss on personal-use property: nil.
    SetAmount(GAIN, std::max(0.0, RoundCents(gain - exempt)));
    SetInt(FULLY_EXEMPT, gain > 0 && !Amounts::IsPresent(gain - exempt) ? 1 : 0);
}
