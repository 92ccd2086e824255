// Calculation steps of TaxData_T929New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T929New.h"

void TaxData_T929New::Calculate01() {}
