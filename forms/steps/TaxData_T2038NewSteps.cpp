// Calculation steps of TaxData_T2038New: the investment tax credit of an
// individual.

#include "TaxData_T2038New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

namespace {
double positive(const CFieldForm* f, int id) { return std::max(0.0, f->GetAmount(id)); }

// The research and property credits of the year, the part of which is refundable.
double refundableKinds(const CFieldForm* f)
{
    using namespace Tax2025;
    return RoundCents(positive(f, TaxData_T2038New::RESEARCH) * kItcResearchRate
                      + positive(f, TaxData_T2038New::EXPENDITURES) * kItcAtlanticRate);
}
}

void TaxData_T2038New::CalculateToLineC()
{
    SetAmount(LINE_C, RoundCents(positive(this, RECAPTURE)));
}

void TaxData_T2038New::CalculateToLineD()
{
    using namespace Tax2025;
    const double apprentices = std::min(positive(this, APPRENTICE_SALARIES) * kItcApprenticeRate,
                                        std::max(0, GetInt(APPRENTICES)) * kItcApprenticeMax);
    const double current = RoundCents(refundableKinds(this) + apprentices
                                      + (positive(this, MINING) + positive(this, T1229_MINING)) * kItcMiningRate
                                      + (positive(this, CRITICAL) + positive(this, T1229_CRITICAL)) * kItcCriticalMineralRate);
    SetAmount(CURRENT, current);
    SetAmount(LINE_D, RoundCents(current + positive(this, CARRIED)));
}

void TaxData_T2038New::CalculateToEnd(bool minimumTaxApplies)
{
    const double floor = minimumTaxApplies ? positive(this, MIN_TAX) : 0.0;
    const double limit = std::max(0.0, GetAmount(FED_TAX) - GetAmount(POLITICAL_CREDIT) - GetAmount(LABOUR_CREDIT) - floor);
    const double credit = RoundCents(std::min(GetAmount(LINE_D), limit));
    SetAmount(CREDIT, credit);
    // The unused credits of earlier years are used first; 40% of what is
    // left of the year's research and property credits is refunded.
    const double usedCurrent = std::max(0.0, credit - positive(this, CARRIED));
    const double unusedCurrent = std::max(0.0, GetAmount(CURRENT) - usedCurrent);
    const double refund = RoundCents(std::min(unusedCurrent, refundableKinds(this)) * Tax2025::kItcRefundableShare);
    SetAmount(REFUND, refund);
    SetAmount(CARRY_NEXT, RoundCents(std::max(0.0, GetAmount(LINE_D) - credit - refund)));
}
