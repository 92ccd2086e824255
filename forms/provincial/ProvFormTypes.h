#pragma once

#include "FormTypes.h"

// The provincial form types each province's library makes: the counterparts
// of Schedule 2 and Schedule 11 and the province's tax form (428). Quebec
// (11) has none: its tax is a return of its own.
namespace ProvFormTypes {

enum { ProvinceCount = 14 };

// Indexed by province code (1 to 13; 0 and Quebec have none).
constexpr int kSch2Counterpart[ProvinceCount] = {
    0,           FORM_AB_S2, FORM_BC_S2, FORM_MB_S2, FORM_NB_S2, FORM_NL_S2, FORM_NS_S2,
    FORM_NT_S2,  FORM_NU_S2, FORM_ON_S2, FORM_PE_S2, 0,          FORM_SK_S2, FORM_YT_S2};
constexpr int kSch11Counterpart[ProvinceCount] = {
    0,           FORM_AB_S11, FORM_BC_S11, FORM_MB_S11, FORM_NB_S11, FORM_NL_S11, FORM_NS_S11,
    FORM_NT_S11, FORM_NU_S11, FORM_ON_S11, FORM_PE_S11, 0,           FORM_SK_S11, FORM_YT_S11};
constexpr int kTaxForm428[ProvinceCount] = {
    0,          FORM_AB428, FORM_BC428, FORM_MB428, FORM_NB428, FORM_NL428, FORM_NS428,
    FORM_NT428, FORM_NU428, FORM_ON428, FORM_PE428, 0,          FORM_SK428, FORM_YT428};
// The province's credits form (479), where it has one, and Ontario's LIFT
// schedule (ON428-A).
constexpr int kCredits479[ProvinceCount] = {
    0,           0,          FORM_BC479, FORM_MB479, 0,          FORM_NL479, FORM_NS479,
    FORM_NT479,  FORM_NU479, FORM_ON479, 0,          0,          FORM_SK479, FORM_YT479};
constexpr int kOntarioLift = FORM_ON428A;

// The provincial wizard record's type.
constexpr int kWizardRecordType = WIZ_PROVINCIAL;
// The federal types that have a provincial counterpart.
constexpr int kFederalSch2 = FORM_SCH2;
constexpr int kFederalSch11 = FORM_SCH11;

inline bool validProvince(int p) { return p > 0 && p < ProvinceCount; }
inline int sch2Counterpart(int p) { return validProvince(p) ? kSch2Counterpart[p] : 0; }
inline int sch11Counterpart(int p) { return validProvince(p) ? kSch11Counterpart[p] : 0; }
inline int taxForm428(int p) { return validProvince(p) ? kTaxForm428[p] : 0; }
inline int credits479(int p) { return validProvince(p) ? kCredits479[p] : 0; }

} // namespace ProvFormTypes
