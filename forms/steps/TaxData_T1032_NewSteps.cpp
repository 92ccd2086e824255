// Calculation steps of TaxData_T1032_New: the pension split limits.

#include "TaxData_T1032_New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"
#include "VelkorUtils.h"

#include <algorithm>

// The most that can be split is half the pensioner's eligible pension
// income; the split (field 5344) is the elected amount kept between 0 and
// that limit, the elected amount itself stays as entered.
void TaxData_T1032_New::CalculateMaxSplitInc()
{
    const double eligible = std::max(0.0, GetAmount(ELIGIBLE_PENSION));
    const double maximum = Amounts::RoundCents(eligible * Tax2025::kPensionSplitShare);
    SetAmount(MAX_SPLIT, maximum);
    SetAmount(L_5344, std::clamp(GetAmount(SPLIT_AMOUNT), 0.0, maximum));
}

// The pension that stays with the pensioner and the one the transferee
// reports: the split amount moves from the first to the second.
void TaxData_T1032_New::CalculatePensionInc()
{
    const double split = GetAmount(L_5344);
    SetAmount(PENSIONER_PENSION, std::max(0.0, GetAmount(ELIGIBLE_PENSION) - split));
    SetAmount(TRANSFEREE_PENSION, split + std::max(0.0, GetAmount(TRANSFEREE_OWN_PENSION)));
}

// Step 5: the tax deducted goes with the split income, in the same
// proportion (line P = line O x line G / line C).
void TaxData_T1032_New::CalculateIncomeTax()
{
    const double share = div(GetAmount(L_5344), GetAmount(ELIGIBLE_PENSION), 0.0);
    SetAmount(TAX_TRANSFER, Amounts::RoundCents(std::max(0.0, GetAmount(TAX_DEDUCTED)) * share));
}

void TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment()
{
    CalculateIncomeTax();
}
