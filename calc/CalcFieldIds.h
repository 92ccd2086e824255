/*
 * Maps role names to field ids, grouped by form in nested namespaces of FormIds, so code that
 * reads or writes form values uses one role name instead of each form class's own constant. Every
 * entry is a constexpr copy of a constant from the included form headers, so the ids follow those
 * headers when they change. A few roles share one field under two names, and some single fields
 * are gathered into fixed-size arrays whose order carries their meaning. The header holds no code
 * and no state.
 */
#pragma once

#include "CTaxData_T1DD.h"
#include "CTaxData_T2205.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1198.h"
#include "TaxData_T1206New.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T778New.h"
#include "TaxData_WS_D1.h"

// Field ids of the form values the calculation helpers, pass 0 and the spouse
// data exchange read and write, by role. The identity fields are the ones the
// return model uses; lines of the 2025 T1 are their line numbers.
namespace FormIds {

namespace T1 {
using F = TaxData_T1New;
// F is TaxData_T1New only inside this namespace; each later namespace aliases its own class, so F
// names a different class in each.
constexpr int FirstName = F::FIRST_NAME;
constexpr int LastName = F::LAST_NAME;
constexpr int Sin = F::SIN;
constexpr int BirthDate = F::BIRTH_DATE;
constexpr int DateOfDeath = F::DEATH_DATE;
constexpr int Phone = F::PHONE;
constexpr int Email = F::EMAIL;
// This is the T1's own field; T183::Refiling is a separate field on the T183 form.
constexpr int RefileFlag = F::REFILE;
constexpr int DateOfEntry = F::ENTRY_DATE;
constexpr int DateOfDeparture = F::DEPARTURE_DATE;
constexpr int MaritalChangeDate = F::MARITAL_CHANGE_DATE;
constexpr int FactualResident = F::FACTUAL_RESIDENT;
constexpr int Choice49000 = F::L_49000;
constexpr int PreparerOverride = F::PREP_OVERRIDE;
constexpr int CalculationMarker = F::CALC_MARKER;
// The order is branch, institution, account, the same as T1DD::Number, so index i names the same
// part of the deposit on both forms.
constexpr int DirectDeposit[3] = {F::DEPOSIT_BRANCH, F::DEPOSIT_INSTITUTION, F::DEPOSIT_ACCOUNT};
// The T2205 working amounts: the deduction, the income under 65 and at 65 or older.
constexpr int T2205Deduction = F::T2205_AMOUNT_1;
constexpr int T2205IncomeUnder65 = F::T2205_AMOUNT_2;
constexpr int T2205Income65 = F::T2205_AMOUNT_3;
constexpr int PensionElectionKind = F::PENSION_ELECTION_KIND;
constexpr int MinimumTaxFlag = F::MIN_TAX_FLAG;
constexpr int DaysInYear = F::DAYS_IN_YEAR;
constexpr int ResidentDays = F::RESIDENT_DAYS;

// Incomes of the person's own part.
constexpr int EmploymentIncome = F::L_10100;
constexpr int OtherEmploymentIncome = F::L_10400;
constexpr int OtherWorkingIncome = F::EXEMPT_WORKING_INCOME;
constexpr int UccbIncome = F::L_11700;
constexpr int RdspIncome = F::L_12500;
constexpr int UccbRepayment = F::L_21300;
constexpr int RdspRepayment = F::L_23200;
constexpr int NetIncome = F::L_23600;
constexpr int TaxableIncome = F::L_26000;
constexpr int SplitIncome = F::SPLIT_INCOME;
// It holds the same id as FurtherFederalTax below (L_40424): one field read under two roles, so a
// write through either name changes both.
constexpr int SplitTaxOwn = F::L_40424;
constexpr int CwbAdjustment = F::CWB_ADJUSTMENT;
constexpr int IncomeForT778 = F::INCOME_FOR_T778;
// The two further income amounts of earned income (CPP disability, scholarships).
constexpr int EarnedIncomeA = F::L_11410;
constexpr int EarnedIncomeB = F::L_13010;

// The spouse section, filled by the spouse data exchange.
constexpr int SpouseFirstName = F::SPOUSE_FIRST_NAME;
constexpr int SpouseLastName = F::SPOUSE_LAST_NAME;
constexpr int SpouseSin = F::SPOUSE_SIN;
constexpr int SpouseBirthDate = F::SPOUSE_BIRTH_DATE;
constexpr int SpouseDateOfEntry = F::SPOUSE_ENTRY_DATE;
constexpr int SpouseSelfEmployed = F::SPOUSE_SELF_EMPLOYED;
constexpr int SpouseUccbIncome = F::SPOUSE_UCCB;
constexpr int SpouseUccbRepayment = F::SPOUSE_UCCB_REPAY;
constexpr int SpouseRdspIncome = F::SPOUSE_RDSP;
constexpr int SpouseRdspRepayment = F::SPOUSE_RDSP_REPAY;
// SpouseNetIncome and SpouseTaxableIncome are separate fields; SpouseTaxForTransfer below is
// SpouseTaxableIncome under a second name.
constexpr int SpouseNetIncome = F::SPOUSE_NET_INCOME;
constexpr int SpouseTaxableIncome = F::SPOUSE_TAXABLE_INCOME;
// The spouse's amount Schedule 2 weighs the transfer against (taxable income).
constexpr int SpouseTaxForTransfer = SpouseTaxableIncome;
constexpr int SpouseSplitIncome = F::SPOUSE_TOSI;
constexpr int SpouseSplitTax = F::SPOUSE_SPLIT_TAX;
constexpr int SpouseCwbAdjustment = F::SPOUSE_CWB_ADJUSTMENT;

// The six credit amounts a spouse can transfer on Schedule 2 (age amount and
// line 31400 first: the two that are prorated for an immigrant).
constexpr int Sch2Transferable[6] = {F::L_30100, F::L_31400, F::L_31600, F::L_30500, F::L_31800, F::L_31900};

// Foreign tax credit.
constexpr int BasicFederalTax = F::BASIC_FED_TAX;
// This is the same id as SplitTaxOwn above.
constexpr int FurtherFederalTax = F::L_40424;
constexpr int ForeignCreditA = F::L_40425;
constexpr int ForeignCreditB = F::L_40427;
constexpr int ForeignTaxAdjustment = F::FOREIGN_TAX_ADJUSTMENT;
constexpr int FederalForeignTaxCredit = F::L_40500;
// These four totals are fields of the T1, separate from the T2209 form's own fields in the T2209
// namespace.
constexpr int T2209Total1 = F::T2209_TOTAL_1;
constexpr int T2209Total2 = F::T2209_TOTAL_2;
constexpr int T2209Total3 = F::T2209_TOTAL_3;
constexpr int T2209Total4 = F::T2209_TOTAL_4;

// Pension splitting.
constexpr int EligiblePensionIncome = F::L_11500;
constexpr int EligiblePensionIncome2 = F::PENSION_INCOME_AMOUNT;
constexpr int SplitFurther = F::FURTHER_PENSION_DEDUCTION;
constexpr int SplitTax = F::SPLIT_TAX;
// This is the T1's copy of the F5344 value; CalcForms::T1032F5344 reads the value from the T1032
// form itself through getF5344.
constexpr int TransfereeAmount = F::T1032_F5344;
// The three tax-deducted amounts.
constexpr int TaxDeducted1 = F::L_43700;
constexpr int TaxDeducted2 = F::L_43800;
constexpr int TaxDeducted3 = F::PENSION_TAX_DEDUCTED;

// Minimum tax triggers.
constexpr int MinTaxDeductionA = F::EMPLOYMENT_EXPENSES;
constexpr int MinTaxDeductionB = F::EMPLOYMENT_EXPENSES_MINTAX;
// Unlike A and B, which are employment expense amounts, C is the inclusion rate field.
constexpr int MinTaxValueC = F::INCLUSION_RATE;
}

namespace Sch5 {
constexpr int MaritalChangeDate = TaxData_Sch5::MARITAL_CHANGE_DATE;
// This field is on Schedule 5, apart from T1::MaritalChangeDate on the T1.
constexpr int SpouseClaim = TaxData_Sch5::SPOUSE_CLAIM;
}

namespace T183 {
using F = TaxData_T183New;
// T183 and T185 both name BusinessName, EfilerNumber, EfilerPassword and SoftwareCode, but each
// takes its id from its own class, so the same name need not give the same id.
constexpr int Refiling = F::REFILING;
constexpr int TaxpayerEmail = F::TAXPAYER_EMAIL;
constexpr int BusinessName = F::BUSINESS_NAME;
constexpr int EfilerNumber = F::EFILE_NUM;
constexpr int RepresentativeId = F::REP_ID;
constexpr int EfilerPassword = F::EFILER_PASSWORD;
constexpr int SoftwareCode = F::SOFTWARE_CODE;
}

namespace T185 {
using F = TaxData_T185;
constexpr int BusinessName = F::BUSINESS_NAME;
constexpr int EfilerNumber = F::EFILE_NUM;
constexpr int EfilerPassword = F::EFILER_PASSWORD;
constexpr int SoftwareCode = F::SOFTWARE_CODE;
}

namespace T1013 {
using F = TaxData_T1013New;
// This is a third SoftwareCode, the T1013's own, beside those of the T183 and the T185.
constexpr int SoftwareCode = F::SOFTWARE_CODE;
constexpr int FirstName = F::FIRST_NAME;
constexpr int LastName = F::LAST_NAME;
constexpr int Sin = F::SIN;
constexpr int Phone = F::PHONE;
}

namespace T1198 {
constexpr int TaxpayerName = TaxData_T1198::FULL_NAME;
constexpr int Sin = TaxData_T1198::SIN;
}

namespace CPT20 {
constexpr int ElectedAmount = TaxData_CPT20_New::ELECTED_AMOUNT;
}

namespace T1206 {
// The split income that the foreign tax credit adds to net income.
constexpr int Amount = TaxData_T1206New::SPLIT_INCOME;
}

namespace T778 {
using F = TaxData_T778New;
constexpr int EarnedIncomeAdjustment = F::EARNED_INCOME_ADJUSTMENT;
constexpr int HigherIncomeChoice = F::HIGHER_INCOME;
constexpr int SpouseIncome = F::SPOUSE_INCOME;
}

namespace WSD1 {
constexpr int MinTaxAmount = TaxData_WS_D1::MIN_TAX_RENTAL;
}

namespace Sch11 {
constexpr int TransferAmount = TaxData_Sch11::L_32700;
}

namespace T2205 {
using F = CTaxData_T2205;
// These ids come from CTaxData_T2205, while the T2205 working amounts in the T1 namespace are
// fields of the T1.
constexpr int SpouseName = F::SPOUSE_NAME;
constexpr int AttributedAmount = F::CONTRIBUTOR_AMOUNT;
constexpr int IncomeAmount = F::INCOME_AMOUNT;
}

namespace Sch6 {
using F = TaxData_Sch6;
constexpr int SpouseAmount1 = F::SPOUSE_AMOUNT_1;
constexpr int SpouseAmount2 = F::SPOUSE_AMOUNT_2;
constexpr int SpouseAmount3 = F::SPOUSE_AMOUNT_3;
constexpr int SpouseFurther = F::SPOUSE_FURTHER;
constexpr int OwnAmount1 = F::OWN_AMOUNT_1;
constexpr int OwnAmount2 = F::OWN_AMOUNT_2;
constexpr int OwnAmount3 = F::OWN_AMOUNT_3;
constexpr int OwnFurther = F::OWN_FURTHER;
constexpr int SpouseAnswer = F::SPOUSE_ANSWER;
constexpr int OwnAnswer = F::OWN_ANSWER;
constexpr int SpouseWorkingIncome = F::SPOUSE_WORKING_INCOME;
constexpr int SpouseFurtherIncome = F::SPOUSE_FURTHER_INCOME;
constexpr int SpouseSelfEmployment = F::SPOUSE_SELF_EMPLOYMENT;
}

namespace T2209 {
using F = TaxData_T2209_2036;
constexpr int Adjustment15 = F::ADJUSTMENT;
constexpr int OwnIncomeFlag = F::OWN_INCOME_FLAG;
// NetIncome and BasicTax are constants of the T2209 class: the form's own copies, not
// T1::NetIncome or T1::BasicFederalTax.
constexpr int NetIncome = F::NET_INCOME;
constexpr int BasicTax = F::BASIC_FED_TAX;
constexpr int Income = F::INCOME;
constexpr int TaxAfterCredits = F::TAX_AFTER_CREDITS;
constexpr int Tax = F::TAX;
// The form's four values: non-business income and tax paid, business income and tax paid.
constexpr int Value1 = F::FOREIGN_NONBUSINESS_INCOME;
constexpr int Value2 = F::FOREIGN_NONBUSINESS_TAX;
constexpr int Value3 = F::FOREIGN_BUSINESS_INCOME;
constexpr int Value4 = F::FOREIGN_BUSINESS_TAX;
constexpr int Credit = F::CREDIT;
constexpr int MinTaxValue1 = F::MIN_TAX_VALUE_1;
constexpr int MinTaxValue2 = F::MIN_TAX_VALUE_2;
constexpr int MinTaxNetIncomeColumn = F::MIN_TAX_NET_INCOME_COLUMN;
constexpr int MinTaxNetIncome = F::MIN_TAX_NET_INCOME;
}

namespace T691 {
using F = TaxData_T691New;
constexpr int ForeignTax1 = F::FOREIGN_TAX_1;
constexpr int ForeignTax2 = F::FOREIGN_TAX_2;
constexpr int ForeignCredit = F::FOREIGN_CREDIT;
constexpr int MinimumTax = F::MIN_TAX_APPLIES;
constexpr int AdjustedNetIncome = F::ADJUSTED_NET_INCOME;
constexpr int FirstAmount = F::INPUT_1;
constexpr int FirstTrigger = F::FIRST_TRIGGER;
constexpr int SecondAmount = F::INPUT_2;
constexpr int SecondTrigger = F::SECOND_TRIGGER;
}

namespace T1032 {
using F = TaxData_T1032_New;
// The benchmark fixture sets role 0 for one person and 1 for the spouse;
// CalcForms::T1032CopyElection keeps Role, ElectionChoice and ElectedAmount on the receiving form.
constexpr int Role = F::ROLE;
constexpr int ElectionChoice = F::FLAG;
// ElectedAmount and SplitAmount below are the same field, F::SPLIT_AMOUNT.
constexpr int ElectedAmount = F::SPLIT_AMOUNT;
constexpr int PensionerFirstName = F::PENSIONER_FIRST_NAME;
constexpr int PensionerLastName = F::PENSIONER_LAST_NAME;
constexpr int PensionerSin = F::PENSIONER_SIN;
constexpr int PensionerAge = F::PENSIONER_AGE;
constexpr int PensionerAddress = F::PENSIONER_ADDRESS;
constexpr int PensionerFurther = F::PENSIONER_FURTHER;
constexpr int TransfereeFirstName = F::TRANSFEREE_FIRST_NAME;
constexpr int TransfereeLastName = F::TRANSFEREE_LAST_NAME;
constexpr int TransfereeSin = F::TRANSFEREE_SIN;
constexpr int TransfereeAge = F::TRANSFEREE_AGE;
constexpr int TransfereeAddress = F::TRANSFEREE_ADDRESS;
constexpr int TransfereeFurther = F::TRANSFEREE_FURTHER;
constexpr int PensionerPensionInput = F::ELIGIBLE_PENSION;
constexpr int PensionerPensionInput2 = F::ELIGIBLE_2;
constexpr int TransfereePensionInput = F::TRANSFEREE_OWN_PENSION;
// The elected split amount: the pensioner's deduction, the transferee's income.
constexpr int SplitAmount = F::SPLIT_AMOUNT;
constexpr int PensionerPension = F::PENSIONER_PENSION;
constexpr int TransfereePension = F::TRANSFEREE_PENSION;
constexpr int TaxTransfer = F::TAX_TRANSFER;
constexpr int PensionerTax = F::PENSIONER_TAX;
constexpr int TransfereeTax = F::TRANSFEREE_TAX;
}

namespace T1DD {
// The order is the same as T1::DirectDeposit: branch, institution, account.
constexpr int Number[3] = {CTaxData_T1DD::BRANCH, CTaxData_T1DD::INSTITUTION, CTaxData_T1DD::ACCOUNT};
}

namespace Sch2 {
using F = TaxData_Sch2;
// TransferCount sizes only Transfer; T1::Sch2Transferable has its own literal 6, so the two counts
// must be changed together to stay equal.
constexpr int TransferCount = 6;
// The spouse's age amount and pension income amount first (the two that are
// prorated for an immigrant), then the disability, caregiver and further amounts.
constexpr int Transfer[TransferCount] = {F::L_35100, F::L_35200, F::L_35300, F::L_35500, F::TRANSFER_5, F::TRANSFER_6};
// The tuition transfer sits outside Transfer, so TransferCount does not count it.
constexpr int TuitionTransfer = F::L_35400;
}

}
