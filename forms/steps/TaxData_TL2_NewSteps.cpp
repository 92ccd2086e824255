// Calculation steps of TaxData_TL2_New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_TL2_New.h"

void TaxData_TL2_New::Calculate01() {}
