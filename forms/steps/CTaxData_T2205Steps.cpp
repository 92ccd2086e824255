// Calculation steps of CTaxData_T2205 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_T2205.h"

void CTaxData_T2205::Calculate01() {}
