#pragma once

#include "ProvTaxCalc2025.h"

class CTaxData_Form;

// What the provincial tax form reads from the person's return.
namespace ProvReturnInput {

// Fills the inputs of the provincial tax form from the return. The spouse's
// net income comes from the return's own spouse line, or from the spouse's
// manager when the exchange gave one (spouseNetIncome >= 0).
ProvTax2025::Input readInput(const CTaxData_Form& t1, const CTaxData_Form* sch9, double spouseNetIncome);

} // namespace ProvReturnInput
