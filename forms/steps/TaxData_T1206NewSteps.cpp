// Calculation steps of TaxData_T1206New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1206New.h"

void TaxData_T1206New::CalculateTOSI() {}

void TaxData_T1206New::CalculateFederal() {}
