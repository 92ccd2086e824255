// Calculation steps of TaxData_T929New: the disability supports deduction
// (line 21500), at most the earned income.

#include "TaxData_T929New.h"

#include "federal/ScheduleCalc.h"

void TaxData_T929New::Calculate01()
{
    SetAmount(L_21500, ScheduleCalc::DisabilitySupports(GetAmount(EXPENSES), GetAmount(EARNED_INCOME)));
}
