// Calculation steps of TaxData_Sch15: the FHSA deduction (line 20805),
// within the participation room.

#include "TaxData_Sch15.h"

#include "Amounts.h"

#include <algorithm>

void TaxData_Sch15::Calculate01()
{
    const double available = GetAmount(UNDEDUCTED) + GetAmount(CONTRIBUTIONS);
    SetAmount(L_20805, Amounts::RoundCents(std::max(0.0, std::min(available, GetAmount(PARTICIPATION_ROOM)))));
}
