// Calculation steps of TaxData_Sch12_MultigHomeReno that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch12_MultigHomeReno.h"

void TaxData_Sch12_MultigHomeReno::Calculate01() {}
