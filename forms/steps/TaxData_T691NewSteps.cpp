// Calculation steps of TaxData_T691New: federal minimum tax (2024 rules:
// all of the capital gains, the exemption, 20.5%, half of most credits).
//
// Inputs set by the calculation: 5 taxable income (line 26000), 6 taxable
// capital gains (line 12700), 7 non-refundable credit amounts (line 33500),
// 8 federal tax on taxable income (line 76), 9 credits against it (lines
// 35000 and 40425).

#include "TaxData_T691New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    using namespace Tax2025;
    // The capital gains count in full: the excluded half comes back.
    const double gains = std::max(0.0, GetAmount(INPUT_6));
    const double adjusted = RoundCents(GetAmount(INPUT_5) + gains * (kMinTaxCapGainsInclusion / kCapitalGainsInclusion - 1.0));
    const double gross = RoundCents(std::max(0.0, adjusted - kMinTaxExemption) * kMinTaxRate);
    const double credit = RoundCents(std::max(0.0, GetAmount(INPUT_7)) * kMinTaxCreditShare * kCreditRate);
    const double minimum = std::max(0.0, RoundCents(gross - credit));
    const double regular = std::max(0.0, RoundCents(GetAmount(INPUT_8) - GetAmount(INPUT_9)));
    SetAmount(ADJUSTED_NET_INCOME, adjusted);
    SetAmount(RESULT, minimum);
    SetAmount(RESULT_2, minimum);
    SetAmount(RESULT_3, regular);
    // No carry-over of earlier years' minimum tax is recorded on the form.
    SetAmount(CARRYOVER, 0.0);
}

void TaxData_T691New::CalculateToLine95()
{
    SetAmount(MIN_TAX_APPLIES, RoundCents(std::max(0.0, GetAmount(RESULT) - GetAmount(RESULT_3))));
}

void TaxData_T691New::CalculateToEnd()
{
    CalculateToLine95();
}
