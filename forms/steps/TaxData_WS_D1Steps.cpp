// Calculation steps of TaxData_WS_D1 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_WS_D1.h"

void TaxData_WS_D1::Calculate01() {}

void TaxData_WS_D1::CalculateF23500() {}
