// Calculation steps of CTaxData_T1229 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_T1229.h"

void CTaxData_T1229::Calculate01() {}
