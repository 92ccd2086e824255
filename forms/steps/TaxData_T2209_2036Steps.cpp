// Calculation steps of TaxData_T2209_2036 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T2209_2036.h"

void TaxData_T2209_2036::Calculate01() {}

void TaxData_T2209_2036::Adjust15Percent() {}
