// Calculation steps of TaxData_T225 that the federal computations fill in.
// Data only: no rule of its own; the provincial managers wrap this step.

#include "TaxData_T225.h"

void TaxData_T225::Calculate01() {}
