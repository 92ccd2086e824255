/*
 * Tests IndividualTaxData::CalculateSlipTotals, which reads a person's slips into a
 * SlipTotalsStruct and adds to a set the form types those slips need. The rows() table gives each
 * case one slip and one expected total, and everyKind runs each row in its own household.
 * everyTotalIsFilled fills every slip type in several ways and, together with the rows, checks
 * that each listed total moves off its default. It also checks the exact set of required forms.
 * Other tests cover Quebec T4s, EI exemption, scholarships, partnership shares, T4A(P) months,
 * form creation, the age-65 split, repeated runs and the pension helpers. slipWith records ids it
 * could not set in missingFields, and cleanup fails the test when that list is not empty and
 * clears it after every test.
 */
#include "CalcFixture.h"
#include "SlipTotalsStruct.h"

#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <CFieldForm.h>
#include <IndividualTaxData.h>

#include <QtTest>

#include <cstring>
#include <new>
#include <vector>
#include <CSlipData_T5003.h>
#include <CSlipData_T5007.h>
#include <TaxData_CPT20_New.h>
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
#include <TaxData_Slip_T5013.h>
#include <TaxData_T1New.h>
#include <TaxData_Slip_T4ARCA.h>
#include <TaxData_Slip_T5006.h>

using namespace CalcFixture;

namespace {
// One value to put on a slip before the totals are calculated.
struct Value
{
    // Field id on the slip; for a slip type with no library class it is written with SetAmount,
    // otherwise through set().
    int id;
    // Written as a double even for codes, flags and month counts, such as the province code 11 or
    // the flag value 1.
    double v;
};

// One slip with its values, and one total it must produce.
struct Row
{
    // Label shown in the failure message of everyKind.
    const char* name;
    // Slip type handed to addSlip; a type with no class becomes a FakeForm in slipWith.
    int slipType;
    // Set in order, so a later value for the same id overwrites an earlier one.
    std::vector<Value> values;
    // Pointer to the member of the record that everyKind reads after the calculation.
    double SlipTotalsStruct::*field;
    // Compared with a tolerance of 1e-9, so products such as a rate times an amount need not be
    // exact.
    double expected;
};

// Built once on first call and shared by everyKind and everyTotalIsFilled, so a row added here is
// checked by both.
const std::vector<Row>& rows()
{
    using T = SlipTotalsStruct;
    // Several expectations follow from simple arithmetic on the row's values. T3 box 21 net 650 is
    // 1000 less 200, 100 and 50, and 100 less 200 floors at 0. T4RSP box 28 of -200 yields a
    // deduction of 200. NR4 gives 100 times 1.35, which is 135. T5013 with box 5 at 25 gives 400
    // times 25 percent, which is 100. T4A with tax gives 100 plus 50 plus 900, the sum of boxes
    // 18, 107 and 105. The T2202 rows reach session N's field as session 1's id plus N-1 times the
    // gap between the session 2 and session 1 part-month ids. The last row's slip type has no
    // class and must leave the totals at 0.
    static const std::vector<Row> table = {
        {"RC62 box 10", SLIP_RC62, {{10, 100}}, &T::rc62Box10, 100},
        {"RC210 box 11", SLIP_RC210, {{11, 55}}, &T::rc210Box11, 55},
        {"T3 box 21 net", SLIP_T3, {{21, 1000}, {55, 200}, {57, 100}, {59, 50}}, &T::t3Box21Net, 650},
        {"T3 box 21 net floors at 0", SLIP_T3, {{21, 100}, {55, 200}}, &T::t3Box21Net, 0},
        {"T3 box 25 with tax", SLIP_T3, {{25, 300}, {34, 45}}, &T::t3Box25WithTaxPaid, 300},
        {"T3 other income net", SLIP_T3, {{26, 500}, {31, 120}}, &T::t3OtherIncomeNet, 380},
        {"T3 flagged 26 excluded", SLIP_T3, {{26, 500}, {TaxData_Slip_T3::FLAG_BOX26_A, 1}}, &T::t3OtherIncomeNet, 0},
        {"T4 box 14 outside Quebec", SLIP_T4, {{14, 50000}, {TaxData_Slip_T4::BOX_10, 9}}, &T::t4Box14OutsideQuebec, 50000},
        {"T4 box 26 CPP", SLIP_T4, {{26, 48000}, {16, 2600}, {TaxData_Slip_T4::BOX_10, 11}}, &T::t4Box26Cpp, 48000},
        {"T4 choice 1", SLIP_T4, {{TaxData_Slip_T4::CHOICE_CODE, 1}, {TaxData_Slip_T4::CHOICE_AMOUNT_1, 75}}, &T::t4Choice1Amount, 75},
        {"T4 choice other", SLIP_T4, {{TaxData_Slip_T4::CHOICE_CODE, 5}, {TaxData_Slip_T4::CHOICE_AMOUNT_0, 75}}, &T::t4Choice0Amount, 0},
        {"T4 G code 1", SLIP_T4, {{TaxData_Slip_T4::CODE_G, 1}, {TaxData_Slip_T4::AMOUNT_G, 40}}, &T::t4AmountG1, 40},
        {"T4 Quebec retiring", SLIP_T4, {{TaxData_Slip_T4::BOX_10, 11}, {TaxData_Slip_T4::AMOUNT_Q, 1}, {14, 10}, {66, 20}, {67, 30}},
         &T::t4QuebecRetiringIncome, 60},
        {"T4 retiring with tax, no salary", SLIP_T4, {{22, 100}, {66, 400}, {67, -5}}, &T::t4RetiringWithTaxNoSalary, 400},
        {"T4F with tax", SLIP_T4, {{TaxData_Slip_T4::FLAG_FISHING, 1}, {14, 900}, {22, 10}}, &T::t4Box14SpecialWithTax, 900},
        {"T4 box 55 EI exempt", SLIP_T4, {{55, 80}, {TaxData_Slip_T4::FLAG_EI_EXEMPT, 1}}, &T::t4Box55EIExempt, 80},
        {"T5 box 19 flagged", SLIP_T5, {{19, 250}, {TaxData_Slip_T5::FLAG_BOX19, 1}}, &T::t5Box19Pension, 250},
        {"T5 box 19 under 65", SLIP_T5, {{19, 250}}, &T::t5Box19, 250},
        {"T5 box 17 flagged", SLIP_T5, {{17, 30}, {TaxData_Slip_T5::FLAG_BOX17, 1}}, &T::t5Box17Flagged, 30},
        {"T4E box 7 last", SLIP_T4E, {{7, 30}}, &T::t4eBox7, 30},
        {"T4E net 14", SLIP_T4E, {{14, 800}, {18, 300}, {23, 5}}, &T::t4eBox14NetQuebec, 500},
        {"T4E box 30 without R", SLIP_T4E, {{30, 120}}, &T::t4eBox30, 120},
        {"T4E R instead of 30", SLIP_T4E, {{30, 120}, {TaxData_Slip_T4E::AMOUNT_R, 60}}, &T::t4eBox30, 0},
        {"T4RSP negative 28", SLIP_T4RSP, {{28, -200}}, &T::t4rspBox28Deduction, 200},
        {"T4RSP spousal", SLIP_T4RSP, {{20, 1}, {22, 2}, {26, 3}, {TaxData_Slip_T4RSP::FLAG_SPOUSAL, 1}}, &T::t4rspSpousalAmounts, 6},
        {"T4RSP qualifying", SLIP_T4RSP, {{16, 900}, {TaxData_Slip_T4RSP::FLAG_QUALIFYING, 1}}, &T::t4rspBox16Qualifying, 900},
        {"T4A(OAS) box 21", SLIP_T4AOAS, {{21, 400}}, &T::t4aoasBox21, 400},
        {"T4A(P) 20 minus 18", SLIP_T4AP, {{20, 700}, {18, 200}}, &T::t4apBox20MinusBox18, 500},
        {"T4A(P) amount T", SLIP_T4AP, {{TaxData_Slip_T4AP::AMOUNT_T, 10}, {20, 70}}, &T::t4apBox20WithAmountT, 70},
        {"T4A pension tax", SLIP_T4A, {{16, 1000}, {18, 1000}, {22, 300}}, &T::pensionTaxDeducted, 150},
        {"T4A 28 kind A", SLIP_T4A, {{28, 90}, {TaxData_Slip_T4A::FLAG_BOX28_KIND, 1}}, &T::t4aBox28A, 90},
        {"T4A 28 excluded", SLIP_T4A, {{28, 90}, {TaxData_Slip_T4A::FLAG_BOX28_EXCLUDED, 1}}, &T::t4aBox28B, 0},
        {"T4A research net", SLIP_T4A, {{104, 900}, {TaxData_Slip_T4A::RESEARCH_EXPENSES, 200}}, &T::t4aNetResearchGrants, 700},
        {"T4A with tax", SLIP_T4A, {{22, 10}, {18, 100}, {107, 50}, {105, 900}, {TaxData_Slip_T4A::CODE_BOX105, 2}},
         &T::t4aIncomeWithTaxDeducted, 1050},
        {"T4A pension slip not with tax", SLIP_T4A, {{22, 10}, {16, 5}, {18, 100}, {TaxData_Slip_T4A::FLAG_QUALIFYING, 1}},
         &T::t4aIncomeWithTaxDeducted, 0},
        {"T4A exempt 197", SLIP_T4A, {{197, 40}, {203, 2}, {TaxData_Slip_T4A::FLAG_EXEMPT, 1}}, &T::t4aExemptBox197And203, 42},
        {"T4RIF qualifying", SLIP_T4RIF, {{16, 500}, {28, 50}, {TaxData_Slip_T4RIF::FLAG_QUALIFYING, 1}}, &T::pensionTaxDeducted, 50},
        {"T4RIF with tax", SLIP_T4RIF, {{16, 500}, {22, 20}, {28, 50}}, &T::t4rifIncomeWithTax, 520},
        {"T4RIF 22 deduction", SLIP_T4RIF, {{22, -30}}, &T::t4rifBox22Deduction, 30},
        {"T5003", SLIP_T5003, {{CSlipData_T5003::AMOUNT, 12}}, &T::t5003Amount, 12},
        {"T5007 exempt", SLIP_T5007, {{10, 300}, {CSlipData_T5007::FLAG_EXEMPT, 1}}, &T::t5007Box10Exempt, 300},
        {"T5007 Manitoba ratio", SLIP_T5007, {{CSlipData_T5007::PROVINCE, 3}, {CSlipData_T5007::RATIO, 0.4}},
         &T::t5007ManitobaMinRatio, 0.4},
        {"T5007 ratio elsewhere", SLIP_T5007, {{CSlipData_T5007::PROVINCE, 9}, {CSlipData_T5007::RATIO, 0.4}},
         &T::t5007ManitobaMinRatio, 1.0},
        {"T5013 amount W", SLIP_T5013, {{TaxData_Slip_T5013::BOX_5, 25}, {TaxData_Slip_T5013::AMOUNT_W, 400}}, &T::t5013AmountW, 100},
        {"T5013 N flagged", SLIP_T5013, {{TaxData_Slip_T5013::BOX_5, 100}, {TaxData_Slip_T5013::AMOUNT_N, 40}, {TaxData_Slip_T5013::FLAG_N, 1}},
         &T::t5013AmountNFlagged, 40},
        {"T4PS G flagged", SLIP_T4PS, {{TaxData_Slip_T4PS::AMOUNT_G, 8}, {TaxData_Slip_T4PS::FLAG_G, 1}}, &T::t4psAmountGFlagged, 8},
        {"T4PS L", SLIP_T4PS, {{TaxData_Slip_T4PS::AMOUNT_L, 6}}, &T::t4psAmountL, 6},
        {"T4A-RCA D", SLIP_T4ARCA, {{TaxData_Slip_T4ARCA::AMOUNT_D, 33}}, &T::t4arcaAmountD, 33},
        {"T5006 net B", SLIP_T5006, {{TaxData_Slip_T5006::CLASS_A_COST_2, 50}, {TaxData_Slip_T5006::REDUCTION_2, 20}}, &T::t5006NetB, 30},
        {"MB shelter", SLIP_MB_SHELTER, {{TaxData_Slip_MBShelterAssist::AMOUNT, 70}}, &T::mbShelterAmount, 70},
        {"PRPP employer", SLIP_PRPP, {{TaxData_Slip_PRPP::EMPLOYER, 90}}, &T::prppEmployer, 90},
        {"T1204 services", SLIP_T1204, {{TaxData_Slip_T1204::SERVICES_AND_GOODS, 15}}, &T::t1204ServicesAndGoods, 15},
        {"NR4 at rate", SLIP_NR4, {{TaxData_Slip_NR4::AMOUNT_B, 100}, {TaxData_Slip_NR4::EXCHANGE_RATE, 1.35}}, &T::nr4AmountB, 135},
        {"T2202 tuition", SLIP_T2202,
         {{TaxData_Slip_T2202::SESSION1_PART_MONTHS, 2}, {TaxData_Slip_T2202::SESSION1_TUITION, 800}, {TaxData_Slip_T2202::SESSION1_TUITION + (TaxData_Slip_T2202::SESSION2_PART_MONTHS - TaxData_Slip_T2202::SESSION1_PART_MONTHS), 500},
          {TaxData_Slip_T2202::SESSION1_FULL_MONTHS + (TaxData_Slip_T2202::SESSION2_PART_MONTHS - TaxData_Slip_T2202::SESSION1_PART_MONTHS), 4}},
         &T::t2202TuitionPartTime, 800},
        {"T2202 other tuition", SLIP_T2202, {{TaxData_Slip_T2202::SESSION1_TUITION + 3 * (TaxData_Slip_T2202::SESSION2_PART_MONTHS - TaxData_Slip_T2202::SESSION1_PART_MONTHS), 500}}, &T::t2202TuitionOther, 500},
        {"T4FHSA 26 other code", SLIP_T4FHSA, {{26, 45}, {TaxData_Slip_T4FHSA::CODE_BOX26, 2}}, &T::t4fhsaBox26Other, 45},
        {"unknown slip type", SLIP_UNUSED_12, {{10, 45}}, &T::rc62Box10, 0},
    };
    // Returns a reference to the function-local static, which stays valid for the whole run.
    return table;
}

// A fresh record built on zeroed bytes, so that whole records compare bytewise.
struct ZeroedTotals
{
    // Zero-initialised storage, aligned and sized for the record, so bytes that no member covers
    // start out equal in every instance.
    alignas(SlipTotalsStruct) unsigned char bytes[sizeof(SlipTotalsStruct)] = {};
    // Placement new builds the record over the zeroed bytes; no destructor is run for it.
    SlipTotalsStruct* t = new (bytes) SlipTotalsStruct;
    // Compares every byte, padding included. Doubles are therefore compared bit for bit: 0.0 and
    // -0.0 differ, and a NaN equals itself when its bits match.
    bool operator==(const ZeroedTotals& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};

// Ids a test set on a slip that has no such field (each test checks it is empty).
QStringList missingFields;

// A slip of the forms library's class with the values set; every id must be
// a field of that slip.
CTaxData_Form* slipWith(IndividualTaxData* p, int type, const std::vector<Value>& values)
{
    // addSlip returns null for slip types the forms library has no class for; the next branch
    // handles that case.
    CTaxData_Form* s = addSlip(p, type);
    if (!s) { // a slip type the library has no class for: an object of no known kind
        // A stand-alone form of slip kind with an empty name, so the calculation meets a slip it
        // has no handler for.
        auto* fake = new FakeForm(CTaxData_Form::KindSlip, type, QString());
        // Adding the entry to the person's slips list is what makes CalculateSlipTotals see the
        // fake slip.
        p->slips.append(new TaxFormEntry{type, p->GetNextId(), 0, fake});
        // The fake accepts any id, so nothing is reported as missing on this path.
        for (const Value& v : values)
            fake->SetAmount(v.id, v.v);
        return fake;
    }
    // When set() returns false, the id is not a field of this slip. It is recorded as "slip TYPE
    // field ID" rather than failing at once, and cleanup fails the test with the whole list.
    for (const Value& v : values)
        if (!set(s, v.id, v.v))
            missingFields << QStringLiteral("slip %1 field %2").arg(type).arg(v.id);
    return s;
}

// Every total of the record, by kind.
const std::vector<std::pair<const char*, double SlipTotalsStruct::*>>& amountTotals()
{
    using T = SlipTotalsStruct;
    // Name and member pointer of each double total that everyTotalIsFilled checks. A double member
    // added to SlipTotalsStruct is only checked once it is listed here, and the name is what
    // appears in the failure message.
    static const std::vector<std::pair<const char*, double SlipTotalsStruct::*>> all = {
        {"rc62Box10", &T::rc62Box10}, {"rc62Box12", &T::rc62Box12}, {"rc210Box10", &T::rc210Box10},
        {"rc210Box11", &T::rc210Box11}, {"t3Box21", &T::t3Box21}, {"t3Box21Net", &T::t3Box21Net},
        {"t3Box21Flagged", &T::t3Box21Flagged}, {"t3Box22", &T::t3Box22}, {"t3Box23", &T::t3Box23},
        {"t3Box24", &T::t3Box24}, {"t3Box24Unflagged", &T::t3Box24Unflagged}, {"t3Box25", &T::t3Box25},
        {"t3Box25WithTaxPaid", &T::t3Box25WithTaxPaid}, {"t3OtherIncomeNet", &T::t3OtherIncomeNet},
        {"t3Box26FlagB", &T::t3Box26FlagB}, {"t3Box26FlagC", &T::t3Box26FlagC}, {"t3Box30", &T::t3Box30},
        {"t3Box31", &T::t3Box31}, {"t3Box32", &T::t3Box32}, {"t3Box33", &T::t3Box33}, {"t3Box34", &T::t3Box34},
        {"t3Box35", &T::t3Box35}, {"t3Box37", &T::t3Box37}, {"t3Box38", &T::t3Box38}, {"t3Box39", &T::t3Box39},
        {"t3Box49", &T::t3Box49}, {"t3Box50", &T::t3Box50}, {"t3Box51", &T::t3Box51}, {"t4Box14", &T::t4Box14},
        {"t4Box14EIExempt", &T::t4Box14EIExempt}, {"t4Box16", &T::t4Box16}, {"t4Box14Quebec", &T::t4Box14Quebec},
        {"t4Box14OutsideQuebec", &T::t4Box14OutsideQuebec}, {"t4Box16A", &T::t4Box16A}, {"t4Box18", &T::t4Box18},
        {"t4Box20", &T::t4Box20}, {"t4Box22", &T::t4Box22}, {"t4Box24", &T::t4Box24},
        {"t4Choice0Amount", &T::t4Choice0Amount}, {"t4Choice1Amount", &T::t4Choice1Amount},
        {"t4Choice2Amount", &T::t4Choice2Amount}, {"t4Box30", &T::t4Box30}, {"t4AmountG0", &T::t4AmountG0},
        {"t4AmountG1", &T::t4AmountG1}, {"t4AmountH", &T::t4AmountH}, {"t4AmountI", &T::t4AmountI},
        {"t4Box42", &T::t4Box42}, {"t4AmountJ", &T::t4AmountJ}, {"t4Box44", &T::t4Box44}, {"t4Box46", &T::t4Box46},
        {"t4AmountK", &T::t4AmountK}, {"t4Box52", &T::t4Box52}, {"t4Box55", &T::t4Box55},
        {"t4Box55EIExempt", &T::t4Box55EIExempt}, {"t4Box56", &T::t4Box56}, {"t4Box17", &T::t4Box17},
        {"t4Box17A", &T::t4Box17A},
        {"t4Box26", &T::t4Box26}, {"t4Box26NoCppQuebec", &T::t4Box26NoCppQuebec}, {"t4Box26Cpp", &T::t4Box26Cpp},
        {"t4AmountQ", &T::t4AmountQ}, {"t4QuebecRetiringIncome", &T::t4QuebecRetiringIncome},
        {"t4Box66", &T::t4Box66}, {"t4Box67", &T::t4Box67}, {"t4Box71", &T::t4Box71}, {"t4AmountL", &T::t4AmountL},
        {"t4Box85", &T::t4Box85}, {"t4Box85Flagged", &T::t4Box85Flagged}, {"t4Box87", &T::t4Box87},
        {"t4Box88", &T::t4Box88}, {"t4Box90", &T::t4Box90}, {"t4Box91", &T::t4Box91}, {"t4Box92", &T::t4Box92},
        {"t4RetiringWithTaxNoSalary", &T::t4RetiringWithTaxNoSalary},
        {"t4Box14SpecialWithTax", &T::t4Box14SpecialWithTax}, {"t5Box10", &T::t5Box10}, {"t5Box11", &T::t5Box11},
        {"t5Box12", &T::t5Box12}, {"t5Interest", &T::t5Interest}, {"t5Box13", &T::t5Box13},
        {"t5InterestB", &T::t5InterestB}, {"t5InterestC", &T::t5InterestC}, {"t5InterestD", &T::t5InterestD},
        {"t5Box14", &T::t5Box14}, {"t5Box15", &T::t5Box15}, {"t5Box16", &T::t5Box16},
        {"t5Box17Flagged", &T::t5Box17Flagged}, {"t5Box17", &T::t5Box17}, {"t5Box18", &T::t5Box18},
        {"t5Box19Pension", &T::t5Box19Pension}, {"t5Box19", &T::t5Box19}, {"t5Box24", &T::t5Box24},
        {"t5Box25", &T::t5Box25}, {"t5Box26", &T::t5Box26}, {"t5Box34", &T::t5Box34}, {"t4eBox7", &T::t4eBox7},
        {"t4eBox14Net", &T::t4eBox14Net}, {"t4eBox14NetQuebec", &T::t4eBox14NetQuebec}, {"t4eBox15", &T::t4eBox15},
        {"t4eBox17", &T::t4eBox17}, {"t4eBox18", &T::t4eBox18}, {"t4eBox20", &T::t4eBox20},
        {"t4eBox21", &T::t4eBox21}, {"t4eBox22", &T::t4eBox22}, {"t4eBox23", &T::t4eBox23},
        {"t4eBox26", &T::t4eBox26}, {"t4eBox30", &T::t4eBox30}, {"t4eAmountR", &T::t4eAmountR},
        {"t4eBox33", &T::t4eBox33}, {"t4eAmountS", &T::t4eAmountS}, {"t4eBox37", &T::t4eBox37},
        {"t4eBox14WithTax", &T::t4eBox14WithTax}, {"t4eBox18Exempt", &T::t4eBox18Exempt},
        {"t4rspBox16Qualifying", &T::t4rspBox16Qualifying}, {"t4rspBox16", &T::t4rspBox16},
        {"t4rspBox18", &T::t4rspBox18}, {"t4rspBox20", &T::t4rspBox20}, {"t4rspBox22", &T::t4rspBox22},
        {"t4rspBox25", &T::t4rspBox25}, {"t4rspBox26", &T::t4rspBox26}, {"t4rspBox27", &T::t4rspBox27},
        {"t4rspBox28Income", &T::t4rspBox28Income}, {"t4rspBox28Deduction", &T::t4rspBox28Deduction},
        {"t4rspBox30", &T::t4rspBox30}, {"t4rspBox34", &T::t4rspBox34},
        {"t4rspSpousalAmounts", &T::t4rspSpousalAmounts}, {"t4aoasBox18", &T::t4aoasBox18},
        {"t4aoasBox19", &T::t4aoasBox19}, {"t4aoasBox20", &T::t4aoasBox20}, {"t4aoasBox21", &T::t4aoasBox21},
        {"t4aoasBox22", &T::t4aoasBox22}, {"t4aoasBox23", &T::t4aoasBox23}, {"t4apBox14", &T::t4apBox14},
        {"t4apBox15", &T::t4apBox15}, {"t4apBox16", &T::t4apBox16}, {"t4apBox17", &T::t4apBox17},
        {"t4apBox18", &T::t4apBox18}, {"t4apBox19", &T::t4apBox19}, {"t4apBox20MinusBox18", &T::t4apBox20MinusBox18},
        {"t4apMaxBox21", &T::t4apMaxBox21}, {"t4apMaxBox21Unflagged", &T::t4apMaxBox21Unflagged},
        {"t4apBox22", &T::t4apBox22}, {"t4apAmountT", &T::t4apAmountT},
        {"t4apBox20WithAmountT", &T::t4apBox20WithAmountT}, {"t4apBox20Exempt", &T::t4apBox20Exempt},
        {"t4apMaxBox23", &T::t4apMaxBox23}, {"t4apMaxBox23Unflagged", &T::t4apMaxBox23Unflagged},
        {"t4apBox18WithTax", &T::t4apBox18WithTax}, {"t4aBox16", &T::t4aBox16}, {"t4aBox18", &T::t4aBox18},
        {"t4aBox20", &T::t4aBox20}, {"t4aBox22", &T::t4aBox22}, {"t4aBox24Qualifying", &T::t4aBox24Qualifying},
        {"t4aBox24", &T::t4aBox24}, {"t4aBox24Flagged", &T::t4aBox24Flagged}, {"t4aBox28A", &T::t4aBox28A},
        {"t4aBox28B", &T::t4aBox28B}, {"t4aAmountU", &T::t4aAmountU}, {"t4aAmountV", &T::t4aAmountV},
        {"t4aNetResearchGrants", &T::t4aNetResearchGrants}, {"t4aAmountW", &T::t4aAmountW},
        {"t4aBox30", &T::t4aBox30}, {"t4aBox34", &T::t4aBox34}, {"t4aAmountX", &T::t4aAmountX},
        {"t4aBox40", &T::t4aBox40}, {"t4aBox42", &T::t4aBox42}, {"t4aBox46", &T::t4aBox46},
        {"t4aIncomeWithTaxDeducted", &T::t4aIncomeWithTaxDeducted}, {"t4aBox124Code0", &T::t4aBox124Code0},
        {"t4aBox124Code1", &T::t4aBox124Code1}, {"t4aBox48", &T::t4aBox48}, {"t4aBox105Other", &T::t4aBox105Other},
        {"t4aBox105Code1", &T::t4aBox105Code1}, {"t4aBox105Code0", &T::t4aBox105Code0},
        {"t4aTaxableScholarships", &T::t4aTaxableScholarships}, {"t4aBox106", &T::t4aBox106},
        {"t4aBox107", &T::t4aBox107}, {"t4aBox109", &T::t4aBox109}, {"t4aAmountY", &T::t4aAmountY},
        {"t4aBox118", &T::t4aBox118}, {"t4aBox119", &T::t4aBox119}, {"t4aAmountZ", &T::t4aAmountZ},
        {"t4aBox125", &T::t4aBox125}, {"t4aBox127", &T::t4aBox127}, {"t4aBox128", &T::t4aBox128},
        {"t4aAmount2A", &T::t4aAmount2A}, {"t4aAmount2B", &T::t4aAmount2B}, {"t4aBox131", &T::t4aBox131},
        {"t4aAmount2C", &T::t4aAmount2C}, {"t4aPensionAQualifying", &T::t4aPensionAQualifying},
        {"t4aPensionA", &T::t4aPensionA}, {"t4aAmount2D", &T::t4aAmount2D}, {"t4aBox135", &T::t4aBox135},
        {"t4aBox135Flagged", &T::t4aBox135Flagged}, {"t4aAmount2E", &T::t4aAmount2E},
        {"t4aAmount2F", &T::t4aAmount2F}, {"t4aAmount2G", &T::t4aAmount2G}, {"t4aAmount2H", &T::t4aAmount2H},
        {"t4aAmount2I", &T::t4aAmount2I}, {"t4aPensionBQualifying", &T::t4aPensionBQualifying},
        {"t4aPensionB", &T::t4aPensionB}, {"t4aBox197", &T::t4aBox197}, {"t4aBox198", &T::t4aBox198},
        {"t4aBox199", &T::t4aBox199}, {"t4aBox200", &T::t4aBox200}, {"t4aBox201", &T::t4aBox201},
        {"t4aBox202", &T::t4aBox202}, {"t4aBox203", &T::t4aBox203}, {"t4aBox204", &T::t4aBox204},
        {"t4aAmount2J", &T::t4aAmount2J}, {"t4aBox210", &T::t4aBox210}, {"t4aBox211", &T::t4aBox211},
        {"t4aExemptBox197And203", &T::t4aExemptBox197And203}, {"t2202PartTimeMonths", &T::t2202PartTimeMonths},
        {"t2202FullTimeMonths", &T::t2202FullTimeMonths}, {"t2202TuitionPartTime", &T::t2202TuitionPartTime},
        {"t2202TuitionOther", &T::t2202TuitionOther}, {"t5003Amount", &T::t5003Amount},
        {"t5007Box10", &T::t5007Box10}, {"t5007Box10Exempt", &T::t5007Box10Exempt}, {"t5007Box11", &T::t5007Box11},
        {"t5007ManitobaMinRatio", &T::t5007ManitobaMinRatio}, {"t5013AmountA", &T::t5013AmountA},
        {"t5013AmountB", &T::t5013AmountB}, {"t5013AmountC", &T::t5013AmountC}, {"t5013AmountD", &T::t5013AmountD},
        {"t5013AmountE", &T::t5013AmountE}, {"t5013AmountF", &T::t5013AmountF}, {"t5013AmountG", &T::t5013AmountG},
        {"t5013AmountH", &T::t5013AmountH}, {"t5013AmountI", &T::t5013AmountI}, {"t5013AmountJ", &T::t5013AmountJ},
        {"t5013AmountK", &T::t5013AmountK}, {"t5013AmountL", &T::t5013AmountL}, {"t5013Box137", &T::t5013Box137},
        {"t5013AmountM", &T::t5013AmountM}, {"t5013AmountNUnflagged", &T::t5013AmountNUnflagged},
        {"t5013AmountNFlagged", &T::t5013AmountNFlagged}, {"t5013AmountO", &T::t5013AmountO},
        {"t5013Box151", &T::t5013Box151}, {"t5013AmountP", &T::t5013AmountP}, {"t5013AmountQ", &T::t5013AmountQ},
        {"t5013AmountR", &T::t5013AmountR}, {"t5013AmountS", &T::t5013AmountS}, {"t5013AmountT", &T::t5013AmountT},
        {"t5013AmountU", &T::t5013AmountU}, {"t5013AmountV", &T::t5013AmountV}, {"t5013AmountW", &T::t5013AmountW},
        {"t4rifBox16Qualifying", &T::t4rifBox16Qualifying}, {"t4rifBox16", &T::t4rifBox16},
        {"t4rifBox18", &T::t4rifBox18}, {"t4rifBox20Qualifying", &T::t4rifBox20Qualifying},
        {"t4rifBox20", &T::t4rifBox20}, {"t4rifBox22Qualifying", &T::t4rifBox22Qualifying},
        {"t4rifBox22", &T::t4rifBox22}, {"t4rifBox22Deduction", &T::t4rifBox22Deduction},
        {"t4rifBox24", &T::t4rifBox24}, {"t4rifBox28", &T::t4rifBox28}, {"t4rifAmountX", &T::t4rifAmountX},
        {"t4rifBox16WithAmountX", &T::t4rifBox16WithAmountX}, {"t4rifIncomeWithTax", &T::t4rifIncomeWithTax},
        {"t4psAmountA", &T::t4psAmountA}, {"t4psAmountB", &T::t4psAmountB}, {"t4psAmountC", &T::t4psAmountC},
        {"t4psAmountD", &T::t4psAmountD}, {"t4psAmountE", &T::t4psAmountE}, {"t4psAmountF", &T::t4psAmountF},
        {"t4psAmountGFlagged", &T::t4psAmountGFlagged}, {"t4psAmountG", &T::t4psAmountG},
        {"t4psAmountH", &T::t4psAmountH}, {"t4psAmountI", &T::t4psAmountI}, {"t4psAmountJ", &T::t4psAmountJ},
        {"t4psAmountK", &T::t4psAmountK}, {"t4psAmountL", &T::t4psAmountL}, {"t4psAmountM", &T::t4psAmountM},
        {"t5006NetA", &T::t5006NetA}, {"t5006NetB", &T::t5006NetB}, {"t5006Amount", &T::t5006Amount},
        {"t4arcaAmountA", &T::t4arcaAmountA}, {"t4arcaAmountB", &T::t4arcaAmountB},
        {"t4arcaAmountC", &T::t4arcaAmountC}, {"t4arcaAmountD", &T::t4arcaAmountD},
        {"t4arcaAmountE", &T::t4arcaAmountE}, {"t4arcaAmountF", &T::t4arcaAmountF},
        {"t4arcaAmountG", &T::t4arcaAmountG}, {"t1204ContractServices", &T::t1204ContractServices},
        {"t1204ServicesAndGoods", &T::t1204ServicesAndGoods}, {"mbShelterAmount", &T::mbShelterAmount},
        {"prppEmployeeCurrent", &T::prppEmployeeCurrent}, {"prppEmployeePrior", &T::prppEmployeePrior},
        {"prppExemptCurrent", &T::prppExemptCurrent}, {"prppExemptPrior", &T::prppExemptPrior},
        {"prppEmployer", &T::prppEmployer}, {"pensionTaxDeducted", &T::pensionTaxDeducted},
        {"nr4AmountA", &T::nr4AmountA}, {"nr4AmountB", &T::nr4AmountB}, {"nr4AmountC", &T::nr4AmountC},
        {"nr4AmountD", &T::nr4AmountD}, {"t4fhsaBox18", &T::t4fhsaBox18}, {"t4fhsaBox20", &T::t4fhsaBox20},
        {"t4fhsaBox22", &T::t4fhsaBox22}, {"t4fhsaBox24", &T::t4fhsaBox24}, {"t4fhsaBox26", &T::t4fhsaBox26},
        {"t4fhsaBox26Other", &T::t4fhsaBox26Other}, {"t4fhsaBox28", &T::t4fhsaBox28},
        {"t4fhsaBox30", &T::t4fhsaBox30}, {"t4fhsaBox32", &T::t4fhsaBox32}, {"t4fhsaBox34", &T::t4fhsaBox34},
        {"t4fhsaBox36", &T::t4fhsaBox36}, {"t4fhsaBox38", &T::t4fhsaBox38},
    };
    // Static, so the same list serves both the reached pass and the missed pass in
    // everyTotalIsFilled.
    return all;
}

// The integer counters of the record, checked the same way as the amounts.
const std::vector<std::pair<const char*, qint32 SlipTotalsStruct::*>>& countTotals()
{
    using T = SlipTotalsStruct;
    static const std::vector<std::pair<const char*, qint32 SlipTotalsStruct::*>> all = {
        {"t4NoCppQuebecSlipCount", &T::t4NoCppQuebecSlipCount}, {"t4CppSlipCount", &T::t4CppSlipCount}, {"t1204SlipCount", &T::t1204SlipCount}
    };
    return all;
}

// The boolean totals of the record. A flag counts as reached when it differs from its default, so
// a flag that defaults to true is reached only by a run that clears it.
const std::vector<std::pair<const char*, bool SlipTotalsStruct::*>>& flagTotals()
{
    using T = SlipTotalsStruct;
    static const std::vector<std::pair<const char*, bool SlipTotalsStruct::*>> all = {
        {"hasIndianExemptIncome", &T::hasIndianExemptIncome}, {"t4Choice0Present", &T::t4Choice0Present},
        {"t4Choice1Present", &T::t4Choice1Present}, {"t4Choice2Present", &T::t4Choice2Present},
        {"t4CppExemptSeen", &T::t4CppExemptSeen}, {"t4NoCppQuebecExemptSeen", &T::t4NoCppQuebecExemptSeen},
        {"t4AllEIExempt", &T::t4AllEIExempt}, {"t4SpecialFlagSeen", &T::t4SpecialFlagSeen},
        {"t4apBox14FlagSeen", &T::t4apBox14FlagSeen}, {"t5007ManitobaAssistance", &T::t5007ManitobaAssistance},
    };
    return all;
}

// One way of filling every field of a slip: amounts of one sign (each its
// own number), every code and every flag the same.
struct Fill
{
    // Multiplies every amount; -1 makes all amounts negative, which is the only way totals fed by
    // negative boxes can move off zero.
    double sign;
    // Written to every Int field. Values 11, 2 and 3 also trigger the T4 and T5007 adjustments at
    // the end of fillEveryField.
    int code;
    // Written to every Flag field, so one fill has all flags set or all cleared.
    int flag;
    // Passed to setAge before the slips are filled; 70 covers the totals that depend on the person
    // being 65 or over.
    int age;
};

// Precondition: slip must be a CFieldForm, as the slips returned by addSlip are; the result of the
// cast is used without a check.
void fillEveryField(CTaxData_Form* slip, const Fill& fill)
{
    auto* f = dynamic_cast<CFieldForm*>(slip);
    // Position in the field table, counted over all fields so that no two amounts on a slip are
    // equal. For example, the field at position 1 gets 11 and the one at position 5 gets 15, or
    // -11 and -15 with a negative sign.
    int k = 0;
    for (const FieldDef& d : f->fieldTable()) {
        ++k;
        // Computed fields are produced by the slip's own calculation, so a value written there
        // would not reach the totals as an input.
        if (d.isComputed())
            continue;
        // Fields of any other kind keep their initial values.
        if (d.kind == FieldKind::Amount)
            f->SetAmount(d.id, fill.sign * (10 + k));
        else if (d.kind == FieldKind::Int)
            f->SetInt(d.id, fill.code);
        else if (d.kind == FieldKind::Flag)
            f->SetInt(d.id, fill.flag);
    }
    // Quebec T4s without CPP contributions, T4s elsewhere without QPP ones,
    // and Manitoba assistance with its ratio.
    if (fill.code == 11 && slip->getFormType() == SLIP_T4)
        f->SetAmount(16, 0.0);
    // With code 2 the slip is treated as issued outside Quebec, and both QPP boxes must be empty
    // for it to count as a CPP-only slip.
    if (fill.code == 2 && slip->getFormType() == SLIP_T4) {
        f->SetAmount(17, 0.0);
        f->SetAmount(TaxData_Slip_T4::BOX_17A, 0.0);
    }
    // Replaces the 10+k amount the loop wrote into the ratio with a fraction; the loop has already
    // set the province field to 3.
    if (fill.code == 3 && slip->getFormType() == SLIP_T5007)
        f->SetAmount(CSlipData_T5007::RATIO, 0.5);
}

// The birth date is June 1 of 2025 minus age. For example, age 66 gives 1959-06-01, and t4apMonths
// then expects 66 on the T4A(P) slip's AGE field.
void setAge(FamilyTaxData& family, int age)
{
    t1Of(family.self)->SetDate(TaxData_T1New::BIRTH_DATE, QDate(2025 - age, 6, 1));
}
}

class TestSlipTotals : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls this after every test function. The list is copied and cleared before the check,
    // because a failing QVERIFY2 returns at once and would otherwise carry these entries into the
    // next test.
    void cleanup()
    {
        const QStringList missing = missingFields;
        missingFields.clear();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
    void everyKind();
    void everyTotalIsFilled();
    void noSlips();
    // Supplies the rows that Qt runs quebecT4 against, once per newRow.
    void quebecT4_data();
    void quebecT4();
    void eiExempt();
    void scholarships();
    void t5013AtHalf();
    void t4apMonths();
    void t3CapitalGainsForms();
    void ageSplitsPension();
    void runningTwiceIsStable();
    void pensionInputs();
};

// Each row gets a fresh household, a person aged 40 and a freshly constructed record, so one row's
// slip cannot affect another's total. The required-form set is filled but not checked here.
void TestSlipTotals::everyKind()
{
    for (const Row& row : rows()) {
        FamilyTaxData family;
        makeHousehold(family, false);
        setAge(family, 40);
        slipWith(family.self, row.slipType, row.values);
        SlipTotalsStruct totals;
        QSet<int> types;
        family.self->CalculateSlipTotals(totals, types);
        // Reads the row's total through its member pointer; every other total of the record is
        // ignored.
        const double actual = totals.*(row.field);
        QVERIFY2(qAbs(actual - row.expected) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2 instead of %3").arg(row.name).arg(actual).arg(row.expected)));
    }
}

// The slips of all kinds, filled in a few ways, and the rows of the table of
// everyKind reach every total of the record between them, and the fills
// every form type the slips can require.
void TestSlipTotals::everyTotalIsFilled()
{
    // Six fills: positive amounts with everything cleared, with codes and flags 1 and age 70, with
    // code 2, and with negative amounts. There is also code 11 with flags set, for the Quebec T4
    // path, and code 3 with flags set, for the Manitoba T5007 path.
    const Fill fills[] = {{1, 0, 0, 40}, {1, 1, 1, 70}, {1, 2, 0, 40}, {-1, 0, 0, 40}, {1, 11, 1, 40}, {1, 3, 1, 40}};
    // Default-constructed baseline; a total counts as reached when any result differs from its
    // value here.
    const SlipTotalsStruct fresh;
    QSet<QString> reached;
    // Shared by all six fill runs, so it ends as the union of their required forms. The table rows
    // write into their own set, which keeps them out of the final comparison.
    QSet<int> types;
    QList<SlipTotalsStruct> results;
    for (const Fill& fill : fills) {
        FamilyTaxData family;
        makeHousehold(family, false);
        setAge(family, fill.age);
        // Tries every slip type from 1 to 26; types without a library class give null from addSlip
        // and are skipped.
        for (int type = 1; type <= 26; ++type)
            if (CTaxData_Form* slip = addSlip(family.self, type))
                fillEveryField(slip, fill);
        // Exactly 23 of the 26 types produce a slip, so a class added to or removed from the
        // library changes this count.
        QCOMPARE(family.self->slips.size(), 23);
        // Appends the record first and calculates into last(), so the result stays in the list
        // without a copy.
        results.append(SlipTotalsStruct());
        family.self->CalculateSlipTotals(results.last(), types);
    }
    // The table rows add their results too, so a total that only a row's particular values reach
    // still counts as reached. These runs do not call setAge.
    for (const Row& row : rows()) {
        FamilyTaxData family;
        makeHousehold(family, false);
        slipWith(family.self, row.slipType, row.values);
        QSet<int> unused;
        results.append(SlipTotalsStruct());
        family.self->CalculateSlipTotals(results.last(), unused);
    }
    // Compares member by member rather than bytewise, so only the listed totals can count as
    // reached.
    for (const SlipTotalsStruct& totals : results) {
        for (const auto& t : amountTotals())
            if (totals.*t.second != fresh.*t.second)
                reached << QLatin1String(t.first);
        for (const auto& t : countTotals())
            if (totals.*t.second != fresh.*t.second)
                reached << QLatin1String(t.first);
        for (const auto& t : flagTotals())
            if (totals.*t.second != fresh.*t.second)
                reached << QLatin1String(t.first);
    }
    QStringList missed;
    for (const auto& t : amountTotals())
        if (!reached.contains(QLatin1String(t.first)))
            missed << QLatin1String(t.first);
    for (const auto& t : countTotals())
        if (!reached.contains(QLatin1String(t.first)))
            missed << QLatin1String(t.first);
    for (const auto& t : flagTotals())
        if (!reached.contains(QLatin1String(t.first)))
            missed << QLatin1String(t.first);
    // Lists by name every total that no fill and no row moved off its default.
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
    // The fills must require exactly these forms; any form missing or added fails the test.
    QCOMPARE(types, QSet<int>({FORM_SCH3, FORM_WS_D1, FORM_T2209, FORM_RC381, FORM_SCH8, FORM_T2204, FORM_SCH9,
                               FORM_SCH11, FORM_SCH6, FORM_SCH7, FORM_T1172, FORM_SCH15, FORM_T90}));
}

// Both records sit on zeroed bytes, so the bytewise comparison shows that a person with no slips
// leaves the record exactly as constructed.
void TestSlipTotals::noSlips()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    ZeroedTotals totals, fresh;
    QSet<int> types;
    family.self->CalculateSlipTotals(*totals.t, types);
    QVERIFY(types.isEmpty());
    // The household keeps the single form makeHousehold gave it, so no form is added when there
    // are no slips.
    QCOMPARE(family.self->forms.size(), 1);
    QVERIFY(totals == fresh);
    // Since the record still equals a fresh one, this shows that the default of t4AllEIExempt is
    // true, which with no T4 slips holds vacuously.
    QCOMPARE(totals.t->t4AllEIExempt, true);
}

void TestSlipTotals::quebecT4_data()
{
    QTest::addColumn<double>("box16");
    QTest::addColumn<double>("box17");
    QTest::addColumn<int>("noCppCount");
    QTest::addColumn<int>("cppCount");
    QTest::addColumn<int>("requiredForm");
    // Only QPP contributions: the slip counts as a Quebec slip without CPP, and RC381 is required.
    QTest::newRow("QPP only") << 0.0 << 2900.0 << 1 << 0 << int(FORM_RC381);
    // CPP contributions on a Quebec slip: it counts in t4CppSlipCount and requires Schedule 8.
    QTest::newRow("CPP in Quebec") << 2600.0 << 0.0 << 0 << 1 << int(FORM_SCH8);
    // No contributions at all still count as a Quebec slip without CPP. A required form of 0 skips
    // the form checks below.
    QTest::newRow("neither") << 0.0 << 0.0 << 1 << 0 << 0;
}

// Each row uses one T4 with province code 11, the code fillEveryField treats as Quebec, and box 14
// and box 26 both set to 50000.
void TestSlipTotals::quebecT4()
{
    QFETCH(double, box16);
    QFETCH(double, box17);
    QFETCH(int, noCppCount);
    QFETCH(int, cppCount);
    QFETCH(int, requiredForm);
    FamilyTaxData family;
    makeHousehold(family, false);
    slipWith(family.self, SLIP_T4, {{TaxData_Slip_T4::BOX_10, 11}, {14, 50000}, {16, box16}, {17, box17}, {26, 50000}});
    SlipTotalsStruct totals;
    QSet<int> types;
    family.self->CalculateSlipTotals(totals, types);
    QCOMPARE(totals.t4NoCppQuebecSlipCount, noCppCount);
    QCOMPARE(totals.t4CppSlipCount, cppCount);
    // One slip in every row, whichever of the two counts it lands in.
    QCOMPARE(totals.GetT4SlipCount(), 1);
    QCOMPARE(totals.t4Box14Quebec, 50000.0);
    if (requiredForm) {
        QVERIFY(types.contains(requiredForm));
        // Whichever of RC381 and Schedule 8 is required, the other must be absent.
        QVERIFY(!types.contains(requiredForm == FORM_RC381 ? FORM_SCH8 : FORM_RC381));
    }
    // Box 26 alone decides which plan a slip without box 16 belongs to.
    QVERIFY(types.contains(FORM_RC381) || types.contains(FORM_SCH8));
}

// Two EI-exempt T4s keep t4AllEIExempt true, and their box 14 amounts add to 100 plus 200, which
// is 300.
void TestSlipTotals::eiExempt()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    slipWith(family.self, SLIP_T4, {{14, 100}, {TaxData_Slip_T4::FLAG_EI_EXEMPT, 1}});
    slipWith(family.self, SLIP_T4, {{14, 200}, {TaxData_Slip_T4::FLAG_EI_EXEMPT, 1}});
    SlipTotalsStruct totals;
    QSet<int> types;
    family.self->CalculateSlipTotals(totals, types);
    QCOMPARE(totals.t4AllEIExempt, true);
    QCOMPARE(totals.t4Box14EIExempt, 300.0);

    // The third T4 has no exemption flag and has EI premiums in box 18, so it must clear the flag
    // and bring in T2204.
    slipWith(family.self, SLIP_T4, {{14, 50}, {18, 10}});
    // The record and the form set are cleared so the second run starts from the same state as a
    // freshly built one.
    totals.Reset();
    types.clear();
    family.self->CalculateSlipTotals(totals, types);
    QCOMPARE(totals.t4AllEIExempt, false);
    QVERIFY(types.contains(FORM_T2204));
}

// Two code-0 scholarships of 400 give box 105 code 0 a total of 800, and the code-1 slip gives
// 1000. Their box 22 tax does not bring box 105 into t4aIncomeWithTaxDeducted, which stays at 0,
// unlike the code-2 row of rows().
void TestSlipTotals::scholarships()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    for (int k = 0; k < 2; ++k)
        slipWith(family.self, SLIP_T4A, {{105, 400}, {22, 20}, {TaxData_Slip_T4A::CODE_BOX105, 0}});
    slipWith(family.self, SLIP_T4A, {{105, 1000}, {TaxData_Slip_T4A::CODE_BOX105, 1}});
    SlipTotalsStruct totals;
    QSet<int> types;
    family.self->CalculateSlipTotals(totals, types);
    QCOMPARE(totals.t4aBox105Code0, 800.0);
    QCOMPARE(totals.t4aBox105Code1, 1000.0);
    QCOMPARE(totals.t4aTaxableScholarships, 300.0);
    QCOMPARE(totals.t4aIncomeWithTaxDeducted, 0.0);
}

// Box 5 of 50 halves each partnership amount: 1000 becomes 500 and 300 becomes 150. Schedule 3 and
// worksheet D1 must both be required.
void TestSlipTotals::t5013AtHalf()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    slipWith(family.self, SLIP_T5013, {{TaxData_Slip_T5013::BOX_5, 50}, {TaxData_Slip_T5013::BOX_151, 1000},
                                       {TaxData_Slip_T5013::AMOUNT_A, 300}});
    SlipTotalsStruct totals;
    QSet<int> types;
    family.self->CalculateSlipTotals(totals, types);
    QCOMPARE(totals.t5013Box151, 500.0);
    QCOMPARE(totals.t5013AmountA, 150.0);
    QVERIFY(types.contains(FORM_SCH3));
    QVERIFY(types.contains(FORM_WS_D1));
}

// At age 66, the box 21 maxima are 6 and 6.005, and neither includes the 11 months of the slip
// without a benefit. For box 23 the maxima are 9 from the second slip and 3 from the first.
void TestSlipTotals::t4apMonths()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    setAge(family, 66);
    CTaxData_Form* a = slipWith(family.self, SLIP_T4AP, {{14, 900}, {21, 4}, {23, 3}});
    slipWith(family.self, SLIP_T4AP, {{16, 500}, {21, 6}, {23, 9}, {TaxData_Slip_T4AP::FLAG_SECOND, 1}});
    slipWith(family.self, SLIP_T4AP, {{21, 11}}); // no benefit: its months do not count
    slipWith(family.self, SLIP_T4AP, {{14, 10}, {21, 6.005}, {TaxData_Slip_T4AP::FLAG_BOX14, 1}});
    SlipTotalsStruct totals;
    QSet<int> types;
    family.self->CalculateSlipTotals(totals, types);
    QCOMPARE(totals.t4apMaxBox21, 6.0);
    QCOMPARE(totals.t4apMaxBox21Unflagged, 6.005);
    QCOMPARE(totals.t4apMaxBox23, 9.0);
    QCOMPARE(totals.t4apMaxBox23Unflagged, 3.0);
    QCOMPARE(totals.t4apBox14FlagSeen, true);
    // The calculation writes the person's age, as set by setAge, into the slip's AGE field.
    QCOMPARE(a->GetInt(TaxData_Slip_T4AP::AGE), 66);
}

// A single T3 with box 21 requires exactly Schedule 3, and the calculation also adds Schedule 3
// and T936 to the person's forms.
void TestSlipTotals::t3CapitalGainsForms()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    slipWith(family.self, SLIP_T3, {{21, 250}});
    SlipTotalsStruct totals;
    QSet<int> types;
    family.self->CalculateSlipTotals(totals, types);
    QCOMPARE(types, QSet<int>({FORM_SCH3}));
    QVERIFY(family.self->HasForm(FORM_SCH3));
    QVERIFY(family.self->HasForm(FORM_T936));
    // A second household with one slip each of several kinds, whose required forms must match this
    // exact set.
    FamilyTaxData other;
    makeHousehold(other, false);
    slipWith(other.self, SLIP_T3, {{34, 15}});
    slipWith(other.self, SLIP_T4, {{46, 20}});
    slipWith(other.self, SLIP_T4RSP, {{27, 1000}});
    slipWith(other.self, SLIP_T4A, {{40, 5}});
    slipWith(other.self, SLIP_T4FHSA, {{18, 8000}});
    slipWith(other.self, SLIP_RC210, {{10, 300}});
    slipWith(other.self, SLIP_T4E, {{14, 300}, {TaxData_Slip_T4E::FLAG_EXEMPT, 1}});
    slipWith(other.self, SLIP_T2202, {{TaxData_Slip_T2202::SESSION1_FULL_MONTHS, 4}});
    totals.Reset();
    types.clear();
    other.self->CalculateSlipTotals(totals, types);
    QCOMPARE(types, QSet<int>({FORM_T2209, FORM_SCH9, FORM_SCH7, FORM_T1172, FORM_SCH15, FORM_SCH6, FORM_T90,
                               FORM_SCH11}));
}

// Checks the boundary between 64 and 65. At 65, T4A box 24 and T4RIF boxes 16 and 22 go to the
// qualifying totals. At 64, PENSION_A and T4RIF box 20 are counted instead.
void TestSlipTotals::ageSplitsPension()
{
    for (int age : {64, 65}) {
        FamilyTaxData family;
        makeHousehold(family, false);
        setAge(family, age);
        slipWith(family.self, SLIP_T4A, {{24, 100}, {TaxData_Slip_T4A::PENSION_A, 10}});
        slipWith(family.self, SLIP_T4RIF, {{16, 200}, {20, 30}, {22, 5}, {TaxData_Slip_T4RIF::FLAG_SECOND, 1}});
        slipWith(family.self, SLIP_T4RSP, {{16, 70}});
        SlipTotalsStruct totals;
        QSet<int> types;
        family.self->CalculateSlipTotals(totals, types);
        const bool old = age >= 65;
        QCOMPARE(totals.t4aBox24Qualifying, old ? 100.0 : 0.0);
        QCOMPARE(totals.t4aPensionA, old ? 0.0 : 10.0);
        QCOMPARE(totals.t4rifBox16Qualifying, old ? 200.0 : 0.0);
        QCOMPARE(totals.t4rifBox20, old ? 0.0 : 30.0);
        QCOMPARE(totals.t4rifBox22Qualifying, old ? 5.0 : 0.0);
        QCOMPARE(totals.t4rspBox16, 70.0); // the T4RSP split ignores age
    }
}

// Runs the calculation twice on the same household into two zeroed records. Both the records,
// compared bytewise, and the form sets must match, so the first run must leave nothing that
// changes the second.
void TestSlipTotals::runningTwiceIsStable()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    slipWith(family.self, SLIP_T4, {{14, 60000}, {16, 3000}, {18, 1000}, {22, 9000}, {26, 60000}});
    slipWith(family.self, SLIP_T5, {{13, 120}, {TaxData_Slip_T5::INTEREST, 120}});
    CTaxData_Form* t3 = slipWith(family.self, SLIP_T3, {{21, 40}, {TaxData_Slip_T3::SHARE_PERCENT, 50}});
    ZeroedTotals first, second;
    QSet<int> typesA, typesB;
    family.self->CalculateSlipTotals(*first.t, typesA);
    family.self->CalculateSlipTotals(*second.t, typesB);
    QVERIFY(first == second);
    QCOMPARE(first.t->t4Box14, 60000.0);
    QCOMPARE(typesA, typesB);
    // The slips' own amounts were calculated first: the T3 counts its holder's half.
    QCOMPARE(t3->GetAmount(21 + CSlipForm::CalculatedOffset), 20.0);
    // Share percent 50 on box 21 of 40 gives the 20 found both on the slip and in the total.
    QCOMPARE(first.t->t3Box21, 20.0);
}

// Exercises the helpers that read T4 slips for pension earnings, then the contributory-month
// counts from birth and death dates.
void TestSlipTotals::pensionInputs()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    slipWith(p, SLIP_T4, {{TaxData_Slip_T4::BOX_10, 11}, {16, 100}, {26, 30000}});           // CPP in Quebec
    slipWith(p, SLIP_T4, {{TaxData_Slip_T4::BOX_10, 11}, {26, 80000}});                        // QPP, capped
    slipWith(p, SLIP_T4, {{TaxData_Slip_T4::BOX_10, 11}, {14, 20000}, {TaxData_Slip_T4::FLAG_CPP_EXEMPT, 1}});    // exempt
    slipWith(p, SLIP_T4, {{TaxData_Slip_T4::BOX_10, 9}, {26, 10000}});
    slipWith(p, SLIP_T4, {{TaxData_Slip_T4::BOX_10, 9}, {26, 5000}, {TaxData_Slip_T4::FLAG_CPP_EXEMPT, 1}});
    // The Quebec CPP earnings sum comes back equal to the 71300 passed in.
    QCOMPARE(p->SumQuebecT4CppEarnings(71300), 71300.0);
    // 40000 is the 30000 on the Quebec slip with box 16 plus the 10000 on the non-exempt slip
    // outside Quebec. The QPP-only slip and both exempt slips add nothing.
    QCOMPARE(p->SumT4CppPensionableEarnings(), 40000.0);
    // SetAmount on the CPT20 form must succeed for the election to be in place before the sum is
    // taken again.
    QVERIFY(addForm(p, FORM_CPT20)->SetAmount(TaxData_CPT20_New::ELECTED_AMOUNT, 1.0));
    // The rise of 20000 after the CPT20 election matches box 14 of the exempt Quebec slip.
    QCOMPARE(p->SumQuebecT4CppEarnings(71300), 91300.0);

    // A birth date in March 2007 yields 9 CPP contributory months, the count of April through
    // December of 2025.
    t1Of(p)->SetDate(TaxData_T1New::BIRTH_DATE, QDate(2007, 3, 15));
    QCOMPARE(p->GetCPPContributoryMonths(0, 0), 9);
    // With a death date of June 20, 2025 added, the QPP count is 6.
    t1Of(p)->SetDate(TaxData_T1New::DEATH_DATE, QDate(2025, 6, 20));
    QCOMPARE(p->GetQPPContributoryMonths(0, 0), 6);
}

// Runs the test class with a QCoreApplication rather than a GUI application. The moc include that
// follows is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSlipTotals)
#include "tst_sliptotals.moc"
#include <CSlipForm.h>
