// Calculation steps of TaxData_T225 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T225.h"

void TaxData_T225::Calculate01() {}
