// Calculation steps of TaxData_T5004 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T5004.h"

void TaxData_T5004::Calculate01() {}
