// Calculation steps of CTaxData_T1DD that the federal computations fill in.
// Data only: the direct-deposit details are entered; the calculation copies the identity and address.

#include "CTaxData_T1DD.h"

void CTaxData_T1DD::Calculate01() {}
