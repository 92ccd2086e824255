#pragma once

#include "OtherFormFields.h"
#include "T1Fields.h"

// Field ids of the form values the calculation helpers, pass 0 and the spouse
// data exchange read and write, by role. The identity fields are the ones the
// return model uses; lines of the 2025 T1 are their line numbers.
namespace FormIds {

namespace T1 {
inline const int& FirstName = T1Fields::FirstName;
inline const int& LastName = T1Fields::LastName;
inline const int& Sin = T1Fields::SIN;
inline const int& BirthDate = T1Fields::BirthDate;
inline const int& Phone = T1Fields::Phone;
inline const int& Email = T1Fields::Email1;
inline const int& SpouseSin = T1Fields::SpouseSIN;
inline const int& SpouseFirstName = T1Fields::SpouseFirstName;
inline const int& SpouseLastName = T1Fields::SpouseLastName;
inline const int& SpouseBirthDate = T1Fields::SpouseBirthDate;
inline const int& RefileFlag = T1Fields::RefileFlag;
constexpr int NetIncome = 23600;
constexpr int TaxableIncome = 26000;
constexpr int EmploymentIncome = 10100;
constexpr int OtherEmploymentIncome = 10400;
constexpr int UccbIncome = 11700;
constexpr int RdspIncome = 12500;
constexpr int UccbRepayment = 21300;
constexpr int RdspRepayment = 23200;
constexpr int BasicFederalTax = 42900;
constexpr int FederalForeignTaxCredit = 40500;
constexpr int DateOfDeath = 910999;
constexpr int DateOfEntry = 910001;
constexpr int DateOfDeparture = 910002;
constexpr int MaritalChangeDate = 910003;
constexpr int FactualResident = 910004;
constexpr int Choice49000 = 910005;
constexpr int PreparerOverride = 910006;
constexpr int CalculationMarker = 910007;
constexpr int T2205Deduction = 910008;
constexpr int T2205IncomeUnder65 = 910009;
constexpr int T2205Income65 = 910010;
constexpr int SpouseDateOfEntry = 910011;
constexpr int SpouseUccbIncome = 910012;
constexpr int SpouseRdspIncome = 910013;
constexpr int SpouseUccbRepayment = 910014;
constexpr int SpouseRdspRepayment = 910015;
constexpr int SpouseSelfEmployed = 910016;
constexpr int SpouseNetIncome = 910017;
constexpr int SpouseTaxableIncome = 910018;
constexpr int SplitIncome = 910019;
constexpr int SpouseSplitIncome = 910020;
constexpr int OwnCwbAdjustment = 910021;
constexpr int SpouseCwbAdjustment = 910022;
constexpr int NetIncomeForSpouseCredit = 910023;
constexpr int SpouseNetIncomeForCredit = 910024;
constexpr int TaxForSpouseTransfer = 910025;
constexpr int SpouseTaxForTransfer = 910026;
constexpr int IncomeForT778 = 910027;
constexpr int DaysInYear = 910028;
constexpr int ResidentDays = 910029;
constexpr int OtherWorkingIncome = 910030;
constexpr int PensionElectionKind = 910031;
constexpr int ForeignTaxAdjustment = 910032;
constexpr int FurtherFederalTax = 910033;
constexpr int ForeignCreditA = 910034;
constexpr int ForeignCreditB = 910035;
constexpr int T2209Total1 = 910036;
constexpr int T2209Total2 = 910037;
constexpr int T2209Total3 = 910038;
constexpr int T2209Total4 = 910039;
constexpr int EarnedIncomeA = 910040;
constexpr int EarnedIncomeB = 910041;
constexpr int EligiblePensionIncome = 910042;
constexpr int EligiblePensionIncome2 = 910043;
constexpr int SplitFurther = 910044;
constexpr int SplitTax = 910045;
constexpr int TransfereeAmount = 910046;
constexpr int MinimumTaxFlag = 910047;
constexpr int MinTaxDeductionA = 910048;
constexpr int MinTaxDeductionB = 910049;
constexpr int MinTaxValueC = 910050;
constexpr int TaxDeducted1 = 910051;
constexpr int TaxDeducted2 = 910052;
constexpr int TaxDeducted3 = 910053;
constexpr int DirectDeposit[3] = {910054, 910055, 910056};
// The six credit amounts a spouse can transfer on Schedule 2 (age amount first,
// line 31400 pension amount second).
constexpr int Sch2Transferable[6] = {30100, 31400, 31600, 31800, 31200, 910057};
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
constexpr int TransferAmount = 920901;
}

namespace T2205 {
constexpr int SpouseName = 921001;
constexpr int AttributedAmount = 921002;
constexpr int IncomeAmount = 921003;
}

namespace Sch6 {
constexpr int SpouseAmount1 = 921101;
constexpr int SpouseAmount2 = 921102;
constexpr int SpouseAmount3 = 921103;
constexpr int SpouseFurther = 921104;
constexpr int OwnAmount1 = 921105;
constexpr int OwnAmount2 = 921106;
constexpr int OwnAmount3 = 921107;
constexpr int OwnFurther = 921108;
constexpr int SpouseAnswer = 921109;
constexpr int OwnAnswer = 921110;
constexpr int SpouseWorkingIncome = 921111;
constexpr int SpouseFurtherIncome = 921112;
constexpr int SpouseSelfEmployment = 921113;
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
constexpr int Transfer[TransferCount] = {921511, 921512, 921513, 921514, 921515, 921516};
constexpr int TuitionTransfer = 921521;
}

}
