/*
 * Adds every slip of one person into a SlipTotalsStruct and, from those totals, works out which
 * forms the return needs. CalculateSlipTotals first has each slip recalculate its own amounts. It
 * then routes each slip by type to one add function, which reads the slip through SlipReader and
 * adds its boxes into the totals, often splitting a box between fields by a flag, a code, the
 * province or the person's age. Fields are only added to, raised, lowered or set, so results build
 * on the struct's starting values. A static object registers a hook with CReturnSettings that runs
 * the same pass to report required forms.
 */
#include "IndividualTaxData.h"

#include "Amounts.h"
#include "CalcForms.h"
#include "CalcRules.h"
#include "CReturnSettings.h"
#include "SlipTotalsStruct.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>

#include <QSet>

#include <algorithm>
#include <CSlipData_T5003.h>
#include <CSlipData_T5007.h>
#include <CSlipForm.h>
#include <TaxData_Slip_MBShelterAssist.h>
#include <TaxData_Slip_NR4.h>
#include <TaxData_Slip_PRPP.h>
#include <TaxData_Slip_T1204.h>
#include <TaxData_Slip_T2202.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4A.h>
#include <TaxData_Slip_T4AP.h>
#include <TaxData_Slip_T4E.h>
#include <TaxData_Slip_T4FHSA.h>
#include <TaxData_Slip_T4PS.h>
#include <TaxData_Slip_T4RIF.h>
#include <TaxData_Slip_T4RSP.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_Slip_T5006.h>
#include <TaxData_Slip_T5013.h>
#include <TaxData_Slip_T4ARCA.h>

namespace {

using Amounts::IsPresent;

// Reads one slip's values by id.
struct SlipReader
{
    // The slip being read; every read goes through it, so it must not be null.
    const CTaxData_Form* s;
    // Added to the id of every amount read (the calculated twins of T3 and T5).
    int amountOffset = 0;
    // Only amounts are shifted by amountOffset; flag and code read the unshifted id.
    double operator()(int id) const { return s->GetAmount(id + amountOffset); }
    bool flag(int id) const { return s->GetInt(id) != 0; }
    int code(int id) const { return s->GetInt(id); }
};

// Negation of IsPresent, used where a box left blank changes how a slip is counted.
bool absent(double a) { return !IsPresent(a); }

void addT4(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    const double b14 = a(14), b16 = a(16), b22 = a(22), b66 = a(66), b67 = a(67);
    // Box 10 equal to 11 marks a Quebec slip here as in the pension inputs.
    const bool quebec = a.code(TaxData_Slip_T4::BOX_10) == 11;
    const bool eiExempt = a.flag(TaxData_Slip_T4::FLAG_EI_EXEMPT);
    const bool cppExempt = a.flag(TaxData_Slip_T4::FLAG_CPP_EXEMPT);

    // A Quebec slip without CPP contributions (box 16 below 0.009 in
    // magnitude) counts with the QPP; every other slip with the CPP.
    if (quebec && absent(b16)) {
        ++t.t4NoCppQuebecSlipCount;
        t.t4Box26NoCppQuebec += a(26);
        // Once any slip of the group is CPP-exempt the flag stays true; a later non-exempt slip
        // cannot clear it.
        t.t4NoCppQuebecExemptSeen = t.t4NoCppQuebecExemptSeen || cppExempt;
    } else {
        ++t.t4CppSlipCount;
        t.t4Box26Cpp += a(26);
        t.t4CppExemptSeen = t.t4CppExemptSeen || cppExempt;
    }

    t.t4Box14 += b14;
    // The T4ContainsIndianItem check is skipped once any earlier slip has set the flag.
    if (!t.hasIndianExemptIncome)
        t.hasIndianExemptIncome = CalcForms::T4ContainsIndianItem(slip);
    if (eiExempt) {
        t.t4Box14EIExempt += b14;
        t.t4Box55EIExempt += a(55);
    } else {
        // t4AllEIExempt is only ever cleared here, so it stays at its starting value only if every
        // T4 is EI-exempt.
        t.t4AllEIExempt = false;
    }
    t.t4Box16 += b16;
    (quebec ? t.t4Box14Quebec : t.t4Box14OutsideQuebec) += b14;
    t.t4Box16A += a(TaxData_Slip_T4::BOX_16A);
    t.t4Box18 += a(18);
    t.t4Box20 += a(20);
    t.t4Box22 += b22;
    t.t4Box24 += a(24);
    // Codes 0, 1 and 2 each add their own amount id and mark that code as seen; any other code
    // adds nothing.
    switch (a.code(TaxData_Slip_T4::CHOICE_CODE)) {
    case 0: t.t4Choice0Present = true; t.t4Choice0Amount += a(TaxData_Slip_T4::CHOICE_AMOUNT_0); break;
    case 1: t.t4Choice1Present = true; t.t4Choice1Amount += a(TaxData_Slip_T4::CHOICE_AMOUNT_1); break;
    case 2: t.t4Choice2Present = true; t.t4Choice2Amount += a(TaxData_Slip_T4::CHOICE_AMOUNT_2); break;
    default: break;
    }
    t.t4Box30 += a(30);
    switch (a.code(TaxData_Slip_T4::CODE_G)) {
    case 0: t.t4AmountG0 += a(TaxData_Slip_T4::AMOUNT_G); break;
    case 1: t.t4AmountG1 += a(TaxData_Slip_T4::AMOUNT_G); break;
    default: break;
    }
    t.t4AmountH += a(TaxData_Slip_T4::AMOUNT_H);
    t.t4AmountI += a(TaxData_Slip_T4::AMOUNT_I);
    t.t4Box42 += a(42);
    t.t4AmountJ += a(TaxData_Slip_T4::AMOUNT_J);
    t.t4Box44 += a(44);
    t.t4Box46 += a(46);
    t.t4AmountK += a(TaxData_Slip_T4::AMOUNT_K);
    t.t4Box52 += a(52);
    t.t4Box55 += a(55);
    t.t4Box56 += a(56);
    t.t4Box17 += a(17);
    t.t4Box17A += a(TaxData_Slip_T4::BOX_17A);
    t.t4Box26 += a(26);
    const double q = a(TaxData_Slip_T4::AMOUNT_Q);
    t.t4AmountQ += q;
    // A Quebec slip with a positive amount Q adds boxes 14, 66 and 67 together; e.g. 30000, 2000
    // and 500 add 32500.
    if (quebec && Amounts::IsPositive(q))
        t.t4QuebecRetiringIncome += b14 + b66 + b67;
    t.t4Box66 += b66;
    t.t4Box67 += b67;
    t.t4Box71 += a(71);
    t.t4AmountL += a(TaxData_Slip_T4::AMOUNT_L);
    t.t4Box85 += a(85);
    if (a.flag(TaxData_Slip_T4::FLAG_BOX85))
        t.t4Box85Flagged += a(85);
    t.t4Box87 += a(87);
    t.t4Box88 += a(88);
    t.t4Box90 += a(90);
    t.t4Box91 += a(91);
    t.t4Box92 += a(92);
    // With tax withheld but box 14 blank, only positive boxes 66 and 67 count; e.g. box 66 500 and
    // box 67 -20 add 500.
    if (Amounts::IsPositive(b22) && absent(b14)) {
        if (Amounts::IsPositive(b66))
            t.t4RetiringWithTaxNoSalary += b66;
        if (Amounts::IsPositive(b67))
            t.t4RetiringWithTaxNoSalary += b67;
    }
    // The flag is recorded even without tax withheld; box 14 is added only when box 22 is
    // positive.
    if (a.flag(TaxData_Slip_T4::FLAG_FISHING)) {
        t.t4SpecialFlagSeen = true;
        if (Amounts::IsPositive(b22))
            t.t4Box14SpecialWithTax += b14;
    }
}

void addT5(SlipTotalsStruct& t, const CTaxData_Form* slip, bool age65)
{
    // T5 boxes are read from their calculated twins, which RecalcOwnAmounts refreshes before this
    // runs.
    const SlipReader a{slip, CSlipForm::CalculatedOffset};
    t.t5Box10 += a(10);
    t.t5Box11 += a(11);
    t.t5Box12 += a(12);
    t.t5Interest += a(TaxData_Slip_T5::INTEREST);
    t.t5Box13 += a(13);
    t.t5InterestB += a(TaxData_Slip_T5::INTEREST_B);
    t.t5InterestC += a(TaxData_Slip_T5::INTEREST_C);
    t.t5InterestD += a(TaxData_Slip_T5::INTEREST_D);
    t.t5Box14 += a(14);
    t.t5Box15 += a(15);
    t.t5Box16 += a(16);
    (a.flag(TaxData_Slip_T5::FLAG_BOX17) ? t.t5Box17Flagged : t.t5Box17) += a(17);
    t.t5Box18 += a(18);
    (a.flag(TaxData_Slip_T5::FLAG_BOX19) || age65 ? t.t5Box19Pension : t.t5Box19) += a(19);
    t.t5Box24 += a(24);
    t.t5Box25 += a(25);
    t.t5Box26 += a(26);
    t.t5Box34 += a(34);
}

void addT3(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip, CSlipForm::CalculatedOffset};
    const double b21 = a(21), b24 = a(24), b25 = a(25), b26 = a(26);
    t.t3Box21 += b21;
    // Floored at zero per slip; e.g. box 21 1000 less boxes 55, 57 and 59 of 300, 400 and 500 adds
    // 0, not -200.
    t.t3Box21Net += std::max(0.0, b21 - a(55) - a(57) - a(59));
    if (a.flag(TaxData_Slip_T3::FLAG_BOX21))
        t.t3Box21Flagged += b21;
    t.t3Box22 += a(22);
    t.t3Box23 += a(23);
    t.t3Box24 += b24;
    if (!a.flag(TaxData_Slip_T3::FLAG_BOX24))
        t.t3Box24Unflagged += b24;
    t.t3Box25 += b25;
    // Box 25 counts as taxed only on slips where box 34 is present.
    if (IsPresent(a(34)))
        t.t3Box25WithTaxPaid += b25;
    if (!a.flag(TaxData_Slip_T3::FLAG_BOX26_A))
        t.t3OtherIncomeNet += std::max(0.0, b26 - a(31));
    if (a.flag(TaxData_Slip_T3::FLAG_BOX26_B))
        t.t3Box26FlagB += b26;
    if (a.flag(TaxData_Slip_T3::FLAG_BOX26_C))
        t.t3Box26FlagC += b26;
    t.t3Box30 += a(30);
    t.t3Box31 += a(31);
    t.t3Box32 += a(32);
    t.t3Box33 += a(33);
    t.t3Box34 += a(34);
    t.t3Box35 += a(35);
    t.t3Box37 += a(37);
    t.t3Box38 += a(38);
    t.t3Box39 += a(39);
    t.t3Box49 += a(49);
    t.t3Box50 += a(50);
    t.t3Box51 += a(51);
}

void addT4E(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    const double b14 = a(14), b18 = a(18), r = a(TaxData_Slip_T4E::AMOUNT_R);
    // Box 7 is overwritten rather than summed, so the last slip with a positive box 7 sets it.
    if (Amounts::IsPositive(a(7)))
        t.t4eBox7 = a(7);
    // Net benefits are box 14 less box 18, floored at zero; a positive box 23 also adds them to
    // the Quebec total.
    const double net = std::max(0.0, b14 - b18);
    t.t4eBox14Net += net;
    if (Amounts::IsPositive(a(23)))
        t.t4eBox14NetQuebec += net;
    t.t4eBox15 += a(15);
    t.t4eBox17 += a(17);
    t.t4eBox18 += b18;
    t.t4eBox20 += a(20);
    t.t4eBox21 += a(21);
    t.t4eBox22 += a(22);
    t.t4eBox23 += a(23);
    t.t4eBox26 += a(26);
    // Box 30 counts only on slips with amount R blank; otherwise amount R is taken instead.
    if (absent(r))
        t.t4eBox30 += a(30);
    else
        t.t4eAmountR += r;
    t.t4eBox33 += a(33);
    t.t4eAmountS += a(TaxData_Slip_T4E::AMOUNT_S);
    t.t4eBox37 += a(37);
    if (Amounts::IsPositive(a(22)))
        t.t4eBox14WithTax += b14;
    if (a.flag(TaxData_Slip_T4E::FLAG_EXEMPT)) {
        t.t4eBox18Exempt += b18;
        t.hasIndianExemptIncome = true;
    }
}

void addT4RSP(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    (a.flag(TaxData_Slip_T4RSP::FLAG_QUALIFYING) ? t.t4rspBox16Qualifying : t.t4rspBox16) += a(16);
    t.t4rspBox18 += a(18);
    t.t4rspBox20 += a(20);
    t.t4rspBox22 += a(22);
    t.t4rspBox25 += a(25);
    t.t4rspBox26 += a(26);
    t.t4rspBox27 += a(27);
    const double b28 = a(28);
    // A positive box 28 is income; zero or negative goes to the deduction with its sign flipped,
    // e.g. -250 adds 250.
    if (Amounts::IsPositive(b28))
        t.t4rspBox28Income += b28;
    else
        t.t4rspBox28Deduction -= b28;
    t.t4rspBox30 += a(30);
    t.t4rspBox34 += a(34);
    // Boxes 20, 22 and 26 of spousal slips are also summed apart.
    if (a.flag(TaxData_Slip_T4RSP::FLAG_SPOUSAL))
        t.t4rspSpousalAmounts += a(20) + a(22) + a(26);
}

void addT4AOAS(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    t.t4aoasBox18 += a(18);
    t.t4aoasBox19 += a(19);
    t.t4aoasBox20 += a(20);
    t.t4aoasBox21 += a(21);
    t.t4aoasBox22 += a(22);
    t.t4aoasBox23 += a(23);
}

void raiseMax(double& maximum, double value)
{
    // The field's starting value is the floor: it changes only when a slip's value exceeds the
    // current maximum.
    if (Amounts::Exceeds(value, maximum))
        maximum = value;
}

void addT4AP(SlipTotalsStruct& t, CTaxData_Form* slip, int age)
{
    // Writes the person's age into the slip itself before reading, so the slip cannot be const
    // here.
    slip->SetInt(TaxData_Slip_T4AP::AGE, age);
    const SlipReader a{slip};
    const double b14 = a(14), b16 = a(16), b18 = a(18), b20 = a(20), amountT = a(TaxData_Slip_T4AP::AMOUNT_T);
    t.t4apBox14 += b14;
    if (Amounts::IsPositive(b14) && a.flag(TaxData_Slip_T4AP::FLAG_BOX14))
        t.t4apBox14FlagSeen = true;
    t.t4apBox15 += a(15);
    t.t4apBox16 += b16;
    t.t4apBox17 += a(17);
    t.t4apBox18 += b18;
    t.t4apBox19 += a(19);
    // The difference is taken per slip and may be negative.
    t.t4apBox20MinusBox18 += b20 - b18;
    // Maximums come only from slips with box 14 or 16 present; the unflagged maximums also skip
    // slips with FLAG_SECOND.
    if (IsPresent(b14) || IsPresent(b16)) {
        raiseMax(t.t4apMaxBox21, a(21));
        raiseMax(t.t4apMaxBox23, a(23));
        if (!a.flag(TaxData_Slip_T4AP::FLAG_SECOND)) {
            raiseMax(t.t4apMaxBox21Unflagged, a(21));
            raiseMax(t.t4apMaxBox23Unflagged, a(23));
        }
    }
    t.t4apBox22 += a(22);
    // Box 20 is summed apart only for slips whose amount T is positive.
    if (Amounts::IsPositive(amountT)) {
        t.t4apAmountT += amountT;
        t.t4apBox20WithAmountT += b20;
    }
    if (a.flag(TaxData_Slip_T4AP::FLAG_EXEMPT)) {
        t.t4apBox20Exempt += b20;
        t.hasIndianExemptIncome = true;
    }
    // Box 18 counts as taxed when either box 18 or box 22 is present.
    if (IsPresent(b18) || IsPresent(a(22)))
        t.t4apBox18WithTax += b18;
}

void addT4A(SlipTotalsStruct& t, const CTaxData_Form* slip, bool age65)
{
    const SlipReader a{slip};
    // The qualifying split also applies to anyone 65 or older, whatever the slip's flag.
    const bool qualifying = a.flag(TaxData_Slip_T4A::FLAG_QUALIFYING) || age65;
    const bool exempt = a.flag(TaxData_Slip_T4A::FLAG_EXEMPT);
    const double b16 = a(16), b18 = a(18), b22 = a(22), b24 = a(24), b28 = a(28), b105 = a(105);
    t.t4aBox16 += b16;
    t.t4aBox18 += b18;
    t.t4aBox20 += a(20);
    t.t4aBox22 += b22;
    (qualifying ? t.t4aBox24Qualifying : t.t4aBox24) += b24;
    if (a.flag(TaxData_Slip_T4A::FLAG_BOX24))
        t.t4aBox24Flagged += b24;
    // Box 28 is skipped when excluded; otherwise the kind flag sends it to field A, and its
    // absence to field B.
    if (!a.flag(TaxData_Slip_T4A::FLAG_BOX28_EXCLUDED))
        (a.flag(TaxData_Slip_T4A::FLAG_BOX28_KIND) ? t.t4aBox28A : t.t4aBox28B) += b28;
    t.t4aAmountU += a(TaxData_Slip_T4A::AMOUNT_U);
    t.t4aAmountV += a(TaxData_Slip_T4A::AMOUNT_V);
    // Research grants in box 104 less their expenses, floored at zero per slip.
    t.t4aNetResearchGrants += std::max(0.0, a(104) - a(TaxData_Slip_T4A::RESEARCH_EXPENSES));
    t.t4aAmountW += a(TaxData_Slip_T4A::AMOUNT_W);
    if (!a.flag(TaxData_Slip_T4A::FLAG_BOX30))
        t.t4aBox30 += a(30);
    t.t4aBox34 += a(34);
    if (!a.flag(TaxData_Slip_T4A::FLAG_AMOUNT_X))
        t.t4aAmountX += a(TaxData_Slip_T4A::AMOUNT_X);
    t.t4aBox40 += a(40);
    t.t4aBox42 += a(42);
    t.t4aBox46 += a(46);
    const int code105 = a.code(TaxData_Slip_T4A::CODE_BOX105);
    // Counts when tax is withheld, unless the slip's own qualifying flag is set with box 16
    // present; age does not waive this test.
    if (Amounts::IsPositive(b22) && !(a.flag(TaxData_Slip_T4A::FLAG_QUALIFYING) && IsPresent(b16))) {
        static const int kWithTaxBoxes[] = {18, 28, 30, 40, 107, 127, 198, 199, 200, 202, 203, 204, 211};
        for (int box : kWithTaxBoxes)
            t.t4aIncomeWithTaxDeducted += a(box);
        // Scholarships add only what CalcRules allows for box 105 with its code.
        t.t4aIncomeWithTaxDeducted += CalcRules::ScholarshipsWithTax(b105, code105);
    }
    switch (a.code(TaxData_Slip_T4A::CODE_BOX124)) {
    case 0: t.t4aBox124Code0 += a(124); break;
    case 1: t.t4aBox124Code1 += a(124); break;
    default: break;
    }
    t.t4aBox48 += a(48);
    (code105 == 0 ? t.t4aBox105Code0 : code105 == 1 ? t.t4aBox105Code1 : t.t4aBox105Other) += b105;
    t.t4aBox106 += a(106);
    t.t4aBox107 += a(107);
    t.t4aBox109 += a(109);
    t.t4aAmountY += a(TaxData_Slip_T4A::AMOUNT_Y);
    t.t4aBox118 += a(118);
    t.t4aBox119 += a(119);
    t.t4aAmountZ += a(TaxData_Slip_T4A::AMOUNT_Z);
    t.t4aBox125 += a(125);
    t.t4aBox127 += a(127);
    t.t4aBox128 += a(128);
    t.t4aAmount2A += a(TaxData_Slip_T4A::AMOUNT_2A);
    t.t4aAmount2B += a(TaxData_Slip_T4A::AMOUNT_2B);
    t.t4aBox131 += a(131);
    t.t4aAmount2C += a(TaxData_Slip_T4A::AMOUNT_2C);
    (qualifying ? t.t4aPensionAQualifying : t.t4aPensionA) += a(TaxData_Slip_T4A::PENSION_A);
    t.t4aAmount2D += a(TaxData_Slip_T4A::AMOUNT_2D);
    t.t4aBox135 += a(135);
    if (a.flag(TaxData_Slip_T4A::FLAG_BOX135))
        t.t4aBox135Flagged += a(135);
    t.t4aAmount2E += a(TaxData_Slip_T4A::AMOUNT_2E);
    t.t4aAmount2F += a(TaxData_Slip_T4A::AMOUNT_2F);
    t.t4aAmount2G += a(TaxData_Slip_T4A::AMOUNT_2G);
    t.t4aAmount2H += a(TaxData_Slip_T4A::AMOUNT_2H);
    t.t4aAmount2I += a(TaxData_Slip_T4A::AMOUNT_2I);
    (qualifying ? t.t4aPensionBQualifying : t.t4aPensionB) += a(TaxData_Slip_T4A::PENSION_B);
    // On an exempt slip boxes 197 and 203 go into one combined field; otherwise each goes to its
    // own field, and the comma runs both additions.
    if (exempt)
        t.t4aExemptBox197And203 += a(197) + a(203);
    else
        t.t4aBox197 += a(197), t.t4aBox203 += a(203);
    t.t4aBox198 += a(198);
    t.t4aBox199 += a(199);
    t.t4aBox200 += a(200);
    t.t4aBox201 += a(201);
    t.t4aBox202 += a(202);
    t.t4aBox204 += a(204);
    t.t4aAmount2J += a(TaxData_Slip_T4A::AMOUNT_2J);
    t.t4aBox210 += a(210);
    t.t4aBox211 += a(211);
    // Pension tax deducted is worked out only for slips with positive box 16.
    if (Amounts::IsPositive(b16))
        t.pensionTaxDeducted += CalcRules::T4APensionTaxDeducted(b22, b16, b18);
}

void addT4RIF(SlipTotalsStruct& t, const CTaxData_Form* slip, bool age65)
{
    const SlipReader a{slip};
    // Slips count as qualifying by flag or when the person is 65 or older.
    const bool qualifying = a.flag(TaxData_Slip_T4RIF::FLAG_QUALIFYING) || age65;
    const double b16 = a(16), b22 = a(22), b28 = a(28), x = a(TaxData_Slip_T4RIF::AMOUNT_X);
    (qualifying ? t.t4rifBox16Qualifying : t.t4rifBox16) += b16;
    t.t4rifBox18 += a(18);
    (qualifying ? t.t4rifBox20Qualifying : t.t4rifBox20) += a(20);
    if (Amounts::IsPositive(b22)) {
        // Box 22 qualifies more narrowly: by the slip's flag, or by FLAG_SECOND together with age
        // 65 or older.
        const bool q22 = a.flag(TaxData_Slip_T4RIF::FLAG_QUALIFYING) || (a.flag(TaxData_Slip_T4RIF::FLAG_SECOND) && age65);
        (q22 ? t.t4rifBox22Qualifying : t.t4rifBox22) += b22;
    } else {
        // A zero or negative box 22 becomes a deduction with its sign flipped.
        t.t4rifBox22Deduction -= b22;
    }
    t.t4rifBox24 += a(24);
    t.t4rifBox28 += b28;
    if (Amounts::IsPositive(x)) {
        t.t4rifAmountX += x;
        t.t4rifBox16WithAmountX += b16;
    }
    // Non-qualifying slips with tax in box 28 add box 16 plus any positive box 22; e.g. 5000, 800
    // and -100 add 5000.
    if (Amounts::IsPositive(b28) && !qualifying)
        t.t4rifIncomeWithTax += b16 + (Amounts::IsPositive(b22) ? b22 : 0.0);
    // For qualifying slips with positive box 16, box 28 tax counts as pension tax deducted.
    if (Amounts::IsPositive(b16) && qualifying)
        t.pensionTaxDeducted += b28;
}

// Adds the amounts of the ids into the fields, in pairs, each times factor.
template <int N>
void addRun(double* const (&targets)[N], const int (&ids)[N], const SlipReader& a, double factor = 1.0)
{
    // The template size keeps targets and ids the same length; each pair adds one amount times
    // factor.
    for (int k = 0; k < N; ++k)
        *targets[k] += a(ids[k]) * factor;
}

void addT5013(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    // Box 5 is a percentage turned into a fraction: box 5 of 25 gives 0.25, so an amount A of 4000
    // adds 1000. A blank box 5 makes every amount of the slip add zero.
    const double p = a(TaxData_Slip_T5013::BOX_5) / 100.0;
    double* aToL[] = {&t.t5013AmountA, &t.t5013AmountB, &t.t5013AmountC, &t.t5013AmountD,
                      &t.t5013AmountE, &t.t5013AmountF, &t.t5013AmountG, &t.t5013AmountH,
                      &t.t5013AmountI, &t.t5013AmountJ, &t.t5013AmountK, &t.t5013AmountL};
    constexpr int aToLIds[] = {TaxData_Slip_T5013::AMOUNT_A, TaxData_Slip_T5013::AMOUNT_B, TaxData_Slip_T5013::AMOUNT_C, TaxData_Slip_T5013::AMOUNT_D, TaxData_Slip_T5013::AMOUNT_E, TaxData_Slip_T5013::AMOUNT_F, TaxData_Slip_T5013::AMOUNT_G, TaxData_Slip_T5013::AMOUNT_H, TaxData_Slip_T5013::AMOUNT_I, TaxData_Slip_T5013::AMOUNT_J, TaxData_Slip_T5013::AMOUNT_K, TaxData_Slip_T5013::AMOUNT_L};
    addRun(aToL, aToLIds, a, p);
    t.t5013Box137 += a(TaxData_Slip_T5013::BOX_137) * p;
    t.t5013AmountM += a(TaxData_Slip_T5013::AMOUNT_M) * p;
    (a.flag(TaxData_Slip_T5013::FLAG_N) ? t.t5013AmountNFlagged : t.t5013AmountNUnflagged) += a(TaxData_Slip_T5013::AMOUNT_N) * p;
    t.t5013AmountO += a(TaxData_Slip_T5013::AMOUNT_O) * p;
    t.t5013Box151 += a(TaxData_Slip_T5013::BOX_151) * p;
    double* pToW[] = {&t.t5013AmountP, &t.t5013AmountQ, &t.t5013AmountR, &t.t5013AmountS,
                      &t.t5013AmountT, &t.t5013AmountU, &t.t5013AmountV, &t.t5013AmountW};
    constexpr int pToWIds[] = {TaxData_Slip_T5013::AMOUNT_P, TaxData_Slip_T5013::AMOUNT_Q, TaxData_Slip_T5013::AMOUNT_R, TaxData_Slip_T5013::AMOUNT_S, TaxData_Slip_T5013::AMOUNT_T, TaxData_Slip_T5013::AMOUNT_U, TaxData_Slip_T5013::AMOUNT_V, TaxData_Slip_T5013::AMOUNT_W};
    addRun(pToW, pToWIds, a, p);
}

void addT4PS(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    double* aToF[] = {&t.t4psAmountA, &t.t4psAmountB, &t.t4psAmountC,
                      &t.t4psAmountD, &t.t4psAmountE, &t.t4psAmountF};
    constexpr int aToFIds[] = {TaxData_Slip_T4PS::AMOUNT_A, TaxData_Slip_T4PS::AMOUNT_B, TaxData_Slip_T4PS::AMOUNT_C, TaxData_Slip_T4PS::AMOUNT_D, TaxData_Slip_T4PS::AMOUNT_E, TaxData_Slip_T4PS::AMOUNT_F};
    // The default factor of 1 adds T4PS amounts unscaled.
    addRun(aToF, aToFIds, a);
    (a.flag(TaxData_Slip_T4PS::FLAG_G) ? t.t4psAmountGFlagged : t.t4psAmountG) += a(TaxData_Slip_T4PS::AMOUNT_G);
    double* hToL[] = {&t.t4psAmountH, &t.t4psAmountI, &t.t4psAmountJ, &t.t4psAmountK, &t.t4psAmountL};
    constexpr int hToLIds[] = {TaxData_Slip_T4PS::AMOUNT_H, TaxData_Slip_T4PS::AMOUNT_I, TaxData_Slip_T4PS::AMOUNT_J, TaxData_Slip_T4PS::AMOUNT_K, TaxData_Slip_T4PS::AMOUNT_L};
    addRun(hToL, hToLIds, a);
    t.t4psAmountM += a(TaxData_Slip_T4PS::AMOUNT_M);
}

void addT4ARCA(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    double* aToG[] = {&t.t4arcaAmountA, &t.t4arcaAmountB, &t.t4arcaAmountC, &t.t4arcaAmountD,
                      &t.t4arcaAmountE, &t.t4arcaAmountF, &t.t4arcaAmountG};
    constexpr int aToGIds[] = {TaxData_Slip_T4ARCA::AMOUNT_A, TaxData_Slip_T4ARCA::AMOUNT_B, TaxData_Slip_T4ARCA::AMOUNT_C, TaxData_Slip_T4ARCA::AMOUNT_D, TaxData_Slip_T4ARCA::AMOUNT_E, TaxData_Slip_T4ARCA::AMOUNT_F, TaxData_Slip_T4ARCA::AMOUNT_G};
    // A temporary reader suffices, since no other box of the slip is read.
    addRun(aToG, aToGIds, SlipReader{slip});
}

void addNR4(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    double* aToD[] = {&t.nr4AmountA, &t.nr4AmountB, &t.nr4AmountC, &t.nr4AmountD};
    constexpr int aToDIds[] = {TaxData_Slip_NR4::AMOUNT_A, TaxData_Slip_NR4::AMOUNT_B, TaxData_Slip_NR4::AMOUNT_C, TaxData_Slip_NR4::AMOUNT_D};
    // Amounts are converted by the slip's exchange rate; e.g. a rate of 1.35 turns amount A of 100
    // into 135.
    addRun(aToD, aToDIds, a, a(TaxData_Slip_NR4::EXCHANGE_RATE));
}

void addT5006(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    // Each class cost less its reduction is floored at zero on its own.
    t.t5006NetA += std::max(0.0, a(TaxData_Slip_T5006::CLASS_A_COST_1) - a(TaxData_Slip_T5006::REDUCTION_1));
    t.t5006NetB += std::max(0.0, a(TaxData_Slip_T5006::CLASS_A_COST_2) - a(TaxData_Slip_T5006::REDUCTION_2));
    t.t5006Amount += a(TaxData_Slip_T5006::AMOUNT);
}

void addT5007(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    // Box 10 of an exempt slip goes to its own total and marks exempt income.
    if (a.flag(CSlipData_T5007::FLAG_EXEMPT)) {
        t.t5007Box10Exempt += a(10);
        t.hasIndianExemptIncome = true;
    } else {
        t.t5007Box10 += a(10);
    }
    t.t5007Box11 += a(11);
    // Only slips with province code 3 set the assistance flag or lower the minimum ratio.
    if (a.code(CSlipData_T5007::PROVINCE) == 3) {
        if (Amounts::IsPositive(a(11)))
            t.t5007ManitobaAssistance = true;
        // The minimum drops when the current value exceeds the slip's ratio, so the field's
        // starting value is the upper bound.
        if (Amounts::Exceeds(t.t5007ManitobaMinRatio, a(CSlipData_T5007::RATIO)))
            t.t5007ManitobaMinRatio = a(CSlipData_T5007::RATIO);
    }
}

void addT2202(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    for (int s = 0; s < 4; ++s) {
        // Four sessions are read by a fixed stride between session-one and session-two ids;
        // session s adds s strides to each session-one id.
        const int step = s * (TaxData_Slip_T2202::SESSION2_PART_MONTHS - TaxData_Slip_T2202::SESSION1_PART_MONTHS);
        const double partTime = a(TaxData_Slip_T2202::SESSION1_PART_MONTHS + step);
        t.t2202PartTimeMonths += partTime;
        t.t2202FullTimeMonths += a(TaxData_Slip_T2202::SESSION1_FULL_MONTHS + step);
        (IsPresent(partTime) ? t.t2202TuitionPartTime : t.t2202TuitionOther) += a(TaxData_Slip_T2202::SESSION1_TUITION + step);
    }
}

void addT4FHSA(SlipTotalsStruct& t, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    t.t4fhsaBox18 += a(18);
    t.t4fhsaBox20 += a(20);
    t.t4fhsaBox22 += a(22);
    t.t4fhsaBox24 += a(24);
    (a.code(TaxData_Slip_T4FHSA::CODE_BOX26) == 0 ? t.t4fhsaBox26 : t.t4fhsaBox26Other) += a(26);
    t.t4fhsaBox28 += a(28);
    t.t4fhsaBox30 += a(30);
    t.t4fhsaBox32 += a(32);
    t.t4fhsaBox34 += a(34);
    t.t4fhsaBox36 += a(36);
    t.t4fhsaBox38 += a(38);
}

void addOther(SlipTotalsStruct& t, int slipType, const CTaxData_Form* slip)
{
    const SlipReader a{slip};
    // Slip types without a case here add nothing.
    switch (slipType) {
    case SLIP_T5003: t.t5003Amount += a(CSlipData_T5003::AMOUNT); break;
    case SLIP_RC62: t.rc62Box10 += a(10); t.rc62Box12 += a(12); break;
    case SLIP_RC210: t.rc210Box10 += a(10); t.rc210Box11 += a(11); break;
    case SLIP_MB_SHELTER: t.mbShelterAmount += a(TaxData_Slip_MBShelterAssist::AMOUNT); break;
    case SLIP_PRPP:
        t.prppEmployeeCurrent += a(TaxData_Slip_PRPP::EMPLOYEE_CURRENT);
        t.prppEmployeePrior += a(TaxData_Slip_PRPP::EMPLOYEE_PRIOR);
        t.prppExemptCurrent += a(TaxData_Slip_PRPP::EXEMPT_CURRENT);
        t.prppExemptPrior += a(TaxData_Slip_PRPP::EXEMPT_PRIOR);
        t.prppEmployer += a(TaxData_Slip_PRPP::EMPLOYER);
        break;
    case SLIP_T1204:
        // T1204 slips are also counted, one per slip.
        ++t.t1204SlipCount;
        t.t1204ContractServices += a(TaxData_Slip_T1204::CONTRACT_SERVICES);
        t.t1204ServicesAndGoods += a(TaxData_Slip_T1204::SERVICES_AND_GOODS);
        break;
    default: break;
    }
}

bool anyPresent(std::initializer_list<double> values)
{
    // Stops at the first present value; an empty list gives false.
    for (double v : values)
        if (IsPresent(v))
            return true;
    return false;
}

bool anyPositive(std::initializer_list<double> values)
{
    // Stops at the first positive value; an empty list gives false.
    for (double v : values)
        if (Amounts::IsPositive(v))
            return true;
    return false;
}

} // namespace

void IndividualTaxData::CalculateSlipTotals(SlipTotalsStruct& t, QSet<int>& formTypes)
{
    // With no slips, neither the totals nor formTypes are touched.
    if (slips.isEmpty())
        return;
    const CTaxData_Form* t1 = GetT1();
    // Without a T1, age is 0 and no one counts as 65 or older.
    const int age = t1 ? CalcForms::T1Age(t1) : 0;
    const bool age65 = t1 && CalcForms::T1AgeNotUnder65(t1);

    // Every slip recalculates first, so the calculated twins of T3 and T5 are current before any
    // total reads them.
    for (TaxFormEntry* e : slips)
        if (e->object)
            e->object->RecalcOwnAmounts();

    // CPP and T2204 forms below are considered only when at least one T4 was seen.
    bool hasT4 = false;
    for (TaxFormEntry* e : slips) {
        CTaxData_Form* s = e->object;
        if (!s)
            continue;
        switch (e->type) {
        case SLIP_T4: hasT4 = true; addT4(t, s); break;
        case SLIP_T4A: addT4A(t, s, age65); break;
        case SLIP_T4AP: addT4AP(t, s, age); break;
        case SLIP_T4RSP: addT4RSP(t, s); break;
        case SLIP_T4E: addT4E(t, s); break;
        case SLIP_T4AOAS: addT4AOAS(t, s); break;
        case SLIP_T4RIF: addT4RIF(t, s, age65); break;
        case SLIP_T5: addT5(t, s, age65); break;
        case SLIP_T3: addT3(t, s); break;
        case SLIP_T5007: addT5007(t, s); break;
        case SLIP_T5013: addT5013(t, s); break;
        case SLIP_T4PS: addT4PS(t, s); break;
        case SLIP_T4ARCA: addT4ARCA(t, s); break;
        case SLIP_T5006: addT5006(t, s); break;
        case SLIP_NR4: addNR4(t, s); break;
        case SLIP_T2202:
            // T2202 and T4FHSA entries are added only when the object really is of that slip type.
            if (CalcForms::IsSlipOfType(s, SLIP_T2202))
                addT2202(t, s);
            break;
        case SLIP_T4FHSA:
            if (CalcForms::IsSlipOfType(s, SLIP_T4FHSA))
                addT4FHSA(t, s);
            break;
        default: addOther(t, e->type, s); break;
        }
    }
    // Taxable scholarships need the box 105 totals of every slip, so they are computed after the
    // loop.
    t.t4aTaxableScholarships = CalcRules::TaxableScholarships(t.t4aBox105Code0, t.t4aBox105Other);

    // Obtains the form and records its type; formTypes is a set, so a form required by several
    // totals appears once.
    auto require = [&](int type) {
        GetFormEntry(type, 0, true);
        formTypes.insert(type);
    };
    if (anyPresent({t.t3Box21, t.t3Box30, t.t3Box37})) {
        require(FORM_SCH3);
        // T936 is obtained along with Schedule 3 without being recorded in formTypes.
        GetFormEntry(FORM_T936, 0, true);
    }
    if (anyPresent({t.t3Box25, t.t3Box32, t.t3Box50}))
        require(FORM_WS_D1);
    if (anyPresent({t.t3Box33, t.t3Box34}))
        require(FORM_T2209);
    if (hasT4) {
        // RC381 takes precedence: a positive box 17, box 17A or Quebec no-CPP box 26 means
        // Schedule 8 is not required, even when box 16 is also positive.
        if (anyPositive({t.t4Box17, t.t4Box17A, t.t4Box26NoCppQuebec}))
            require(FORM_RC381);
        else if (anyPositive({t.t4Box16, t.t4Box16A, t.t4Box26Cpp}))
            require(FORM_SCH8);
        if (anyPositive({t.t4Box18, t.t4Box24, t.t4Box55}))
            require(FORM_T2204);
    }
    if (IsPresent(t.t4Box46))
        require(FORM_SCH9);
    if (anyPresent({t.t5Interest, t.t5Box11, t.t5Box25, t.t5Box14, t.t5Box15, t.t5Box17, t.t5Box19}))
        require(FORM_WS_D1);
    if (IsPresent(t.t5Box18))
        require(FORM_SCH3);
    if (anyPresent({t.t2202TuitionPartTime, t.t2202TuitionOther, t.t2202PartTimeMonths, t.t2202FullTimeMonths}))
        require(FORM_SCH11);
    if (IsPresent(t.t5Box16))
        require(FORM_T2209);
    if (anyPresent({t.rc210Box10, t.rc210Box11}))
        require(FORM_SCH6);
    if (anyPresent({t.t4rspBox25, t.t4rspBox27}))
        require(FORM_SCH7);
    if (IsPresent(t.t4aBox40))
        require(FORM_T1172);
    if (IsPresent(t.t4aBox46))
        require(FORM_SCH9);
    if (IsPresent(t.t4fhsaBox18))
        require(FORM_SCH15);
    if (IsPresent(t.t5013Box151))
        require(FORM_SCH3);
    if (anyPresent({t.t5013AmountA, t.t5013AmountB, t.t5013AmountQ, t.t5013AmountS, t.t5013AmountJ,
                    t.t5013AmountL, t.t5013AmountM, t.t5013AmountNUnflagged, t.t5013AmountNFlagged,
                    t.t5013AmountO}))
        require(FORM_WS_D1);
    if (anyPresent({t.t4psAmountA, t.t4psAmountB, t.t4psAmountC, t.t4psAmountD, t.t4psAmountE, t.t4psAmountF}))
        require(FORM_WS_D1);
    if (IsPresent(t.t4psAmountG))
        require(FORM_SCH3);
    if (IsPresent(t.t4psAmountL))
        require(FORM_T2209);
    // Any exempt slip of T4, T4E, T4AP or T5007 brings in T90.
    if (t.hasIndianExemptIncome)
        require(FORM_T90);
}

namespace {
// The return model asks for the forms the slips require through this hook.
void requiredFormsOfSlips(IndividualTaxData& person, QSet<int>& formTypes)
{
    // Fresh totals are built on each call and discarded; only formTypes reaches the caller.
    SlipTotalsStruct totals;
    person.CalculateSlipTotals(totals, formTypes);
}

struct RegisterRequiredForms
{
    // Registers the hook while this file's statics are initialized, before any return asks for
    // required forms.
    RegisterRequiredForms() { CReturnSettings::setRequiredFormsHook(&requiredFormsOfSlips); }
} registerRequiredForms;
}
