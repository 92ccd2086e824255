// Calculation steps of TaxData_T2017New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T2017New.h"

void TaxData_T2017New::Calculate01() {}
