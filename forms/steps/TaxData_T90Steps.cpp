// Calculation steps of TaxData_T90 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T90.h"

void TaxData_T90::Calculate01() {}
