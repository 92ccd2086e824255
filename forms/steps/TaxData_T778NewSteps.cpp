// Calculation steps of TaxData_T778New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T778New.h"

void TaxData_T778New::Calculate01() {}
