// Calculation steps of TaxData_RC383 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_RC383.h"

void TaxData_RC383::Calculate01() {}
