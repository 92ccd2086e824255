// Calculation steps of TaxData_T746New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T746New.h"

void TaxData_T746New::Calculate01() {}
