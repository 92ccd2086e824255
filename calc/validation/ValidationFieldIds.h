#pragma once

#include <CTaxData_T2222.h>
#include <TaxData_CPT20_New.h>
#include <TaxData_RC381.h>
#include <TaxData_RC383.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch13.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch5.h>
#include <TaxData_Sch6.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_Sch9.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_Slip_T5013.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1163New.h>
#include <TaxData_T1172New.h>
#include <TaxData_T1206New.h>
#include <TaxData_T1212New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2017New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T2204_New.h>
#include <TaxData_T5004.h>
#include <TaxData_T691New.h>
#include <TaxData_T776New.h>
#include <TaxData_T778New.h>
#include <TaxData_T90.h>
#include <TaxData_T936New.h>

// The form values the checks of a return read, by role. Lines and boxes are
// the form classes' own ids; the roles a form keeps under another name are
// mapped here once.
namespace ValIds {

namespace T1 {
using F = TaxData_T1New;
constexpr int Sin = F::SIN;
constexpr int SpouseSin = F::SPOUSE_SIN;
constexpr int MaritalStatus = F::MARITAL_STATUS;
constexpr int MaritalChange = F::MARITAL_CHANGED;
constexpr int ForeignAddress = F::FOREIGN_ADDRESS;
constexpr int FactualResident = F::FACTUAL_RESIDENT;
constexpr int TaxBeneficiary = F::TAX_BENEFICIARY;
constexpr int Deceased = F::DECEASED;
constexpr int BeneficiaryAmount = F::L_52080;
constexpr int ChildrenFor30500 = F::L_30499;
constexpr int RenovationAmount = F::L_45355;
constexpr int DateOfEntry = F::ENTRY_DATE;
constexpr int DateOfDeath = F::DEATH_DATE;
constexpr int DisabilityClaim = F::DISABILITY_CLAIM;
constexpr int TaxExemptSlipIncome = F::TAX_EXEMPT_SLIP_INCOME;
constexpr int TaxExemptSlipAmount = F::TAX_EXEMPT_SLIP_AMOUNT;
constexpr int CppRetirementBenefit = F::CPP_RETIREMENT;
constexpr int HbpIncome = F::HBP_INCOME;
constexpr int LlpIncome = F::LLP_INCOME;
constexpr int FurtherPensionDeduction = F::FURTHER_PENSION_DEDUCTION;
constexpr int MinimumHbpRepayment = F::HBP_REPAYMENT;
constexpr int MinimumLlpRepayment = F::LLP_REPAYMENT;
constexpr int ContributionForm = F::PENSION_ELECTION_KIND;
constexpr int CppMonths = F::CPP_MONTHS;
constexpr int SelfEmploymentProvince = F::PROV_SELF_EMPLOYED;
constexpr int FishingT4 = F::FISHING_T4;
constexpr int FishingActivities = F::FISHING_ACTIVITIES;
constexpr int SpouseUccb = F::SPOUSE_UCCB;
constexpr int Adoption[6] = {F::ADOPTION_CHILD_1, F::ADOPTION_CHILD_2, F::ADOPTION_CHILD_3,
                             F::ADOPTION_CHILD_4, F::ADOPTION_CHILD_5, F::ADOPTION_CHILD_6};
// Line 438 of the older numbering: the tax transfer of a Quebec resident.
constexpr int Line438 = F::L_43800;
} // namespace T1

namespace Sch5 {
using F = TaxData_Sch5;
constexpr int EligibleDependantClaim = F::ELIGIBLE_DEP_CLAIM;
constexpr int TopCheckbox = F::TOP_CHECKBOX;
constexpr int DependantSin = F::F_55295;
} // namespace Sch5

namespace Sch6 {
using F = TaxData_Sch6;
constexpr int Under19NoSpouse = F::U19_NO_SPOUSE;
constexpr int Under19NoDependant = F::U19_NO_DEPENDANT;
constexpr int TaxExemptAnswer = F::L_38105;
constexpr int BasicBenefitLeftToSpouse = F::SPOUSE_CLAIMS_BASIC;
} // namespace Sch6

namespace Sch7 {
using F = TaxData_Sch7;
constexpr int OwnContributions[2] = {F::OWN_PRIOR, F::OWN_CURRENT};
constexpr int SpousalContributions[2] = {F::SPOUSAL_PRIOR, F::SPOUSAL_CURRENT};
} // namespace Sch7

namespace T90 {
constexpr int F10000 = TaxData_T90::EMPLOYMENT;
constexpr int F10026 = TaxData_T90::OTHER;
} // namespace T90

namespace RC383 {
constexpr int F58750 = TaxData_RC383::EXEMPT_CONTRIB_1;
constexpr int F58810 = TaxData_RC383::EXEMPT_CONTRIB_2;
} // namespace RC383

namespace T1032 {
using F = TaxData_T1032_New;
constexpr int Role = F::ROLE;
constexpr int ElectedSplit = F::SPLIT_AMOUNT;
constexpr int RuleOffAmount = F::FURTHER_AMOUNT;
} // namespace T1032

namespace Sch3 {
using F = TaxData_Sch3;
// Field 17599/17600: the capital gains the T5 slips and T936 support.
constexpr int F17600 = F::L_17600;
// The amounts of gifted property Schedule 9's lines 33700 and 33900 need.
constexpr int GiftedProperty[8] = {F::L_13199, F::L_13200, F::L_13800, F::L_15300,
                                   F::L_15800, F::L_16100, F::GIFT_1,  F::GIFT_2};
constexpr int F13200[2] = {F::L_13199, F::L_13200};
} // namespace Sch3

namespace T776 {
// The net rental income or loss of the form (the person's share).
constexpr int NetRental = TaxData_T776New::YOUR_SHARE;
} // namespace T776

namespace T2222 {
using F = CTaxData_T2222;
constexpr int Days[4] = {F::DAYS, F::DAYS_2, F::DAYS_3, F::DAYS_4};
} // namespace T2222

namespace Sch11 {
constexpr int Months[2] = {TaxData_Sch11::PART_TIME_MONTHS, TaxData_Sch11::FULL_TIME_MONTHS};
}

} // namespace ValIds
