// Calculation steps of TaxData_T936New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T936New.h"

void TaxData_T936New::Calculate01() {}
