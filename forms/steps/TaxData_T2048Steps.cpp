// Calculation steps of TaxData_T2048: the capital gains exemption on
// qualifying business transfers (line 25395).

#include "TaxData_T2048.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T2048::Calculate01()
{
    using namespace Tax2025;
    const double allocated = std::min(std::max(0.0, GetAmount(ALLOCATED)), kBusinessTransferExemption);
    const double annual = RoundCents(std::max(0.0, GetAmount(NET_GAINS) - GetAmount(NET_CAPITAL_LOSSES) - GetAmount(ABIL)));
    SetAmount(ANNUAL_LIMIT, annual);
    SetAmount(L_25395, RoundCents(std::min({std::max(0.0, GetAmount(AMOUNT)), allocated * kCapitalGainsInclusion, annual})));
}
