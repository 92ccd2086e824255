// Calculation steps of TaxData_InstalmentCalc that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_InstalmentCalc.h"

void TaxData_InstalmentCalc::Calculate(CTaxData_Form* t1, CTaxData_Form* returnInfo) {}
