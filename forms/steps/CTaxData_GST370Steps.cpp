// Calculation steps of CTaxData_GST370 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "CTaxData_GST370.h"

void CTaxData_GST370::Calculate01() {}
