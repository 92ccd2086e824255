// Calculation steps of TaxData_T1170 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1170.h"

void TaxData_T1170::Calculate01() {}
