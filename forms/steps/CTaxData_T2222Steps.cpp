// Calculation steps of CTaxData_T2222: the northern residents deductions
// of line 25500.

#include "CTaxData_T2222.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

namespace {
// Basic and additional residency amounts for the days of a zone, the days
// in a shared dwelling taking the basic amount only.
double residency(double days, double shared)
{
    using namespace Tax2025;
    days = std::max(0.0, days);
    shared = std::min(std::max(0.0, shared), days);
    return (days - shared) * (kNorthernBasicPerDay + kNorthernAdditionalPerDay) + shared * kNorthernBasicPerDay;
}
}

void CTaxData_T2222::Calculate01()
{
    using namespace Tax2025;
    // Part 1: residency deduction, at most 20% of net income.
    const double northern = residency(GetInt(DAYS), GetAmount(DAYS_3));
    const double intermediate = residency(GetAmount(DAYS_2), GetAmount(DAYS_4)) * kNorthernIntermediateShare;
    const double limit = std::max(0.0, GetAmount(NET_INCOME)) * kNorthernIncomeLimitRate;
    const double l25500Residency = RoundCents(std::min(northern + intermediate, limit));
    SetAmount(RESIDENCY, l25500Residency);

    // Part 2: travel deduction: the taxable travel benefits, within the cost
    // of the trips (the standard amount a trip when it is more), the
    // intermediate zone at half.
    const bool otherIntermediate = GetInt(ZONE) == 1;
    const double benefitsNorthern = std::max(0.0, GetAmount(SLIP_TRAVEL_NORTHERN) + (otherIntermediate ? 0.0 : GetAmount(TRAVEL)));
    const double benefitsIntermediate = std::max(0.0, GetAmount(SLIP_TRAVEL_INTERMEDIATE) + (otherIntermediate ? GetAmount(TRAVEL) : 0.0));
    const int trips = std::min(std::max(0, GetInt(TRIPS)), kNorthernTripsMax);
    const double cost = std::max(std::max(0.0, GetAmount(TRAVEL_COST)), trips * kNorthernTripStandard);
    const double northernTravel = std::min(benefitsNorthern, cost);
    const double intermediateTravel = std::min(benefitsIntermediate, cost - northernTravel) * kNorthernIntermediateShare;
    const double travel = RoundCents(northernTravel + intermediateTravel);
    SetAmount(TRAVEL_DEDUCTION, travel);
    SetAmount(L_25500, RoundCents(l25500Residency + travel));
}
