// Calculation steps of TaxData_T777New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T777New.h"

void TaxData_T777New::Calculate01() {}
