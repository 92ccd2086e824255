// Calculation steps of TaxData_T776New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T776New.h"

void TaxData_T776New::Calculate01() {}
