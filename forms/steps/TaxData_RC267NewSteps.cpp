// Calculation steps of TaxData_RC267New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_RC267New.h"

void TaxData_RC267New::Calculate01() {}
