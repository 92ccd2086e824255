// Calculation steps of TaxData_Sch5 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch5.h"

void TaxData_Sch5::Calculate01() {}
