// Calculation steps of TaxData_T2091 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T2091.h"

void TaxData_T2091::Calculate01() {}
