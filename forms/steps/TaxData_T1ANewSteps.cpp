// Calculation steps of TaxData_T1ANew that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1ANew.h"

void TaxData_T1ANew::Calculate01() {}
