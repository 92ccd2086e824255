// Calculation steps of CTaxData_T1223: the clergy residence deduction
// (line 23100).

#include "CTaxData_T1223.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void CTaxData_T1223::Calculate01()
{
    using namespace Tax2025;
    const double provided = RoundCents(std::max(0.0, GetAmount(HOUSING_BENEFIT)));
    const double remuneration = std::max(0.0, GetAmount(REMUNERATION));
    const double rent = std::max(0.0, GetAmount(RENT) + GetAmount(UTILITIES));
    double rented = 0.0;
    // Only a positive rent opens the rented part; utilities alone leave it at zero.
    if (Amounts::IsPositive(GetAmount(RENT))) {
        const double months = std::min(std::max(0.0, GetAmount(MONTHS)), double(kClergyMonthsMax));
        // The base is the larger of the monthly amount for the clamped months and the share of
        // remuneration, so few months still give the share.
        const double base = std::max(kClergyPerMonth * months, remuneration * kClergyRemunerationShare);
        // The rented part is the lowest of the base, rent plus utilities, and remuneration.
        rented = RoundCents(std::min({base, rent, remuneration}));
    }
    SetAmount(PROVIDED_PART, provided);
    SetAmount(RENTED_PART, rented);
    SetAmount(RESULT, RoundCents(provided + rented));
}
