// Calculation steps of TaxData_Sch10 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch10.h"

void TaxData_Sch10::Calculate01() {}
