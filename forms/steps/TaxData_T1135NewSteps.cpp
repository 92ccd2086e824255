// Calculation steps of TaxData_T1135New that the federal computations fill in.
// Data only: the foreign income verification statement is entered; nothing on it is computed.

#include "TaxData_T1135New.h"

void TaxData_T1135New::Calculate01() {}
