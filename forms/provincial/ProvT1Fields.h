#pragma once

#include "ProvTaxCalc2025.h"

class CTaxData_Form;

// What the provincial tax form reads from the person's return (T1 lines by
// their line numbers, Schedule 9 lines by theirs).
namespace ProvT1Fields {

enum {
    kNetIncome = 23600,
    kTaxableIncome = 26000,
    kCaregiverSpouse = 30425,     // Canada caregiver amount for a spouse or eligible dependant
    kCaregiverOthers = 30450,     // Canada caregiver amount for other infirm dependants
    kSch11CurrentTuition = 32000, // Schedule 11: eligible tuition fees of the year
    kSch9Donations = 34000,       // Schedule 9: allowable charitable donations
    kSch9Gifts = 34200,           // Schedule 9: ecological and cultural gifts
};

// Fills the inputs of the provincial tax form from the return. The spouse's
// net income comes from the return's own spouse line, or from the spouse's
// manager when the exchange gave one (spouseNetIncome >= 0).
ProvTax2025::Input readInput(const CTaxData_Form& t1, const CTaxData_Form* sch9, double spouseNetIncome);

} // namespace ProvT1Fields
