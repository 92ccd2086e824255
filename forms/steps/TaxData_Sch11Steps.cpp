// Calculation steps of TaxData_Sch11 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch11.h"

void TaxData_Sch11::Calculate01() {}
