// Calculation steps of CTaxData_RC71 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_RC71.h"

void CTaxData_RC71::Calculate01() {}
