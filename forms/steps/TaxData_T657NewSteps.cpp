// Calculation steps of TaxData_T657New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T657New.h"

void TaxData_T657New::Calculate01() {}
