// Calculation steps of TaxData_T224 (Schedule ON479-A).

#include "TaxData_T224.h"

#include "Amounts.h"
#include "provincial/ProvTaxCalc2025.h"

void TaxData_T224::Calculate01()
{
    const double rate = ProvTax2025::OntarioCareRate(GetAmount(FAMILY_INCOME));
    const double deduction = Amounts::PositiveOrZero(GetAmount(CHILD_CARE_DEDUCTION));
    // RATE keeps the rate as a percentage while the credit uses the fraction: a rate of 0.26 is
    // stored as 26, and a 4,000 deduction earns 1,040.
    SetAmount(RATE, Amounts::RoundCents(rate * 100.0));
    SetAmount(CARE_CREDIT, !Amounts::IsPositive(deduction) ? 0.0 : Amounts::RoundCents(rate * deduction));
}
