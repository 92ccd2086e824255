// Calculation steps of TaxData_Sch7 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch7.h"

void TaxData_Sch7::Calculate01() {}
