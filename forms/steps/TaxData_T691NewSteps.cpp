// Calculation steps of TaxData_T691New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T691New.h"

void TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102() {}

void TaxData_T691New::CalculateToLine95() {}

void TaxData_T691New::CalculateToEnd() {}
