// Calculation steps of TaxData_Sch8_14 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch8_14.h"

void TaxData_Sch8_14::Calculate01() {}

void TaxData_Sch8_14::mockCPPQPPMonthIfNeeded() {}
