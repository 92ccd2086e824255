// Calculation steps of TaxData_T183New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T183New.h"

void TaxData_T183New::Calculate01() {}
