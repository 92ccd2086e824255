#pragma once

// The provincial form types each province's library makes: the counterparts
// of Schedule 2 and Schedule 11 and the province's tax form (428). Quebec
// (11) has none: its tax is a return of its own.
namespace ProvFormTypes {

enum { ProvinceCount = 14 };

// Indexed by province code (1 to 13; 0 and Quebec have none).
constexpr int kSch2Counterpart[ProvinceCount] = {0, 47, 43, 90, 94, 64, 72, 68, 76, 26, 79, 0, 82, 110};
constexpr int kSch11Counterpart[ProvinceCount] = {0, 48, 44, 91, 95, 65, 73, 69, 77, 27, 80, 0, 83, 111};
constexpr int kTaxForm428[ProvinceCount] = {0, 60, 61, 62, 63, 66, 70, 67, 71, 74, 75, 0, 78, 81};

// The provincial wizard record's type.
constexpr int kWizardRecordType = 6;
// The federal types that have a provincial counterpart.
constexpr int kFederalSch2 = 3;
constexpr int kFederalSch11 = 11;

inline bool validProvince(int p) { return p > 0 && p < ProvinceCount; }
inline int sch2Counterpart(int p) { return validProvince(p) ? kSch2Counterpart[p] : 0; }
inline int sch11Counterpart(int p) { return validProvince(p) ? kSch11Counterpart[p] : 0; }
inline int taxForm428(int p) { return validProvince(p) ? kTaxForm428[p] : 0; }

} // namespace ProvFormTypes
