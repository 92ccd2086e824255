// Calculation steps of TaxData_Sch6 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch6.h"

void TaxData_Sch6::Calculate01() {}
