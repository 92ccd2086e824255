// Calculation steps of TaxData_T90 that the federal computations fill in.
// The calculation fills the exempt amounts from the slips; the form totals them.

#include "TaxData_T90.h"

#include "Amounts.h"

void TaxData_T90::Calculate01()
{
    SetAmount(TOTAL, Amounts::RoundCents(GetAmount(EMPLOYMENT) + GetAmount(OTHER)));
}
