// Calculation steps of TaxData_RC381 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_RC381.h"

void TaxData_RC381::Calculate01() {}

void TaxData_RC381::mockCPPQPPMonthIfNeeded() {}
