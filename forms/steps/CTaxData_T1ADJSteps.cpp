// Calculation steps of CTaxData_T1ADJ that the federal computations fill in.
// Data only: the adjustment request carries what the person enters and the identity the calculation copies; nothing to compute.

#include "CTaxData_T1ADJ.h"

void CTaxData_T1ADJ::Calculate01() {}
