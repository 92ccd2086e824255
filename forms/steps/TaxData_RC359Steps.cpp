// Calculation steps of TaxData_RC359: the tax on excess FHSA amounts.

#include "TaxData_RC359.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

void TaxData_RC359::Calculate01()
{
    const int months = std::min(std::max(0, GetInt(MONTHS)), 12);
    SetAmount(TAX, Amounts::RoundCents(std::max(0.0, GetAmount(EXCESS)) * Tax2025::kFhsaExcessMonthlyRate * months));
}
