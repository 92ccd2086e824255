// Calculation steps of TaxData_Sch12_2016 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch12_2016.h"

void TaxData_Sch12_2016::Calculate01() {}
