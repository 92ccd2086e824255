// Calculation steps of CTaxData_RC71 that the federal computations fill in.
// Data only: the form carries the discount agreement that the calculation fills from the T1; nothing to compute.

#include "CTaxData_RC71.h"

void CTaxData_RC71::Calculate01() {}
