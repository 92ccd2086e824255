// Calculation steps of TaxData_T183New that the federal computations fill in.
// Data only: the authorisation carries the identity, settings and return figures the calculation copies; nothing to compute.

#include "TaxData_T183New.h"

void TaxData_T183New::Calculate01() {}
