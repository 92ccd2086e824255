// Calculation steps of TaxData_T224 that the federal computations fill in.
// Data only: no rule of its own; the provincial managers wrap this step.

#include "TaxData_T224.h"

void TaxData_T224::Calculate01() {}
