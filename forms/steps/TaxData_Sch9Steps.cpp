// Calculation steps of TaxData_Sch9 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch9.h"

void TaxData_Sch9::Calculate01() {}
