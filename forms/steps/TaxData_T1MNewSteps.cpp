// Calculation steps of TaxData_T1MNew that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1MNew.h"

void TaxData_T1MNew::Calculate01() {}
