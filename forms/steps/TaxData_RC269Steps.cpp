// Calculation steps of TaxData_RC269 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_RC269.h"

void TaxData_RC269::Calculate01() {}
