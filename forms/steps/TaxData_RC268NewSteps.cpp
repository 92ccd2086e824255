// Calculation steps of TaxData_RC268New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_RC268New.h"

void TaxData_RC268New::Calculate01() {}
