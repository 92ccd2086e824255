// Calculation steps of TaxData_Sch3 that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_Sch3.h"

void TaxData_Sch3::CalculateBeforeLine193() {}

void TaxData_Sch3::CalculateTaxableCapGain() {}
