// Calculation steps of TaxData_T1172New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1172New.h"

void TaxData_T1172New::Calculate01() {}
