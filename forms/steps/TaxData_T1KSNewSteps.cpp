// Calculation steps of TaxData_T1KSNew that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1KSNew.h"

void TaxData_T1KSNew::Calculate01() {}
