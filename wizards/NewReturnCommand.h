#pragma once

class FamilyTaxData;
class QWidget;

// The new-return command's work after the open-return limit was checked: the
// three-page wizard over parent ("Create a new tax return"), then, on Finish,
// the household built from the answers and recalculated. Returns the new
// household, owned by the caller, or null when the user cancelled or the
// taxpayer's province is not supported ("Tax Province is not supported!").
FamilyTaxData* createReturnWithWizard(QWidget* parent);

// Which province codes the program can prepare returns for; the control
// library's IsProvinceSupported unless a test replaces it (null restores it).
using ProvinceSupportedFn = bool (*)(int province);
void setProvinceSupportedCheck(ProvinceSupportedFn check);
