// Calculation steps of TaxData_Sch13: EI premiums on self-employment and
// other eligible earnings (lines 31217 and 42120).

#include "TaxData_Sch13.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

void TaxData_Sch13::Update()
{
    // The maximum insurable earnings less those of employment.
    const double room = std::max(0.0, Tax2025::kEiMaxInsurable - std::max(0.0, GetAmount(T4_INSURABLE)));
    const double earnings = std::min(std::max(0.0, GetAmount(SELF_EMPLOYMENT) + GetAmount(OTHER)), room);
    const bool quebec = getMainTaxProvince() == 11;
    SetAmount(RESULT, Amounts::RoundCents(earnings * (quebec ? Tax2025::kEiSelfRateQuebec : Tax2025::kEiSelfRate)));
}
