// Calculation steps of TaxData_T5004 that the federal computations fill in.
// Data only: the tax-shelter claim is entered; the calculation copies the identity.

#include "TaxData_T5004.h"

void TaxData_T5004::Calculate01() {}
