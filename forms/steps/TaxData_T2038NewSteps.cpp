// Calculation steps of TaxData_T2038New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T2038New.h"

void TaxData_T2038New::CalculateToLineC() {}

void TaxData_T2038New::CalculateToLineD() {}

void TaxData_T2038New::CalculateToEnd(bool minimumTaxApplies) {}
