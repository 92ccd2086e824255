// Calculation steps of TaxData_Sch2 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch2.h"

void TaxData_Sch2::Calculate01() {}
