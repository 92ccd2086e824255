#pragma once

class CTaxData_Form;

// An entry of a person's wizard-data list: the record type (1..6) and the
// record object. Records of type 6 belong to the provincial manager that made
// them and are handed back to it instead of being deleted.
struct TaxWizardEntry
{
    int type = 0;
    CTaxData_Form* record = nullptr;
};
