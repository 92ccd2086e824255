// Calculation steps of TaxData_RC359 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_RC359.h"

void TaxData_RC359::Calculate01() {}
