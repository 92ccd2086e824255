#pragma once

#include "FormTypes.h"

// The provincial form types each province's library makes: the counterparts
// of Schedule 2 and Schedule 11 and the province's tax form (428). Quebec
// (11) has none: its tax is a return of its own.
namespace ProvFormTypes {

enum { ProvinceCount = 14 };

// Indexed by province code (1 to 13; 0 and Quebec have none).
constexpr int kSch2Counterpart[ProvinceCount] = {0, 47, 43, 90, 94, 64, 72, 68, 76, 26, 79, 0, 82, 110};
constexpr int kSch11Counterpart[ProvinceCount] = {0, 48, 44, 91, 95, 65, 73, 69, 77, 27, 80, 0, 83, 111};
// Newfoundland and Labrador's tax form takes the free code 34: the form
// table's code for it is the type of the province's Schedule 2 counterpart.
constexpr int kNewfoundlandTaxForm = 34;
constexpr int kTaxForm428[ProvinceCount] = {0,           FORM_AB428, FORM_BC428, FORM_MB428, FORM_NB428,
                                            kNewfoundlandTaxForm,    FORM_NS428, FORM_NT428, FORM_NU428,
                                            FORM_ON428,  FORM_PE428, 0,          FORM_SK428, FORM_YT428};

// The provincial wizard record's type.
constexpr int kWizardRecordType = WIZ_PROVINCIAL;
// The federal types that have a provincial counterpart.
constexpr int kFederalSch2 = FORM_SCH2;
constexpr int kFederalSch11 = FORM_SCH11;

inline bool validProvince(int p) { return p > 0 && p < ProvinceCount; }
inline int sch2Counterpart(int p) { return validProvince(p) ? kSch2Counterpart[p] : 0; }
inline int sch11Counterpart(int p) { return validProvince(p) ? kSch11Counterpart[p] : 0; }
inline int taxForm428(int p) { return validProvince(p) ? kTaxForm428[p] : 0; }

} // namespace ProvFormTypes
