// Calculation steps of CTaxData_T2222 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_T2222.h"

void CTaxData_T2222::Calculate01() {}
