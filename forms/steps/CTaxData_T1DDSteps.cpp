// Calculation steps of CTaxData_T1DD that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_T1DD.h"

void CTaxData_T1DD::Calculate01() {}
