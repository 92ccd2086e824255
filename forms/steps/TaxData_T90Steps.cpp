// Calculation steps of TaxData_T90 that the federal computations fill in.
// Data only: the calculation fills the exempt amounts from the slips; the form computes nothing of its own.

#include "TaxData_T90.h"

void TaxData_T90::Calculate01() {}
