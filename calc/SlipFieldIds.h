/*
 * Gives each slip kind a set of short, named, compile-time field ids, each copied from a constant
 * of that slip's data class, so the slip-total code can read lettered boxes, further amounts,
 * flags and codes without using the slip classes' own constant names. Nothing here holds state or
 * runs code; each namespace aliases its slip class as S and takes ids from it. The arrays list
 * lettered amounts in letter order so that callers can loop over them, and index i is the letter i
 * places after the first. The T2202 ids are those of the first session, and the ids of later
 * sessions are reached through SessionStride.
 */
#pragma once

#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"

// The slip values the slip totals read beside the numbered boxes (whose ids
// are the box numbers): lettered boxes, further amounts, flags and codes, as
// the slip classes name them.
namespace SlipIds {

// T3 and T5 amounts are read from their calculated twins (the holder's share).
constexpr int CalculatedOffset = CSlipForm::CalculatedOffset;

namespace T4 {
using S = TaxData_Slip_T4;
// Box 10 is given a name here, Province, because the totals read it as a province rather than as a
// numbered amount.
constexpr int Province = S::BOX_10;
constexpr int Box16A = S::BOX_16A;
constexpr int Box17A = S::BOX_17A;
constexpr int EIExempt = S::FLAG_EI_EXEMPT;
constexpr int CppExempt = S::FLAG_CPP_EXEMPT;
constexpr int ChoiceCode = S::CHOICE_CODE;
// The three choice-amount slots are indexed 0 to 2 and share the single ChoiceCode id above, so a
// caller that wants all three must read each id.
constexpr int ChoiceAmount0 = S::CHOICE_AMOUNT_0;
constexpr int ChoiceAmount1 = S::CHOICE_AMOUNT_1;
constexpr int ChoiceAmount2 = S::CHOICE_AMOUNT_2;
constexpr int CodeG = S::CODE_G;
constexpr int AmountG = S::AMOUNT_G;
constexpr int AmountH = S::AMOUNT_H;
constexpr int AmountI = S::AMOUNT_I;
constexpr int AmountJ = S::AMOUNT_J;
constexpr int AmountK = S::AMOUNT_K;
constexpr int AmountL = S::AMOUNT_L;
constexpr int AmountQ = S::AMOUNT_Q;
constexpr int Box85Flag = S::FLAG_BOX85;
constexpr int Fishing = S::FLAG_FISHING;
}

namespace T3 {
using S = TaxData_Slip_T3;
constexpr int Box21Flag = S::FLAG_BOX21;
constexpr int Box24Flag = S::FLAG_BOX24;
constexpr int Box26FlagA = S::FLAG_BOX26_A;
constexpr int Box26FlagB = S::FLAG_BOX26_B;
constexpr int Box26FlagC = S::FLAG_BOX26_C;
}

namespace T5 {
using S = TaxData_Slip_T5;
constexpr int Box17Flag = S::FLAG_BOX17;
constexpr int Box19Flag = S::FLAG_BOX19;
constexpr int Interest = S::INTEREST;
constexpr int InterestB = S::INTEREST_B;
constexpr int InterestC = S::INTEREST_C;
constexpr int InterestD = S::INTEREST_D;
}

namespace T4E {
using S = TaxData_Slip_T4E;
constexpr int Exempt = S::FLAG_EXEMPT;
constexpr int AmountR = S::AMOUNT_R;
constexpr int AmountS = S::AMOUNT_S;
}

namespace T4RSP {
using S = TaxData_Slip_T4RSP;
constexpr int Qualifying = S::FLAG_QUALIFYING;
constexpr int Spousal = S::FLAG_SPOUSAL;
}

namespace T4AP {
using S = TaxData_Slip_T4AP;
constexpr int Box14Flag = S::FLAG_BOX14;
constexpr int SecondFlag = S::FLAG_SECOND;
constexpr int Exempt = S::FLAG_EXEMPT;
constexpr int AmountT = S::AMOUNT_T;
constexpr int Age = S::AGE;
}

namespace T4A {
using S = TaxData_Slip_T4A;
constexpr int Qualifying = S::FLAG_QUALIFYING;
// The pension flag of the income-with-tax rule is the qualifying-pension flag.
constexpr int PensionFlag = S::FLAG_QUALIFYING;
constexpr int Box24Flag = S::FLAG_BOX24;
constexpr int Box28Kind = S::FLAG_BOX28_KIND;
constexpr int Box28Excluded = S::FLAG_BOX28_EXCLUDED;
constexpr int ResearchExpenses = S::RESEARCH_EXPENSES;
constexpr int Box30Flag = S::FLAG_BOX30;
constexpr int AmountXFlag = S::FLAG_AMOUNT_X;
constexpr int Box124Code = S::CODE_BOX124;
constexpr int Box105Code = S::CODE_BOX105;
constexpr int Box135Flag = S::FLAG_BOX135;
constexpr int Exempt = S::FLAG_EXEMPT;
constexpr int AmountU = S::AMOUNT_U;
constexpr int AmountV = S::AMOUNT_V;
constexpr int AmountW = S::AMOUNT_W;
constexpr int AmountX = S::AMOUNT_X;
constexpr int AmountY = S::AMOUNT_Y;
constexpr int AmountZ = S::AMOUNT_Z;
constexpr int Amount2A = S::AMOUNT_2A;
constexpr int Amount2B = S::AMOUNT_2B;
constexpr int Amount2C = S::AMOUNT_2C;
constexpr int PensionA = S::PENSION_A;
constexpr int Amount2D = S::AMOUNT_2D;
constexpr int Amount2E = S::AMOUNT_2E;
constexpr int Amount2F = S::AMOUNT_2F;
constexpr int Amount2G = S::AMOUNT_2G;
constexpr int Amount2H = S::AMOUNT_2H;
constexpr int Amount2I = S::AMOUNT_2I;
constexpr int PensionB = S::PENSION_B;
constexpr int Amount2J = S::AMOUNT_2J;
}

namespace T4RIF {
using S = TaxData_Slip_T4RIF;
constexpr int Qualifying = S::FLAG_QUALIFYING;
constexpr int SecondFlag = S::FLAG_SECOND;
constexpr int AmountX = S::AMOUNT_X;
}

namespace T4PS {
using S = TaxData_Slip_T4PS;
// Index 0 is amount A and index 5 is amount F; G stays outside the array because it has its own
// flag, GFlag.
constexpr int AToF[6] = {S::AMOUNT_A, S::AMOUNT_B, S::AMOUNT_C, S::AMOUNT_D, S::AMOUNT_E, S::AMOUNT_F};
constexpr int AmountG = S::AMOUNT_G;
constexpr int GFlag = S::FLAG_G;
// Amounts H through L in letter order, five entries; M is kept apart as AmountM.
constexpr int HToL[5] = {S::AMOUNT_H, S::AMOUNT_I, S::AMOUNT_J, S::AMOUNT_K, S::AMOUNT_L};
constexpr int AmountM = S::AMOUNT_M;
}

namespace T5006 {
using S = TaxData_Slip_T5006;
// AMOUNT_1 to AMOUNT_4 in order at indexes 0 to 3, separate from the single Amount id below.
constexpr int Amounts[4] = {S::AMOUNT_1, S::AMOUNT_2, S::AMOUNT_3, S::AMOUNT_4};
constexpr int Amount = S::AMOUNT;
}

namespace T4ARCA {
using S = TaxData_Slip_T4ARCA;
// Seven entries in letter order, so index i is the letter i places after A: index 0 is A and index
// 6 is G.
constexpr int AToG[7] = {S::AMOUNT_A, S::AMOUNT_B, S::AMOUNT_C, S::AMOUNT_D, S::AMOUNT_E, S::AMOUNT_F, S::AMOUNT_G};
}

namespace T1204 {
constexpr int ContractServices = TaxData_Slip_T1204::CONTRACT_SERVICES;
constexpr int ServicesAndGoods = TaxData_Slip_T1204::SERVICES_AND_GOODS;
}

namespace MBShelter {
constexpr int Amount = TaxData_Slip_MBShelterAssist::AMOUNT;
}

namespace PRPP {
using S = TaxData_Slip_PRPP;
constexpr int EmployeeCurrent = S::EMPLOYEE_CURRENT;
constexpr int EmployeePrior = S::EMPLOYEE_PRIOR;
constexpr int ExemptCurrent = S::EXEMPT_CURRENT;
constexpr int ExemptPrior = S::EXEMPT_PRIOR;
constexpr int Employer = S::EMPLOYER;
}

namespace NR4 {
using S = TaxData_Slip_NR4;
constexpr int AToD[4] = {S::AMOUNT_A, S::AMOUNT_B, S::AMOUNT_C, S::AMOUNT_D};
constexpr int ExchangeRate = S::EXCHANGE_RATE;
}

namespace T2202 {
using S = TaxData_Slip_T2202;
// Per session s (0..3): months part-time, months full-time, eligible tuition.
constexpr int SessionStride = S::SESSION2_PART_MONTHS - S::SESSION1_PART_MONTHS;
// The ids of session s are SessionPartTime + s*SessionStride, and likewise for the full-time and
// tuition ids. For example, with a stride of 3 and a part-time id of 100, session 2 (s = 2) reads
// id 106. This works only while every session's fields sit at the spacing measured between
// sessions 1 and 2.
constexpr int SessionPartTime = S::SESSION1_PART_MONTHS;
constexpr int SessionFullTime = S::SESSION1_FULL_MONTHS;
constexpr int SessionTuition = S::SESSION1_TUITION;
}

namespace T4FHSA {
constexpr int Box26Code = TaxData_Slip_T4FHSA::CODE_BOX26;
}

namespace T5003 {
constexpr int Amount = CSlipData_T5003::AMOUNT;
}

namespace T5007 {
using S = CSlipData_T5007;
constexpr int Exempt = S::FLAG_EXEMPT;
constexpr int Province = S::PROVINCE;
constexpr int Ratio = S::RATIO;
}

namespace T5013 {
using S = TaxData_Slip_T5013;
// Box 5 of the T5013 is read under the name Percentage.
constexpr int Percentage = S::BOX_5;
// Twelve entries, A through L; AmountA below repeats index 0 under its own name for callers that
// need only A.
constexpr int AToL[12] = {S::AMOUNT_A, S::AMOUNT_B, S::AMOUNT_C, S::AMOUNT_D, S::AMOUNT_E, S::AMOUNT_F,
                          S::AMOUNT_G, S::AMOUNT_H, S::AMOUNT_I, S::AMOUNT_J, S::AMOUNT_K, S::AMOUNT_L};
constexpr int AmountA = S::AMOUNT_A;
constexpr int Box137 = S::BOX_137;
constexpr int AmountM = S::AMOUNT_M;
constexpr int AmountN = S::AMOUNT_N;
constexpr int NFlag = S::FLAG_N;
constexpr int AmountO = S::AMOUNT_O;
constexpr int Box151 = S::BOX_151;
// Amounts P through W, eight entries in letter order; M, N and O stay separate, and N has its own
// flag, NFlag.
constexpr int PToW[8] = {S::AMOUNT_P, S::AMOUNT_Q, S::AMOUNT_R, S::AMOUNT_S,
                         S::AMOUNT_T, S::AMOUNT_U, S::AMOUNT_V, S::AMOUNT_W};
}

}
