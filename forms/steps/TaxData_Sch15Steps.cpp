// Calculation steps of TaxData_Sch15 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch15.h"

void TaxData_Sch15::Calculate01() {}
