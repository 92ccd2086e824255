#pragma once

#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1New.h"

// Field ids of the form values the calculation helpers, pass 0 and the spouse
// data exchange read and write, by role. The identity fields are the ones the
// return model uses; lines of the 2025 T1 are their line numbers.
namespace FormIds {

namespace T1 {
using F = TaxData_T1New;
constexpr int FirstName = F::FIRST_NAME;
constexpr int LastName = F::LAST_NAME;
constexpr int Sin = F::SIN;
constexpr int BirthDate = F::BIRTH_DATE;
constexpr int DateOfDeath = F::DEATH_DATE;
constexpr int Phone = F::PHONE;
constexpr int Email = F::EMAIL;
constexpr int RefileFlag = F::REFILE;
constexpr int DateOfEntry = F::ENTRY_DATE;
constexpr int DateOfDeparture = F::DEPARTURE_DATE;
constexpr int MaritalChangeDate = F::MARITAL_CHANGE_DATE;
constexpr int FactualResident = F::FACTUAL_RESIDENT;
constexpr int Choice49000 = F::L_49000;
constexpr int PreparerOverride = F::PREP_OVERRIDE;
constexpr int CalculationMarker = F::CALC_MARKER;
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
constexpr int OtherWorkingIncome = F::TAX_EXEMPT_SLIP_INCOME;
constexpr int UccbIncome = F::L_11700;
constexpr int RdspIncome = F::L_12500;
constexpr int UccbRepayment = F::L_21300;
constexpr int RdspRepayment = F::L_23200;
constexpr int NetIncome = F::L_23600;
constexpr int TaxableIncome = F::L_26000;
constexpr int SplitIncome = F::SPLIT_INCOME;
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
constexpr int SpouseNetIncome = F::SPOUSE_NET_INCOME;
constexpr int SpouseTaxableIncome = F::SPOUSE_TAXABLE_INCOME;
// The spouse's amount Schedule 2 weighs the transfer against (taxable income).
constexpr int SpouseTaxForTransfer = SpouseTaxableIncome;
constexpr int SpouseSplitIncome = F::SPOUSE_TOSI;
constexpr int SpouseSplitTax = F::SPOUSE_SPLIT_TAX;
constexpr int SpouseCwbAdjustment = F::SPOUSE_CWB_ADJUSTMENT;

// The six credit amounts a spouse can transfer on Schedule 2 (age amount and
// line 31400 first: the two that are prorated for an immigrant).
// (the age amount, line 31400, line 30500, line 31600; the last two are none).
constexpr int Sch2Transferable[6] = {F::L_30100, F::L_31400, F::L_30500, F::L_31600, 0, 0};

// Foreign tax credit.
constexpr int BasicFederalTax = F::BASIC_FED_TAX;
constexpr int FurtherFederalTax = F::L_40424;
constexpr int ForeignCreditA = F::L_40425;
constexpr int ForeignCreditB = F::L_40427;
constexpr int ForeignTaxAdjustment = F::FOREIGN_TAX_ADJUSTMENT;
constexpr int FederalForeignTaxCredit = F::L_40500;
constexpr int T2209Total1 = F::T2209_TOTAL_1;
constexpr int T2209Total2 = F::T2209_TOTAL_2;
constexpr int T2209Total3 = F::T2209_TOTAL_3;
constexpr int T2209Total4 = F::T2209_TOTAL_4;

// Pension splitting.
constexpr int EligiblePensionIncome = F::L_11500;
constexpr int EligiblePensionIncome2 = F::PENSION_INCOME_AMOUNT;
constexpr int SplitFurther = F::FURTHER_PENSION_DEDUCTION;
constexpr int SplitTax = F::SPLIT_TAX;
constexpr int TransfereeAmount = F::T1032_F5344;
// The three tax-deducted amounts.
constexpr int TaxDeducted1 = F::L_43700;
constexpr int TaxDeducted2 = F::L_43800;
constexpr int TaxDeducted3 = F::PENSION_TAX_DEDUCTED;

// Minimum tax triggers.
constexpr int MinTaxDeductionA = F::EMPLOYMENT_EXPENSES;
constexpr int MinTaxDeductionB = F::EMPLOYMENT_EXPENSES_MINTAX;
constexpr int MinTaxValueC = F::INCLUSION_RATE;
}

namespace Sch5 {
constexpr int MaritalChangeDate = 920001;
constexpr int SpouseClaim = 920002;
}

namespace T183 {
constexpr int Refiling = 920101;
constexpr int TaxpayerEmail = 920102;
constexpr int BusinessName = 920103;
constexpr int EfilerNumber = 920104;
constexpr int RepresentativeId = 920105;
constexpr int EfilerPassword = 920106;
constexpr int SoftwareCode = 920107;
}

namespace T185 {
constexpr int BusinessName = 920201;
constexpr int EfilerNumber = 920202;
constexpr int EfilerPassword = 920203;
constexpr int SoftwareCode = 920204;
}

namespace T1013 {
constexpr int SoftwareCode = 920301;
constexpr int FirstName = 920302;
constexpr int LastName = 920303;
constexpr int Sin = 920304;
constexpr int Phone = 920305;
}

namespace T1198 {
constexpr int TaxpayerName = 920401;
constexpr int Sin = 920402;
}

namespace CPT20 {
constexpr int ElectedAmount = 920501;
}

namespace T1206 {
constexpr int Amount = 920601;
}

namespace T778 {
constexpr int EarnedIncomeAdjustment = 920701;
constexpr int HigherIncomeChoice = 920702;
constexpr int SpouseIncome = 920703;
}

namespace WSD1 {
constexpr int MinTaxAmount = 920801;
}

namespace Sch11 {
constexpr int TransferAmount = TaxData_Sch11::L_32700;
}

namespace T2205 {
constexpr int SpouseName = 921001;
constexpr int AttributedAmount = 921002;
constexpr int IncomeAmount = 921003;
}

namespace Sch6 {
using S = TaxData_Sch6;
constexpr int SpouseAmount1 = S::SPOUSE_AMOUNT_1;
constexpr int SpouseAmount2 = S::SPOUSE_AMOUNT_2;
constexpr int SpouseAmount3 = S::SPOUSE_AMOUNT_3;
constexpr int SpouseFurther = S::SPOUSE_FURTHER;
constexpr int OwnAmount1 = S::OWN_AMOUNT_1;
constexpr int OwnAmount2 = S::OWN_AMOUNT_2;
constexpr int OwnAmount3 = S::OWN_AMOUNT_3;
constexpr int OwnFurther = S::OWN_FURTHER;
constexpr int SpouseAnswer = S::SPOUSE_ANSWER;
constexpr int OwnAnswer = S::OWN_ANSWER;
constexpr int SpouseWorkingIncome = S::SPOUSE_WORKING;
constexpr int SpouseFurtherIncome = S::SPOUSE_FURTHER_INCOME;
constexpr int SpouseSelfEmployment = S::SPOUSE_SELF_EMPLOYMENT;
}

namespace T2209 {
constexpr int Adjustment15 = 921201;
constexpr int OwnIncomeFlag = 921202;
constexpr int NetIncome = 921203;
constexpr int BasicTax = 921204;
constexpr int Income = 921205;
constexpr int TaxAfterCredits = 921206;
constexpr int Tax = 921207;
constexpr int Value1 = 921208;
constexpr int Value2 = 921209;
constexpr int Value3 = 921210;
constexpr int Value4 = 921211;
constexpr int Credit = 921212;
constexpr int MinTaxValue1 = 921213;
constexpr int MinTaxValue2 = 921214;
constexpr int MinTaxNetIncomeColumn = 921215;
constexpr int MinTaxNetIncome = 921216;
}

namespace T691 {
constexpr int ForeignTax1 = 921301;
constexpr int ForeignTax2 = 921302;
constexpr int ForeignCredit = 921303;
constexpr int MinimumTax = 921304;
constexpr int AdjustedNetIncome = 921305;
constexpr int FirstAmount = 921306;
constexpr int FirstTrigger = 921307;
constexpr int SecondAmount = 921308;
constexpr int SecondTrigger = 921309;
}

namespace T1032 {
constexpr int Role = 921401;
constexpr int ElectionChoice = 921402;
constexpr int ElectedAmount = 921403;
constexpr int PensionerFirstName = 921404;
constexpr int PensionerLastName = 921405;
constexpr int PensionerSin = 921406;
constexpr int PensionerAge = 921407;
constexpr int PensionerAddress = 921408;
constexpr int PensionerFurther = 921409;
constexpr int TransfereeFirstName = 921410;
constexpr int TransfereeLastName = 921411;
constexpr int TransfereeSin = 921412;
constexpr int TransfereeAge = 921413;
constexpr int TransfereeAddress = 921414;
constexpr int TransfereeFurther = 921415;
constexpr int PensionerPensionInput = 921416;
constexpr int PensionerPensionInput2 = 921417;
constexpr int TransfereePensionInput = 921418;
constexpr int SplitAmount = 921419;
constexpr int PensionerPension = 921420;
constexpr int TransfereePension = 921421;
constexpr int TaxTransfer = 921422;
constexpr int PensionerTax = 921423;
constexpr int TransfereeTax = 921424;
}

namespace T1DD {
constexpr int Number[3] = {921501, 921502, 921503};
}

namespace Sch2 {
constexpr int TransferCount = 6;
constexpr int Transfer[TransferCount] = {TaxData_Sch2::L_35100, TaxData_Sch2::L_35200, TaxData_Sch2::L_35500,
                                         TaxData_Sch2::L_35300, TaxData_Sch2::TRANSFER_6, TaxData_Sch2::TRANSFER_7};
constexpr int TuitionTransfer = TaxData_Sch2::L_35400;
}

}
