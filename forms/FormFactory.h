#pragma once

class CTaxData_Form;
class TaxData_TaxNote;

// The factories of the forms library. Each returns a new object that the
// caller owns, or nullptr for a type the library does not make.

// Federal form types 1 to 213 (provincial forms come from the provincial
// managers). Codes 2, 5, 151, 166 and 198 make the placeholder
// TaxData_UnusedForm; 93, 159 and 165 a TaxData_T1KSNew; 125 and 131 a
// TaxData_T2125_New; 147 and 160 a TaxData_T2091, each built with its code.
CTaxData_Form* CreateForm(int formType);
// Slip types 1 to 26 except 12, 19 and 20.
CTaxData_Form* CreateSlip(int slipType);
TaxData_TaxNote* CreateNote();
// Wizard-record types 1 to 5 (type 6 comes from the provincial manager).
CTaxData_Form* CreateWizardRecord(int wizardType);
