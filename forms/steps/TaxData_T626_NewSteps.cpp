// Calculation steps of TaxData_T626_New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T626_New.h"

void TaxData_T626_New::Calculate01() {}
