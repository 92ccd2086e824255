// Calculation steps of CTaxData_T1ADJ that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_T1ADJ.h"

void CTaxData_T1ADJ::Calculate01() {}
