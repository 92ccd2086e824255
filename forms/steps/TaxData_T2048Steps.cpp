// Calculation steps of TaxData_T2048 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T2048.h"

void TaxData_T2048::Calculate01() {}
