// Calculation steps of TaxData_T1032_New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1032_New.h"

void TaxData_T1032_New::CalculateMaxSplitInc() {}

void TaxData_T1032_New::CalculatePensionInc() {}

void TaxData_T1032_New::CalculateIncomeTax() {}

void TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment() {}
