// Calculation steps of TaxData_T224 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T224.h"

void TaxData_T224::Calculate01() {}
