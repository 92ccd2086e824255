#include <QtTest>

#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "DependantInfoStruct.h"
#include "TaxData_Sch11.h"
#include "TaxData_T1New.h"
#include "provincial/ProvFormFields.h"
#include "provincial/ProvFormTypes.h"
#include "provincial/ProvTaxCalc2025.h"

#include <algorithm>
#include <cmath>

double min(double a, double b) { return std::min(a, b); }
using namespace ProvFormFields;

namespace {

// To the cent, half away from zero.
double cents(double v) { return std::round(v * 100.0 + (v < 0 ? -1e-7 : 1e-7)) / 100.0; }

// The returns the scenarios are built from, with the federal lines the
// provincial forms read (figures from the 2025 T1 and Schedule 8):
//  - a T4 employee: CPP base 4.95% and EI 1.64% of earnings; net income =
//    earnings less the enhanced CPP deduction (1% above 3,500 to 71,300, plus
//    CPP2 4% from 71,300 to 81,200);
//  - a pensioner aged 70 with 46,000 of pension income: pension amount 2,000,
//    age amount 9,028 - 15% x (46,000 - 45,522) = 8,956.30.
enum Scenario { Employee35000, Employee60100, Employee150000, Pensioner70 };

struct ReturnLines
{
    double employment, netIncome, cpp, ei, pensionAmount, fedAge;
    bool senior;
};

ReturnLines linesOf(Scenario s)
{
    switch (s) {
    case Employee35000: // enhanced CPP 1% x (35,000 - 3,500) = 315
        return {35000, 35000 - 315.0, 0.0495 * 31500, 0.0164 * 35000, 0, 0, false};
    case Employee60100: // enhanced CPP 1% x 56,600 = 566
        return {60100, 60100 - 566.0, 0.0495 * 56600, 0.0164 * 60100, 0, 0, false};
    case Employee150000: // enhanced 1% x 67,800 = 678, CPP2 4% x 9,900 = 396; EI at its maximum
        return {150000, 150000 - 678.0 - 396.0, 3356.10, 1077.48, 0, 0, false};
    case Pensioner70:
        return {0, 46000, 0, 0, 2000, 9028 - 0.15 * (46000 - 45522), true};
    }
    return {};
}

void fillT1(TaxData_T1New& t1, Scenario s)
{
    const ReturnLines l = linesOf(s);
    t1.SetDate(TaxData_T1New::BIRTH_DATE, l.senior ? QDate(1955, 3, 1) : QDate(1985, 3, 1));
    t1.SetAmount(10100, l.employment);
    t1.SetAmount(11500, l.senior ? 46000 : 0);
    t1.SetAmount(23600, cents(l.netIncome));
    t1.SetAmount(26000, cents(l.netIncome));
    t1.SetAmount(30000, 16129);
    t1.SetAmount(30100, cents(l.fedAge));
    t1.SetAmount(30800, cents(l.cpp));
    t1.SetAmount(31200, cents(l.ei));
    t1.SetAmount(31400, l.pensionAmount);
}

// Loads the province's real library (built beside the test program).
CProvincialTaxManager* loadProvince(CMultiProvsTaxMgr& mgr, int province)
{
    CProvincialTaxManager* m = mgr.GetProvManager(province, true);
    mgr.SetProvince(province);
    return m;
}

// Runs the provincial steps of a recalculation on one return.
void runProvincialSteps(CMultiProvsTaxMgr& mgr, TaxData_T1New& t1, CTaxData_Form* sch11 = nullptr)
{
    mgr.SetTaxFormInfo(&t1, nullptr);
    mgr.BeginProvTaxCalc(&t1);
    mgr.CalcProvTax(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, sch11, nullptr, {}, nullptr, nullptr);
    mgr.CalcProvCredits(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr, nullptr);
    mgr.CalcProvRefundableCredits(&t1, nullptr, nullptr, {});
}

// A return with only a net income (taxable income the same) and the federal
// basic amount; born in 1985 unless told otherwise.
void plainT1(TaxData_T1New& t1, double netIncome, int birthYear = 1985)
{
    t1.SetDate(TaxData_T1New::BIRTH_DATE, QDate(birthYear, 3, 1));
    t1.SetAmount(23600, netIncome);
    t1.SetAmount(26000, netIncome);
    t1.SetAmount(30000, 16129);
}

void married(TaxData_T1New& t1, double spouseNetIncome)
{
    t1.SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    t1.SetAmount(TaxData_T1New::SPOUSE_NET_INCOME, spouseNetIncome);
}

// One entry of the household's dependants record.
DependantInfo dependant(int relation, int age, double netIncome, int flags = 0)
{
    DependantInfo d;
    d.SetFirstName(QStringLiteral("Dependant"));
    d.birthDate = QDate(2025 - age, 6, 1);
    d.code = relation;
    d.amount = netIncome;
    d.flag = flags;
    return d;
}

void setDependants(DependantInfoStruct& deps, std::initializer_list<DependantInfo> list)
{
    deps.FreeData();
    deps.AllocData(int(list.size()));
    int i = 0;
    for (const DependantInfo& d : list)
        deps.pData[i++] = d;
}

const int kInfirmLivesWith = DEP_FLAG_INFIRM | DEP_FLAG_LIVES_WITH;

// A couple sharing the dependants record, each with the library of their
// province and a plain return (married, the other's net income on it).
struct Couple
{
    CMultiProvsTaxMgr self, spouse;
    TaxData_T1New t1Self, t1Spouse;

    Couple(DependantInfoStruct* deps, int selfProvince, double selfIncome, int spouseProvince, double spouseIncome)
        : self(deps), spouse(deps)
    {
        loadProvince(self, selfProvince);
        loadProvince(spouse, spouseProvince);
        plainT1(t1Self, selfIncome);
        plainT1(t1Spouse, spouseIncome);
        married(t1Self, spouseIncome);
        married(t1Spouse, selfIncome);
    }
    bool loaded() const { return self.GetFirstManager() && spouse.GetFirstManager(); }
    // The exchange of the net incomes, then the provincial steps on both.
    void run(CTaxData_Form* spouseSch11 = nullptr)
    {
        self.SetTaxFormInfo(&t1Self, nullptr);
        spouse.SetTaxFormInfo(&t1Spouse, nullptr);
        spouse.ExchangeSpouseDataStep2(&self);
        runProvincialSteps(self, t1Self);
        runProvincialSteps(spouse, t1Spouse, spouseSch11);
    }
};

double caregiverLines(const CTaxData_Form& f)
{
    return f.GetAmount(L_BcCaregiver) + f.GetAmount(L_Caregiver) + f.GetAmount(L_InfirmDependants) +
           f.GetAmount(L_CaregiverAmount);
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestProvTax2025 : public QObject
{
    Q_OBJECT
private slots:
    void bracketEdges_data();
    void bracketEdges();
    void wholeReturns_data();
    void wholeReturns();
    void ontarioSurtax_data();
    void ontarioSurtax();
    void ontarioHealthPremium_data();
    void ontarioHealthPremium();
    void ontarioReductionBringsLowIncomeToNil();
    void bcTaxReduction_data();
    void bcTaxReduction();
    void manitobaBasicAmountPhaseOut();
    void quebecKeepsNoTaxOnTheReturn();
    void coupleInTwoProvincesRunsOwnLibraries();
    void creditLines_data();
    void creditLines();
    void tuition_data();
    void tuition();
    void spouseTransfersUnusedAmounts();
    void managerAnswersForTheCouple();
    void albertaSupplementalCredit();
    void refundableCreditsReachLine47900();
    void caregiverAmounts_data();
    void caregiverAmounts();
    void caregiverForSpouseOrEligibleDependant();
    void dependantsClaimedOnOneReturnOfACouple();
    void yukonTakesTheFederalCaregiverLines();
    void manitobaFamilyTaxBenefit();
    void spouseTuitionTransfer();
    void creditsFormLines();
    void bcFamilyCreditsOnOneReturn();
    void childAmountOnOneReturn();
    void creditsFormChecks();
};

// Tax before credits at each bracket edge x (by the column of the form that
// holds x) and at x + 1 (the next column: the tax the form prints at x plus
// the next rate).
void TestProvTax2025::bracketEdges_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("expected");
    auto edge = [](const char* abbr, int province, double x, double taxAtX, double nextBase, double nextRate) {
        QTest::addRow("%s %.0f", abbr, x) << province << x << cents(taxAtX);
        QTest::addRow("%s %.0f + 1", abbr, x) << province << x + 1 << cents(nextBase + nextRate);
    };
    edge("AB", 1, 60000, 60000 * 0.08, 4800, 0.1);
    edge("AB", 1, 151234, 4800 + (151234 - 60000) * 0.1, 13923.4, 0.12);
    edge("AB", 1, 181481, 13923.4 + (181481 - 151234) * 0.12, 17553.04, 0.13);
    edge("AB", 1, 241974, 17553.04 + (241974 - 181481) * 0.13, 25417.13, 0.14);
    edge("AB", 1, 362961, 25417.13 + (362961 - 241974) * 0.14, 42355.31, 0.15);
    edge("BC", 2, 49279, 49279 * 0.0506, 2493.52, 0.077);
    edge("BC", 2, 98560, 2493.52 + (98560 - 49279) * 0.077, 6288.15, 0.105);
    edge("BC", 2, 113158, 6288.15 + (113158 - 98560) * 0.105, 7820.94, 0.1229);
    edge("BC", 2, 137407, 7820.94 + (137407 - 113158) * 0.1229, 10801.15, 0.147);
    edge("BC", 2, 186306, 10801.15 + (186306 - 137407) * 0.147, 17989.3, 0.168);
    edge("BC", 2, 259829, 17989.3 + (259829 - 186306) * 0.168, 30341.16, 0.205);
    edge("MB", 3, 47000, 47000 * 0.108, 5076, 0.1275);
    edge("MB", 3, 100000, 5076 + (100000 - 47000) * 0.1275, 11833.5, 0.174);
    edge("NB", 4, 51306, 51306 * 0.094, 4822.76, 0.14);
    edge("NB", 4, 102614, 4822.76 + (102614 - 51306) * 0.14, 12005.88, 0.16);
    edge("NB", 4, 190060, 12005.88 + (190060 - 102614) * 0.16, 25997.24, 0.195);
    edge("NL", 5, 44192, 44192 * 0.087, 3844.7, 0.145);
    edge("NL", 5, 88382, 3844.7 + (88382 - 44192) * 0.145, 10252.25, 0.158);
    edge("NL", 5, 157792, 10252.25 + (157792 - 88382) * 0.158, 21219.03, 0.178);
    edge("NL", 5, 220910, 21219.03 + (220910 - 157792) * 0.178, 32454.04, 0.198);
    edge("NL", 5, 282214, 32454.04 + (282214 - 220910) * 0.198, 44592.23, 0.208);
    edge("NL", 5, 564429, 44592.23 + (564429 - 282214) * 0.208, 103292.95, 0.213);
    edge("NL", 5, 1128858, 103292.95 + (1128858 - 564429) * 0.213, 223516.33, 0.218);
    edge("NS", 6, 30507, 30507 * 0.0879, 2681.57, 0.1495);
    edge("NS", 6, 61015, 2681.57 + (61015 - 30507) * 0.1495, 7242.51, 0.1667);
    edge("NS", 6, 95883, 7242.51 + (95883 - 61015) * 0.1667, 13055.01, 0.175);
    edge("NS", 6, 154650, 13055.01 + (154650 - 95883) * 0.175, 23339.23, 0.21);
    edge("NT", 7, 51964, 51964 * 0.059, 3065.88, 0.086);
    edge("NT", 7, 103930, 3065.88 + (103930 - 51964) * 0.086, 7534.95, 0.122);
    edge("NT", 7, 168967, 7534.95 + (168967 - 103930) * 0.122, 15469.47, 0.1405);
    edge("NU", 8, 54707, 54707 * 0.04, 2188.28, 0.07);
    edge("NU", 8, 109413, 2188.28 + (109413 - 54707) * 0.07, 6017.7, 0.09);
    edge("NU", 8, 177881, 6017.7 + (177881 - 109413) * 0.09, 12179.82, 0.115);
    edge("ON", 9, 52886, 52886 * 0.0505, 2670.74, 0.0915);
    edge("ON", 9, 105775, 2670.74 + (105775 - 52886) * 0.0915, 7510.09, 0.1116);
    edge("ON", 9, 150000, 7510.09 + (150000 - 105775) * 0.1116, 12445.6, 0.1216);
    edge("ON", 9, 220000, 12445.6 + (220000 - 150000) * 0.1216, 20957.6, 0.1316);
    edge("PE", 10, 33328, 33328 * 0.095, 3166.16, 0.1347);
    edge("PE", 10, 64656, 3166.16 + (64656 - 33328) * 0.1347, 7386.04, 0.166);
    edge("PE", 10, 105000, 7386.04 + (105000 - 64656) * 0.166, 14083.15, 0.1762);
    edge("PE", 10, 140000, 14083.15 + (140000 - 105000) * 0.1762, 20250.15, 0.19);
    edge("SK", 12, 53463, 53463 * 0.105, 5613.62, 0.125);
    edge("SK", 12, 152750, 5613.62 + (152750 - 53463) * 0.125, 18024.49, 0.145);
    edge("YT", 13, 57375, 57375 * 0.064, 3672, 0.09);
    edge("YT", 13, 114750, 3672 + (114750 - 57375) * 0.09, 8835.75, 0.109);
    edge("YT", 13, 177882, 8835.75 + (177882 - 114750) * 0.109, 15717.14, 0.128);
    edge("YT", 13, 500000, 15717.14 + (500000 - 177882) * 0.128, 56948.24, 0.15);
}

void TestProvTax2025::bracketEdges()
{
    QFETCH(int, province);
    QFETCH(double, income);
    QFETCH(double, expected);
    QCOMPARE(ProvTax2025::TaxOnIncome(province, income), expected);
}

// The provincial steps on a return whose federal lines are given (the whole
// returns through the recalculation are in tst_provreturns): tax on taxable income by the form's
// bracket column, the credit amounts of Part B, the credits at the
// province's rate, then the province's own additions and reductions.
void TestProvTax2025::wholeReturns_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<double>("taxOnIncome");
    QTest::addColumn<double>("creditAmounts");
    QTest::addColumn<double>("provincialTax");
    auto row = [](const char* name, int province, Scenario s, double rate, double tax, double amounts,
                  double adjustments) {
        const double t = cents(tax);
        const double a = cents(amounts);
        const double afterCredits = std::max(0.0, cents(t - cents(a * rate)));
        QTest::newRow(name) << province << s << t << a << cents(afterCredits + adjustments);
    };
    row("AB T4 35,000", 1, Employee35000, 0.08,
        34685 * 0.08,
        22323 + 1559.25 + 574,
        0);
    row("AB T4 60,100", 1, Employee60100, 0.08,
        59534 * 0.08,
        22323 + 2801.7 + 985.64,
        0);
    row("AB T4 150,000", 1, Employee150000, 0.08,
        4800 + (148926 - 60000) * 0.1,
        22323 + 3356.1 + 1077.48,
        0);
    row("AB pensioner 70", 1, Pensioner70, 0.08,
        46000 * 0.08,
        22323 + 6221 + 1719,
        0);
    row("BC T4 35,000", 2, Employee35000, 0.0506,
        34685 * 0.0506,
        12932 + 1559.25 + 574,
        - (562 - 0.0356 * (34685 - 25020))); // BC reduction
    row("BC T4 60,100", 2, Employee60100, 0.0506,
        2493.52 + (59534 - 49279) * 0.077,
        12932 + 2801.7 + 985.64,
        0);
    row("BC T4 150,000", 2, Employee150000, 0.0506,
        10801.15 + (148926 - 137407) * 0.147,
        12932 + 3356.1 + 1077.48,
        0);
    row("BC pensioner 70", 2, Pensioner70, 0.0506,
        46000 * 0.0506,
        12932 + (5799 - 0.15 * (46000 - 43212)) + 1000,
        0);
    row("MB T4 35,000", 3, Employee35000, 0.108,
        34685 * 0.108,
        15780 + 1559.25 + 574,
        0);
    row("MB T4 60,100", 3, Employee60100, 0.108,
        5076 + (59534 - 47000) * 0.1275,
        15780 + 2801.7 + 985.64,
        0);
    row("MB T4 150,000", 3, Employee150000, 0.108,
        11833.5 + (148926 - 100000) * 0.174,
        15780 + 3356.1 + 1077.48,
        0);
    row("MB pensioner 70", 3, Pensioner70, 0.108,
        46000 * 0.108,
        15780 + (3728 - 0.15 * (46000 - 27749)) + 1000,
        0);
    row("NB T4 35,000", 4, Employee35000, 0.094,
        34685 * 0.094,
        13396 + 1559.25 + 574,
        - (802 - 0.03 * (34685 - 21920))); // low-income reduction
    row("NB T4 60,100", 4, Employee60100, 0.094,
        4822.76 + (59534 - 51306) * 0.14,
        13396 + 2801.7 + 985.64,
        0);
    row("NB T4 150,000", 4, Employee150000, 0.094,
        12005.88 + (148926 - 102614) * 0.16,
        13396 + 3356.1 + 1077.48,
        0);
    row("NB pensioner 70", 4, Pensioner70, 0.094,
        46000 * 0.094,
        13396 + (6037 - 0.15 * (46000 - 44945)) + 1000,
        - (802 - 0.03 * (46000 - 21920))); // low-income reduction
    row("NL T4 35,000", 5, Employee35000, 0.087,
        34685 * 0.087,
        11067 + 1559.25 + 574,
        0);
    row("NL T4 60,100", 5, Employee60100, 0.087,
        3844.7 + (59534 - 44192) * 0.145,
        11067 + 2801.7 + 985.64,
        0);
    row("NL T4 150,000", 5, Employee150000, 0.087,
        10252.25 + (148926 - 88382) * 0.158,
        11067 + 3356.1 + 1077.48,
        0);
    row("NL pensioner 70", 5, Pensioner70, 0.087,
        3844.7 + (46000 - 44192) * 0.145,
        11067 + (7064 - 0.15 * (46000 - 38712)) + 1000,
        0);
    row("NS T4 35,000", 6, Employee35000, 0.0879,
        2681.57 + (34685 - 30507) * 0.1495,
        11744 + 1559.25 + 574,
        0);
    row("NS T4 60,100", 6, Employee60100, 0.0879,
        2681.57 + (59534 - 30507) * 0.1495,
        11744 + 2801.7 + 985.64,
        0);
    row("NS T4 150,000", 6, Employee150000, 0.0879,
        13055.01 + (148926 - 95883) * 0.175,
        11744 + 3356.1 + 1077.48,
        0);
    row("NS pensioner 70", 6, Pensioner70, 0.0879,
        2681.57 + (46000 - 30507) * 0.1495,
        11744 + (5734 - 0.15 * (46000 - 30828)) + 1173,
        0);
    row("NT T4 35,000", 7, Employee35000, 0.059,
        34685 * 0.059,
        17842 + 1559.25 + 574,
        0);
    row("NT T4 60,100", 7, Employee60100, 0.059,
        3065.88 + (59534 - 51964) * 0.086,
        17842 + 2801.7 + 985.64,
        0);
    row("NT T4 150,000", 7, Employee150000, 0.059,
        7534.95 + (148926 - 103930) * 0.122,
        17842 + 3356.1 + 1077.48,
        0);
    row("NT pensioner 70", 7, Pensioner70, 0.059,
        46000 * 0.059,
        17842 + (8727 - 0.15 * (46000 - 45522)) + 1000,
        0);
    row("NU T4 35,000", 8, Employee35000, 0.04,
        34685 * 0.04,
        19274 + 1559.25 + 574,
        0);
    row("NU T4 60,100", 8, Employee60100, 0.04,
        2188.28 + (59534 - 54707) * 0.07,
        19274 + 2801.7 + 985.64,
        0);
    row("NU T4 150,000", 8, Employee150000, 0.04,
        6017.7 + (148926 - 109413) * 0.09,
        19274 + 3356.1 + 1077.48,
        0);
    row("NU pensioner 70", 8, Pensioner70, 0.04,
        46000 * 0.04,
        19274 + (11406 - 0.15 * (46000 - 45522)) + 2000,
        0);
    row("ON T4 35,000", 9, Employee35000, 0.0505,
        34685 * 0.0505,
        12747 + 1559.25 + 574,
        - (min(875, 0.0505 * 35000) - 0.05 * (34685 - 32500)) + min(300, 0 + 0.06 * (34685 - 20000))); // LIFT, health premium
    row("ON T4 60,100", 9, Employee60100, 0.0505,
        2670.74 + (59534 - 52886) * 0.0915,
        12747 + 2801.7 + 985.64,
        600); // health premium
    row("ON T4 150,000", 9, Employee150000, 0.0505,
        7510.09 + (148926 - 105775) * 0.1116,
        12747 + 3356.1 + 1077.48,
        1149.62 + 1494.40 + 750); // surtax (lines 66 and 67), health premium
    row("ON pensioner 70", 9, Pensioner70, 0.0505,
        46000 * 0.0505,
        12747 + 6223 + 1762,
        450); // health premium
    row("PE T4 35,000", 10, Employee35000, 0.095,
        3166.16 + (34685 - 33328) * 0.1347,
        14650 + 1559.25 + 574,
        0);
    row("PE T4 60,100", 10, Employee60100, 0.095,
        3166.16 + (59534 - 33328) * 0.1347,
        14650 + 2801.7 + 985.64,
        0);
    row("PE T4 150,000", 10, Employee150000, 0.095,
        20250.15 + (148926 - 140000) * 0.19,
        14650 + 3356.1 + 1077.48,
        0);
    row("PE pensioner 70", 10, Pensioner70, 0.095,
        3166.16 + (46000 - 33328) * 0.1347,
        14650 + (6510 - 0.15 * (46000 - 36600)) + 1000,
        0);
    row("SK T4 35,000", 12, Employee35000, 0.105,
        34685 * 0.105,
        19491 + 1559.25 + 574,
        0);
    row("SK T4 60,100", 12, Employee60100, 0.105,
        5613.62 + (59534 - 53463) * 0.125,
        19491 + 2801.7 + 985.64,
        0);
    row("SK T4 150,000", 12, Employee150000, 0.105,
        5613.62 + (148926 - 53463) * 0.125,
        19491 + 3356.1 + 1077.48,
        0);
    row("SK pensioner 70", 12, Pensioner70, 0.105,
        46000 * 0.105,
        19491 + (5785 - 0.15 * (46000 - 45522)) + 2028 + 1000,
        0);
    row("YT T4 35,000", 13, Employee35000, 0.064,
        34685 * 0.064,
        16129 + 1471 + 1559.25 + 574,
        0);
    row("YT T4 60,100", 13, Employee60100, 0.064,
        3672 + (59534 - 57375) * 0.09,
        16129 + 1471 + 2801.7 + 985.64,
        0);
    row("YT T4 150,000", 13, Employee150000, 0.064,
        8835.75 + (148926 - 114750) * 0.109,
        16129 + 1471 + 3356.1 + 1077.48,
        0);
    row("YT pensioner 70", 13, Pensioner70, 0.064,
        46000 * 0.064,
        16129 + 8956.30 + 2000,
        0);
}

void TestProvTax2025::wholeReturns()
{
    QFETCH(int, province);
    QFETCH(Scenario, scenario);
    QFETCH(double, taxOnIncome);
    QFETCH(double, creditAmounts);
    QFETCH(double, provincialTax);

    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, province));
    // The person holds the province's tax form, made by its library.
    QScopedPointer<CTaxData_Form> form(mgr.NewProvForm(ProvFormTypes::taxForm428(province), true));
    QVERIFY(form);
    TaxData_T1New t1;
    fillT1(t1, scenario);
    runProvincialSteps(mgr, t1);

    QCOMPARE(form->GetAmount(L_TaxOnIncome), taxOnIncome);
    QCOMPARE(form->GetAmount(L_CreditAmounts), creditAmounts);
    // Reductions rounded line by line may differ from the one-line sum by a cent.
    QVERIFY2(std::fabs(t1.GetAmount(42800) - provincialTax) < 0.011,
             qPrintable(QStringLiteral("%1 != %2").arg(t1.GetAmount(42800)).arg(provincialTax)));
    QCOMPARE(form->GetAmount(L_ProvincialTax), t1.GetAmount(42800));
    QCOMPARE(t1.GetAmount(47900), 0.0);
}

void TestProvTax2025::ontarioSurtax_data()
{
    QTest::addColumn<double>("ontarioTax");
    QTest::addColumn<double>("surtax");
    QTest::newRow("below 5,710") << 5709.99 << 0.0;
    QTest::newRow("at 5,710") << 5710.0 << 0.0;
    QTest::newRow("5,711") << 5711.0 << 0.20;
    QTest::newRow("at 7,307") << 7307.0 << cents(0.20 * (7307 - 5710));
    QTest::newRow("7,308") << 7308.0 << cents(0.20 * (7308 - 5710) + 0.36 * 1);
    QTest::newRow("10,000") << 10000.0 << cents(0.20 * (10000 - 5710) + 0.36 * (10000 - 7307));
    // Line 66: 5,748.12 x 20% = 1,149.624 -> 1,149.62; line 67: 4,151.12 x
    // 36% = 1,494.4032 -> 1,494.40; line 68 = 2,644.02 (rounded once, the
    // sum would be 2,644.03).
    QTest::newRow("parts round apart") << 11458.12 << 2644.02;
}

void TestProvTax2025::ontarioSurtax()
{
    QFETCH(double, ontarioTax);
    QFETCH(double, surtax);
    QCOMPARE(ProvTax2025::OntarioSurtax(ontarioTax), surtax);
}

void TestProvTax2025::ontarioHealthPremium_data()
{
    QTest::addColumn<double>("taxableIncome");
    QTest::addColumn<double>("premium");
    QTest::newRow("20,000") << 20000.0 << 0.0;
    QTest::newRow("22,000") << 22000.0 << 0.06 * 2000;
    QTest::newRow("25,000 cap") << 25000.0 << 300.0;
    QTest::newRow("36,000") << 36000.0 << 300.0;
    QTest::newRow("37,000") << 37000.0 << 300 + 0.06 * 1000;
    QTest::newRow("38,500 cap") << 38500.0 << 450.0;
    QTest::newRow("48,000") << 48000.0 << 450.0;
    QTest::newRow("48,200") << 48200.0 << 450 + 0.25 * 200;
    QTest::newRow("48,600 cap") << 48600.0 << 600.0;
    QTest::newRow("72,000") << 72000.0 << 600.0;
    QTest::newRow("72,400") << 72400.0 << 600 + 0.25 * 400;
    QTest::newRow("72,600 cap") << 72600.0 << 750.0;
    QTest::newRow("200,000") << 200000.0 << 750.0;
    QTest::newRow("200,100") << 200100.0 << 750 + 0.25 * 100;
    QTest::newRow("200,600 cap") << 200600.0 << 900.0;
    QTest::newRow("1,000,000") << 1000000.0 << 900.0;
}

void TestProvTax2025::ontarioHealthPremium()
{
    QFETCH(double, taxableIncome);
    QFETCH(double, premium);
    QCOMPARE(ProvTax2025::OntarioHealthPremium(taxableIncome), cents(premium));
}

// A single Ontario resident with 18,000 of taxable income: tax
// 18,000 x 5.05% = 909.00; credits (12,747 + CPP 4.95% x 14,500 + EI
// 1.64% x 18,000) x 5.05% = (12,747 + 717.75 + 295.20) x 5.05% = 694.88; Ontario
// tax 214.12; the reduction 2 x 294 - 214.12 = 373.88 is more than the tax and
// brings it to nil (no health premium at 20,000 or less).
void TestProvTax2025::ontarioReductionBringsLowIncomeToNil()
{
    ProvTax2025::Input in;
    in.taxableIncome = in.netIncome = 18000;
    in.cppEmployee = 717.75;
    in.eiEmployee = 295.20;
    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, 9));
    QScopedPointer<CTaxData_Form> on428(mgr.NewProvForm(ProvFormTypes::taxForm428(9), true));
    QVERIFY(ProvTax2025::Compute(9, in, *on428));
    QCOMPARE(on428->GetAmount(L_TaxAfterCredits), 909.00 - 694.88);
    QCOMPARE(on428->GetAmount(L_TaxReduction), 214.12);
    QCOMPARE(on428->GetAmount(L_ProvincialTax), 0.0);

    // Two dependent children raise the reduction: (294 + 2 x 544) x 2 = 2,764.
    in.taxableIncome = in.netIncome = 40000;
    in.children = 2;
    QVERIFY(ProvTax2025::Compute(9, in, *on428));
    const double afterCredits = on428->GetAmount(L_TaxAfterCredits);
    QCOMPARE(on428->GetAmount(L_TaxReduction), std::min(afterCredits, cents(2764 - afterCredits)));
}

// BC tax reduction: 562 less 3.56% of net income above 25,020; nil at 40,807.
void TestProvTax2025::bcTaxReduction_data()
{
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("reduction");
    QTest::newRow("25,020") << 25020.0 << 562.0;
    QTest::newRow("30,000") << 30000.0 << cents(562 - 0.0356 * 4980);
    QTest::newRow("40,806") << 40806.0 << cents(562 - 0.0356 * 15786);
    QTest::newRow("40,807") << 40807.0 << 0.0;
}

void TestProvTax2025::bcTaxReduction()
{
    QFETCH(double, netIncome);
    QFETCH(double, reduction);
    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, 2));
    QScopedPointer<CTaxData_Form> bc428(mgr.NewProvForm(ProvFormTypes::taxForm428(2), true));
    ProvTax2025::Input in;
    in.taxableIncome = in.netIncome = netIncome;
    QVERIFY(ProvTax2025::Compute(2, in, *bc428));
    const double afterCredits = bc428->GetAmount(L_TaxAfterCredits);
    QVERIFY(afterCredits > reduction); // the whole reduction applies
    QCOMPARE(bc428->GetAmount(L_BcTaxReduction), reduction);
    QCOMPARE(bc428->GetAmount(L_ProvincialTax), cents(afterCredits - reduction));
}

// Manitoba's basic amount: 15,780 to 200,000 of net income, in a straight
// line to nil at 400,000.
void TestProvTax2025::manitobaBasicAmountPhaseOut()
{
    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, 3));
    QScopedPointer<CTaxData_Form> mb428(mgr.NewProvForm(ProvFormTypes::taxForm428(3), true));
    const struct
    {
        double income, amount;
    } cases[] = {{200000, 15780}, {300000, 15780 * 0.5}, {350000, cents(15780 * 0.25)}, {400000, 0}, {500000, 0}};
    for (const auto& c : cases) {
        ProvTax2025::Input in;
        in.taxableIncome = in.netIncome = c.income;
        QVERIFY(ProvTax2025::Compute(3, in, *mb428));
        QCOMPARE(mb428->GetAmount(L_BasicPersonal), c.amount);
    }
}

void TestProvTax2025::quebecKeepsNoTaxOnTheReturn()
{
    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, 11));
    QCOMPARE(mgr.GetProvCounterpartFormType(3), 0);
    QCOMPARE(mgr.GetProvCounterpartFormType(11), 0);
    TaxData_T1New t1;
    fillT1(t1, Employee60100);
    t1.SetAmount(42800, 999);
    runProvincialSteps(mgr, t1);
    QCOMPARE(t1.GetAmount(42800), 0.0);
    QVERIFY(mgr.GetProvWizardRecord());
}

// Each person of a couple loads the library of their own province and gets
// that province's tax; the exchange gives each the other's net income.
void TestProvTax2025::coupleInTwoProvincesRunsOwnLibraries()
{
    CMultiProvsTaxMgr self;
    CMultiProvsTaxMgr spouse;
    QVERIFY(loadProvince(self, 9));
    QVERIFY(loadProvince(spouse, 1));
    TaxData_T1New t1Self;
    TaxData_T1New t1Spouse;
    fillT1(t1Self, Employee35000);
    fillT1(t1Spouse, Employee60100);
    t1Self.SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    t1Spouse.SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    self.SetTaxFormInfo(&t1Self, nullptr);
    spouse.SetTaxFormInfo(&t1Spouse, nullptr);
    spouse.ExchangeSpouseDataStep2(&self);
    runProvincialSteps(self, t1Self);
    runProvincialSteps(spouse, t1Spouse);

    // Ontario: spouse amount 11,905 - 59,534 < 0, nil; tax after credits
    // 1,751.59 - 751.45 = 1,000.14; no reduction (588 < 1,000.14); the LIFT
    // credit is gone at a family income of 34,685 + 59,534: 875 - 5% x
    // (94,219 - 65,000) < 0; health premium 300.
    QCOMPARE(t1Self.GetAmount(42800), cents(1000.14 + 300));
    // Alberta: spouse amount 22,323 - 34,685 < 0, nil: as for a single person.
    QCOMPARE(t1Spouse.GetAmount(42800), 2673.89);

    // With a spouse of 10,000 of net income the Alberta spouse amount
    // (22,323 - 10,000) x 8% = 985.84 applies.
    TaxData_T1New low;
    fillT1(low, Employee35000);
    low.SetAmount(23600, 10000);
    low.SetAmount(26000, 10000);
    self.SetTaxFormInfo(&low, nullptr);
    spouse.ExchangeSpouseDataStep2(&self);
    runProvincialSteps(spouse, t1Spouse);
    QCOMPARE(t1Spouse.GetAmount(42800), cents(2673.89 - 985.84));
}

// Single credit lines of Part B and C at 50,000 of net income.
void TestProvTax2025::creditLines_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("expected");
    // Medical expenses 4,000 less the lesser of 3% of net income (1,500) and the province's cap.
    QTest::newRow("ON medical") << 9 << "medical" << int(L_MedicalAllowable) << 4000.0 - 1500;
    QTest::newRow("MB medical, cap 1,728") << 3 << "medical" << int(L_MedicalAllowable) << 4000.0 - 1500;
    QTest::newRow("NS medical, cap 1,637") << 6 << "medical" << int(L_MedicalAllowable) << 4000.0 - 1500;
    QTest::newRow("PE medical, cap 1,678") << 10 << "medical" << int(L_MedicalAllowable) << 4000.0 - 1500;
    // Donations of 1,200: 200 at the low rate, 1,000 at the high rate.
    QTest::newRow("ON donations") << 9 << "donations" << int(L_Donations) << cents(200 * 0.0505 + 1000 * 0.1116);
    QTest::newRow("AB donations") << 1 << "donations" << int(L_Donations) << 200 * 0.60 + 1000 * 0.21;
    QTest::newRow("MB donations") << 3 << "donations" << int(L_Donations) << 200 * 0.108 + 1000 * 0.174;
    // Dividends: 1,380 grossed-up eligible and 1,150 grossed-up other.
    QTest::newRow("ON dividends") << 9 << "dividends" << int(L_DividendCredit) << cents(1380 * 0.10 + 1150 * 0.029863);
    QTest::newRow("BC dividends") << 2 << "dividends" << int(L_DividendCredit) << cents(1380 * 0.12 + 1150 * 0.0196);
    QTest::newRow("NB dividends") << 4 << "dividends" << int(L_DividendCredit) << cents(1380 * 0.14 + 1150 * 0.0275);
    // Disability amount for self.
    QTest::newRow("ON disability") << 9 << "disability" << int(L_Disability) << 10298.0;
    QTest::newRow("AB disability") << 1 << "disability" << int(L_Disability) << 17219.0;
    QTest::newRow("BC disability") << 2 << "disability" << int(L_Disability) << 9699.0;
    // Spouse amount with a spouse of 3,000 of net income: base less income, at most the maximum.
    QTest::newRow("ON spouse") << 9 << "spouse" << int(L_Spouse) << 11905.0 - 3000;
    QTest::newRow("BC spouse") << 2 << "spouse" << int(L_Spouse) << 12181.0 - 3000;
    QTest::newRow("MB spouse") << 3 << "spouse" << int(L_Spouse) << 9134.0 - 3000;
    QTest::newRow("SK spouse") << 12 << "spouse" << int(L_Spouse) << 21440.0 - 3000;
    // With a spouse of 500: the maximum.
    QTest::newRow("ON spouse, capped") << 9 << "low spouse" << int(L_Spouse) << 10823.0;
    QTest::newRow("BC spouse, capped") << 2 << "low spouse" << int(L_Spouse) << 11073.0;
    QTest::newRow("SK spouse, capped") << 12 << "low spouse" << int(L_Spouse) << 19491.0;
    QTest::newRow("NL spouse") << 5 << "spouse" << int(L_Spouse) << 9948.0 - 3000;
    // Saskatchewan's senior supplement and Alberta's age amount at 50,000:
    // 6,221 - 15% x (50,000 - 46,298).
    QTest::newRow("SK senior supplement") << 12 << "senior" << int(L_SkSeniorSupplement) << 2028.0;
    QTest::newRow("AB age") << 1 << "senior" << int(L_Age) << cents(6221 - 0.15 * (50000 - 46298));
}

void TestProvTax2025::creditLines()
{
    QFETCH(int, province);
    QFETCH(QString, input);
    QFETCH(int, line);
    QFETCH(double, expected);
    ProvTax2025::Input in;
    in.taxableIncome = in.netIncome = 50000;
    if (input == "medical")
        in.medicalExpenses = 4000;
    if (input == "donations") {
        in.donationsFirst = 200;
        in.donationsRest = 1000;
    }
    if (input == "dividends") {
        in.eligibleDividends = 1380;
        in.otherDividends = 1150;
    }
    in.disabilityClaimed = input == "disability";
    in.hasSpouse = input.endsWith("spouse");
    in.spouseNetIncome = input == "low spouse" ? 500 : 3000;
    in.age65 = input == "senior";
    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, province));
    QScopedPointer<CTaxData_Form> form(mgr.NewProvForm(ProvFormTypes::taxForm428(province), true));
    QVERIFY(ProvTax2025::Compute(province, in, *form));
    QCOMPARE(form->GetAmount(line), expected);
}

// The provincial tuition carry-forward given under code 11001 reaches the
// Schedule 11 counterpart; only what brings the tax to nil is claimed on the
// tax form and the rest goes to next year.
void TestProvTax2025::tuition_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<double>("cpp");
    QTest::addColumn<double>("ei");
    QTest::addColumn<double>("carryForward");
    QTest::addColumn<double>("claimed");
    QTest::addColumn<double>("provincialTax");
    // BC employee at 60,100 (tax 2,437.16 without tuition): all 3,000 is
    // claimed, 3,000 more of credit amounts at 5.06%.
    QTest::newRow("BC, all claimed") << 2 << 59534.0 << 2801.70 << 985.64 << 3000.0 << 3000.0
                                     << cents(2437.16 - 3000 * 0.0506);
    // Saskatchewan, taxable income 25,000: tax 25,000 x 10.5% = 2,625.00;
    // credit amounts 19,491 (basic) + 1,113.75 (CPP 4.95% x 21,500) + 410.00
    // (EI 1.64% x 25,000) = 21,014.75; nil tax needs 2,625.00 / 10.5% =
    // 25,000.00 of amounts, so 3,985.25 of the 10,000 is claimed.
    QTest::newRow("SK, to nil tax") << 12 << 25000.0 << 1113.75 << 410.00 << 10000.0 << 25000 - 21014.75 << 0.0;
}

void TestProvTax2025::tuition()
{
    QFETCH(int, province);
    QFETCH(double, netIncome);
    QFETCH(double, cpp);
    QFETCH(double, ei);
    QFETCH(double, carryForward);
    QFETCH(double, claimed);
    QFETCH(double, provincialTax);
    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, province));
    QScopedPointer<CTaxData_Form> tax(mgr.NewProvForm(ProvFormTypes::taxForm428(province), true));
    QScopedPointer<CTaxData_Form> s11(mgr.NewProvForm(ProvFormTypes::sch11Counterpart(province), true));
    mgr.SetProvAmount(11001, carryForward);
    QCOMPARE(s11->GetAmount(S11_CarryForward), carryForward);
    TaxData_T1New t1;
    fillT1(t1, Employee35000);
    t1.SetAmount(23600, netIncome);
    t1.SetAmount(26000, netIncome);
    t1.SetAmount(30800, cpp);
    t1.SetAmount(31200, ei);
    t1.SetAmount(10100, netIncome);
    runProvincialSteps(mgr, t1);
    QCOMPARE(s11->GetAmount(S11_Claimed), claimed);
    QCOMPARE(tax->GetAmount(L_Tuition), claimed);
    QCOMPARE(s11->GetAmount(S11_NextYear), carryForward - claimed);
    QCOMPARE(t1.GetAmount(42800), provincialTax);
}

// Ontario couple: the spouse, 70, has 15,000 of pension income. Her base
// amount 12,747 leaves 15,000 - 12,747 = 2,253 to cover from her age amount
// 6,223; the remaining 3,970 and the whole pension amount 1,762 transfer.
void TestProvTax2025::spouseTransfersUnusedAmounts()
{
    CMultiProvsTaxMgr self;
    CMultiProvsTaxMgr spouse;
    QVERIFY(loadProvince(self, 9));
    QVERIFY(loadProvince(spouse, 9));
    QScopedPointer<CTaxData_Form> s2(self.NewProvForm(ProvFormTypes::sch2Counterpart(9), true));
    QVERIFY(s2);
    TaxData_T1New t1Self;
    TaxData_T1New t1Spouse;
    fillT1(t1Self, Employee60100);
    fillT1(t1Spouse, Pensioner70);
    for (auto* t1 : {&t1Self, &t1Spouse})
        t1->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    t1Spouse.SetAmount(23600, 15000);
    t1Spouse.SetAmount(26000, 15000);
    self.SetTaxFormInfo(&t1Self, nullptr);
    spouse.SetTaxFormInfo(&t1Spouse, nullptr);
    spouse.ExchangeSpouseDataStep2(&self);
    runProvincialSteps(self, t1Self);
    runProvincialSteps(spouse, t1Spouse);
    const double before = t1Self.GetAmount(42800);
    spouse.ExchangeSpouseDataStep4(&self);
    self.ExchangeSpouseDataStep4(&spouse);
    QCOMPARE(s2->GetAmount(S2_Age), 6223.0 - 2253.0);
    QCOMPARE(s2->GetAmount(S2_Pension), 1762.0);
    QCOMPARE(s2->GetAmount(S2_Total), 3970.0 + 1762.0);
    runProvincialSteps(self, t1Self);
    QCOMPARE(t1Self.GetAmount(42800), cents(before - 5732 * 0.0505));
}

void TestProvTax2025::managerAnswersForTheCouple()
{
    CMultiProvsTaxMgr mgr;
    CMultiProvsTaxMgr spouse;
    QVERIFY(loadProvince(mgr, 9));
    QVERIFY(loadProvince(spouse, 9));
    QScopedPointer<CTaxData_Form> on428(mgr.NewProvForm(ProvFormTypes::taxForm428(9), true));
    TaxData_T1New t1;
    fillT1(t1, Employee35000);
    t1.SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    runProvincialSteps(mgr, t1);
    QVERIFY(mgr.AreProvNonRefundableCreditsUsed());

    // Income thresholds: the bracket limits and the Ontario steps.
    QList<double> thresholds;
    mgr.GetProvIncomeThresholds(thresholds);
    for (double t : {52886.0, 105775.0, 150000.0, 220000.0, 46330.0, 20000.0, 200000.0, 32500.0})
        QVERIFY2(thresholds.contains(t), qPrintable(QString::number(t)));

    // A spouse with the higher net income: the reduction for children is theirs.
    TaxData_T1New t1Spouse;
    fillT1(t1Spouse, Employee60100);
    spouse.SetTaxFormInfo(&t1Spouse, nullptr);
    mgr.SetTaxFormInfo(&t1, nullptr);
    spouse.ExchangeSpouseDataStep2(&mgr);
    on428->SetInt(L_ChildrenCount, 2);
    runProvincialSteps(mgr, t1);
    QStringList texts;
    mgr.GetFirstManager()->GetWarnings(&t1, nullptr, texts);
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().startsWith(QStringLiteral("You claimed the Ontario tax reduction for dependants")));

    QStringList messages;
    mgr.ValidateProvForms(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(messages.isEmpty());
    on428->SetInt(L_ChildrenCount, -1);
    mgr.ValidateProvForms(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, QStringList{"Ontario Tax (ON428): the number of dependants cannot be negative."});

    // Both Ontario spouses claiming the reduction for dependants.
    QScopedPointer<CTaxData_Form> theirs(spouse.NewProvForm(ProvFormTypes::taxForm428(9), true));
    on428->SetInt(L_ChildrenCount, 1);
    theirs->SetInt(L_ChildrenCount, 1);
    messages.clear();
    mgr.CrossCheckProvCouple(messages, &spouse);
    QCOMPARE(messages.size(), 1);
    theirs->SetInt(L_ChildrenCount, 0);
    messages.clear();
    mgr.CrossCheckProvCouple(messages, &spouse);
    QVERIFY(messages.isEmpty());

    // Credits beyond the tax: some are left unused.
    TaxData_T1New low;
    fillT1(low, Employee35000);
    low.SetAmount(23600, 9000);
    low.SetAmount(26000, 9000);
    runProvincialSteps(mgr, low);
    QVERIFY(!mgr.AreProvNonRefundableCreditsUsed());
}

// Alberta's supplemental credit (line 61545): 25% of the credits at 8% above
// 4,800, that is 2% of the credit amounts above 60,000. Net income 100,000
// with 30,000 of medical expenses and the disability amount: amounts 22,323 +
// 17,219 + (30,000 - 2,884) = 66,658; at 8% 5,332.64; the credit
// 25% x (5,332.64 - 4,800) = 133.16 = 2% x 6,658.
void TestProvTax2025::albertaSupplementalCredit()
{
    CMultiProvsTaxMgr mgr;
    QVERIFY(loadProvince(mgr, 1));
    QScopedPointer<CTaxData_Form> ab428(mgr.NewProvForm(ProvFormTypes::taxForm428(1), true));
    ProvTax2025::Input in;
    in.taxableIncome = in.netIncome = 100000;
    in.medicalExpenses = 30000;
    in.disabilityClaimed = true;
    QVERIFY(ProvTax2025::Compute(1, in, *ab428));
    QCOMPARE(ab428->GetAmount(L_CreditAmounts), 66658.0);
    QCOMPARE(ab428->GetAmount(L_CreditsAtRate), 5332.64);
    QCOMPARE(ab428->GetAmount(L_AbSupplemental), 133.16);
    // tax 4,800 + 40,000 x 10% = 8,800; less 5,332.64 and 133.16.
    QCOMPARE(ab428->GetAmount(L_ProvincialTax), cents(8800 - 5332.64 - 133.16));

    // Amounts of 60,000 or less give no supplemental credit.
    in.medicalExpenses = 20000 + 2884 - 2; // amounts 59,540
    QVERIFY(ProvTax2025::Compute(1, in, *ab428));
    QVERIFY(ab428->GetAmount(L_CreditAmounts) <= 60000);
    QCOMPARE(ab428->GetAmount(L_AbSupplemental), 0.0);
}

// The refundable credits of the 479 reach line 47900 and the province's 479
// form, when the person holds one, shows them.
void TestProvTax2025::refundableCreditsReachLine47900()
{
    {
        // British Columbia sales tax credit, single at 15,500 of net income:
        // 75 - 2% x (15,500 - 15,000) = 65.
        CMultiProvsTaxMgr mgr;
        QVERIFY(loadProvince(mgr, 2));
        QScopedPointer<CTaxData_Form> bc479(mgr.NewProvForm(FORM_BC479, true));
        QVERIFY(bc479);
        TaxData_T1New t1;
        fillT1(t1, Employee35000);
        t1.SetAmount(23600, 15500);
        t1.SetAmount(26000, 15500);
        runProvincialSteps(mgr, t1);
        QCOMPARE(t1.GetAmount(47900), 65.0);
        QCOMPARE(bc479->GetAmount(L_SalesTaxCredit), 65.0);
        QCOMPARE(bc479->GetAmount(L_RefundableCredits), 65.0);
    }
    {
        // Ontario seniors care at home credit, 70 with 46,000 of net income and
        // 5,000 of medical expenses: allowable 5,000 - 3% x 46,000 = 3,620;
        // 25% = 905, less 5% x (46,000 - 35,000) = 550: 355.
        CMultiProvsTaxMgr mgr;
        QVERIFY(loadProvince(mgr, 9));
        QScopedPointer<CTaxData_Form> on479(mgr.NewProvForm(FORM_ON479, true));
        QScopedPointer<CTaxData_Form> lift(mgr.NewProvForm(FORM_ON428A, true));
        QVERIFY(on479 && lift);
        TaxData_T1New t1;
        fillT1(t1, Pensioner70);
        t1.SetAmount(33099, 5000);
        runProvincialSteps(mgr, t1);
        QCOMPARE(on479->GetAmount(L_SeniorsCareCredit), 355.0);
        QCOMPARE(t1.GetAmount(47900), 355.0);
        QCOMPARE(lift->GetAmount(L_Lift), 0.0); // no employment income
        // Under 70 there is no such credit.
        fillT1(t1, Pensioner70);
        t1.SetDate(TaxData_T1New::BIRTH_DATE, QDate(1958, 3, 1));
        t1.SetAmount(33099, 5000);
        runProvincialSteps(mgr, t1);
        QCOMPARE(t1.GetAmount(47900), 0.0);
    }
}

// One dependant in the household of a single person with 50,000 of net
// income: the amount it gives on its line of Part B, and the same amount
// added to the credit amounts of line 58800. Ontario and British Columbia
// give an amount for an infirm dependant 18 or older (maximum less net
// income above the threshold); the others give the caregiver amount (58400)
// for one living with you who is infirm or a parent or grandparent of 65 or
// older, else the infirm-dependant amount (58200).
void TestProvTax2025::caregiverAmounts_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("netIncome");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("expected");
    auto row = [](const char* name, int p, int rel, int age, int flags, double income, int line, double amount) {
        QTest::newRow(name) << p << rel << age << flags << income << line << amount;
    };
    // Ontario: 6,099, less net income above 20,850.
    row("ON infirm parent", 9, DEP_REL_PARENT, 75, kInfirmLivesWith, 22000, L_Caregiver, 6099 - (22000 - 20850));
    row("ON infirm parent, low income", 9, DEP_REL_PARENT, 75, kInfirmLivesWith, 5000, L_Caregiver, 6099);
    row("ON infirm adult child away", 9, DEP_REL_CHILD, 30, DEP_FLAG_INFIRM, 0, L_Caregiver, 6099);
    row("ON infirm child of 17", 9, DEP_REL_CHILD, 17, kInfirmLivesWith, 0, L_Caregiver, 0);
    row("ON parent 75, not infirm", 9, DEP_REL_PARENT, 75, DEP_FLAG_LIVES_WITH, 0, L_Caregiver, 0);
    row("ON infirm, other relation", 9, DEP_REL_OTHER, 40, kInfirmLivesWith, 0, L_Caregiver, 0);
    row("ON infirm parent, income too high", 9, DEP_REL_PARENT, 75, kInfirmLivesWith, 30000, L_Caregiver, 0);
    // British Columbia: 5,817, less net income above 19,681.
    row("BC infirm sibling", 2, DEP_REL_SIBLING, 40, DEP_FLAG_INFIRM, 22000, L_BcCaregiver, 5817 - (22000 - 19681));
    // Alberta: 12,922 for both; caregiver above 20,197, infirm dependant above 8,625.
    row("AB infirm parent at home", 1, DEP_REL_PARENT, 75, kInfirmLivesWith, 22000, L_CaregiverAmount,
        12922 - (22000 - 20197));
    row("AB infirm adult child away", 1, DEP_REL_CHILD, 30, DEP_FLAG_INFIRM, 15000, L_InfirmDependants,
        12922 - (15000 - 8625));
    row("AB parent 60 at home, not infirm", 1, DEP_REL_PARENT, 60, DEP_FLAG_LIVES_WITH, 0, L_CaregiverAmount, 0);
    row("AB grandparent 66 at home", 1, DEP_REL_GRANDPARENT, 66, DEP_FLAG_LIVES_WITH, 0, L_CaregiverAmount, 12922);
    // Manitoba: 3,605 for both; caregiver above 12,312, infirm above 5,115.
    row("MB parent 70 at home", 3, DEP_REL_PARENT, 70, DEP_FLAG_LIVES_WITH, 14000, L_CaregiverAmount,
        3605 - (14000 - 12312));
    row("MB infirm adult child away", 3, DEP_REL_CHILD, 25, DEP_FLAG_INFIRM, 6000, L_InfirmDependants,
        3605 - (6000 - 5115));
    // Nova Scotia: caregiver 5,050 above 14,101; infirm dependant 2,885 above 5,859.
    row("NS infirm grandparent at home", 6, DEP_REL_GRANDPARENT, 80, kInfirmLivesWith, 15000, L_CaregiverAmount,
        5050 - (15000 - 14101));
    row("NS infirm adult away", 6, DEP_REL_NIECE_NEPHEW, 30, DEP_FLAG_INFIRM, 5000, L_InfirmDependants, 2885);
    // Prince Edward Island: 2,446 for both; caregiver above 11,953.
    row("PE parent 66 at home", 10, DEP_REL_PARENT, 66, DEP_FLAG_LIVES_WITH, 12500, L_CaregiverAmount,
        2446 - (12500 - 11953));
    // New Brunswick 5,839, Newfoundland and Labrador 3,515, Northwest
    // Territories 5,307, Nunavut 5,710, Saskatchewan 13,986; caregiver above
    // 20,197, infirm dependant above 8,625.
    row("NB infirm parent at home", 4, DEP_REL_PARENT, 70, kInfirmLivesWith, 21000, L_CaregiverAmount,
        5839 - (21000 - 20197));
    row("NL infirm adult child away", 5, DEP_REL_CHILD, 22, DEP_FLAG_INFIRM, 9000, L_InfirmDependants,
        3515 - (9000 - 8625));
    row("NT parent 80 at home", 7, DEP_REL_PARENT, 80, DEP_FLAG_LIVES_WITH, 0, L_CaregiverAmount, 5307);
    row("NU infirm aunt away", 8, DEP_REL_AUNT_UNCLE, 60, DEP_FLAG_INFIRM, 0, L_InfirmDependants, 5710);
    row("SK infirm parent at home", 12, DEP_REL_PARENT, 70, kInfirmLivesWith, 30000, L_CaregiverAmount,
        13986 - (30000 - 20197));
    row("SK infirm adult child away", 12, DEP_REL_CHILD, 19, DEP_FLAG_INFIRM, 10000, L_InfirmDependants,
        13986 - (10000 - 8625));
}

void TestProvTax2025::caregiverAmounts()
{
    QFETCH(int, province);
    QFETCH(int, relation);
    QFETCH(int, age);
    QFETCH(int, flags);
    QFETCH(double, netIncome);
    QFETCH(int, line);
    QFETCH(double, expected);
    DependantInfoStruct deps;
    CMultiProvsTaxMgr mgr(&deps);
    QVERIFY(loadProvince(mgr, province));
    QScopedPointer<CTaxData_Form> form(mgr.NewProvForm(ProvFormTypes::taxForm428(province), true));
    TaxData_T1New t1;
    plainT1(t1, 50000);
    runProvincialSteps(mgr, t1);
    const double without = form->GetAmount(L_CreditAmounts);
    QCOMPARE(caregiverLines(*form), 0.0);

    setDependants(deps, {dependant(relation, age, netIncome, flags)});
    runProvincialSteps(mgr, t1);
    QCOMPARE(form->GetAmount(line), expected);
    QCOMPARE(caregiverLines(*form), expected); // no other caregiver line
    QCOMPARE(form->GetAmount(L_CreditAmounts), cents(without + expected));
}

// Ontario and British Columbia give the caregiver amount for an infirm spouse
// (the federal line 30425 is claimed) or eligible dependant: the amount less
// what line 58120 or 58160 already gives.
void TestProvTax2025::caregiverForSpouseOrEligibleDependant()
{
    DependantInfoStruct deps;
    for (int province : {9, 2}) {
        CMultiProvsTaxMgr mgr(&deps);
        QVERIFY(loadProvince(mgr, province));
        QScopedPointer<CTaxData_Form> form(mgr.NewProvForm(ProvFormTypes::taxForm428(province), true));
        TaxData_T1New t1;
        plainT1(t1, 50000);
        married(t1, 8000);
        runProvincialSteps(mgr, t1);
        QCOMPARE(caregiverLines(*form), 0.0); // no federal claim: the spouse is not taken as infirm
        t1.SetAmount(30425, 1000);
        runProvincialSteps(mgr, t1);
        if (province == 9) {
            // 58120: 11,905 - 8,000 = 3,905; caregiver 6,099 (8,000 is below
            // 20,850) less 3,905 = 2,194.
            QCOMPARE(form->GetAmount(L_Spouse), 3905.0);
            QCOMPARE(form->GetAmount(L_Caregiver), 2194.0);
        } else {
            // 58120: 12,181 - 8,000 = 4,181; caregiver 5,817 - 4,181 = 1,636.
            QCOMPARE(form->GetAmount(L_Spouse), 4181.0);
            QCOMPARE(form->GetAmount(L_BcCaregiver), 1636.0);
        }
    }

    // A single Ontario parent claims an infirm son of 30 (net income 12,000)
    // as eligible dependant: federal 30400 = 16,129 - 12,000 = 4,129; 58160 =
    // 11,905 - 12,000 < 0, nil; caregiver 6,099 - 0 = 6,099, once (he is
    // not counted again among the other infirm dependants).
    setDependants(deps, {dependant(DEP_REL_CHILD, 30, 12000, kInfirmLivesWith | DEP_FLAG_ELIGIBLE_DEPENDANT)});
    CMultiProvsTaxMgr mgr(&deps);
    QVERIFY(loadProvince(mgr, 9));
    QScopedPointer<CTaxData_Form> on428(mgr.NewProvForm(FORM_ON428, true));
    TaxData_T1New t1;
    plainT1(t1, 50000);
    t1.SetAmount(30400, 16129 - 12000);
    runProvincialSteps(mgr, t1);
    QCOMPARE(on428->GetAmount(L_EligibleDependant), 0.0);
    QCOMPARE(on428->GetAmount(L_Caregiver), 6099.0);
}

// The household's dependants record is shared by a couple: only one return
// claims the amounts for its dependants, the one whose federal line 30450
// claims them, else the spouse with the higher net income.
void TestProvTax2025::dependantsClaimedOnOneReturnOfACouple()
{
    DependantInfoStruct deps;
    setDependants(deps, {dependant(DEP_REL_PARENT, 80, 5000, kInfirmLivesWith)});
    auto run = [&](int selfProvince, int spouseProvince, double spouseLine30450, double& selfAmount,
                   double& spouseAmount) {
        Couple c(&deps, selfProvince, 60000, spouseProvince, 40000);
        QVERIFY(c.loaded());
        QScopedPointer<CTaxData_Form> mine(c.self.NewProvForm(ProvFormTypes::taxForm428(selfProvince), true));
        QScopedPointer<CTaxData_Form> theirs(c.spouse.NewProvForm(ProvFormTypes::taxForm428(spouseProvince), true));
        c.t1Spouse.SetAmount(30450, spouseLine30450);
        c.run();
        selfAmount = caregiverLines(*mine);
        spouseAmount = caregiverLines(*theirs);
    };
    double selfAmount = 0, spouseAmount = 0;
    // Neither claims federally: the higher income (60,000) claims 6,099.
    run(9, 9, 0, selfAmount, spouseAmount);
    QCOMPARE(selfAmount, 6099.0);
    QCOMPARE(spouseAmount, 0.0);
    // The spouse claims the federal amount: the Ontario amount follows.
    run(9, 9, 8601, selfAmount, spouseAmount);
    QCOMPARE(selfAmount, 0.0);
    QCOMPARE(spouseAmount, 6099.0);
    // Spouses in two provinces share the record too: Alberta's caregiver
    // amount 12,922 goes to the spouse who claims the federal one.
    run(9, 1, 8601, selfAmount, spouseAmount);
    QCOMPARE(selfAmount, 0.0);
    QCOMPARE(spouseAmount, 12922.0);
}

void TestProvTax2025::yukonTakesTheFederalCaregiverLines()
{
    DependantInfoStruct deps;
    setDependants(deps, {dependant(DEP_REL_PARENT, 80, 0, kInfirmLivesWith)});
    CMultiProvsTaxMgr mgr(&deps);
    QVERIFY(loadProvince(mgr, 13));
    QScopedPointer<CTaxData_Form> yt428(mgr.NewProvForm(FORM_YT428, true));
    TaxData_T1New t1;
    plainT1(t1, 50000);
    t1.SetAmount(30450, 8601);
    t1.SetAmount(30500, 2687);
    runProvincialSteps(mgr, t1);
    QCOMPARE(yt428->GetAmount(L_Caregiver), 8601.0 + 2687.0);
    QCOMPARE(caregiverLines(*yt428), 8601.0 + 2687.0);
}

// Manitoba's family tax benefit (line 61470), an amount of Part B: 2,065 for
// you, 2,065 for a spouse or eligible dependant, 2,752 for each other child
// under 18, less 9% of family net income; one return of a couple claims it.
void TestProvTax2025::manitobaFamilyTaxBenefit()
{
    DependantInfoStruct deps;
    {
        // Single, 15,000: 2,065 - 9% x 15,000 = 715.
        CMultiProvsTaxMgr mgr(&deps);
        QVERIFY(loadProvince(mgr, 3));
        QScopedPointer<CTaxData_Form> mb428(mgr.NewProvForm(FORM_MB428, true));
        TaxData_T1New t1;
        plainT1(t1, 15000);
        runProvincialSteps(mgr, t1);
        QCOMPARE(mb428->GetAmount(L_FamilyTaxBenefit), 715.0);
    }
    {
        // Couple with children of 5 and 10, net incomes 20,000 and 10,000:
        // 2,065 + 2,065 + 2 x 2,752 = 9,634, less 9% x 30,000 = 2,700: 6,934
        // on the return with the higher income, nil on the other.
        setDependants(deps, {dependant(DEP_REL_CHILD, 5, 0), dependant(DEP_REL_CHILD, 10, 0)});
        Couple c(&deps, 3, 10000, 3, 20000);
        QVERIFY(c.loaded());
        QScopedPointer<CTaxData_Form> mine(c.self.NewProvForm(FORM_MB428, true));
        QScopedPointer<CTaxData_Form> theirs(c.spouse.NewProvForm(FORM_MB428, true));
        c.run();
        QCOMPARE(theirs->GetAmount(L_FamilyTaxBenefit), 6934.0);
        QCOMPARE(mine->GetAmount(L_FamilyTaxBenefit), 0.0);
    }
    {
        // Single parent, 25,000, claiming a child of 8 as eligible dependant,
        // with another child of 4: 2,065 + 2,065 + 2,752 (the eligible
        // dependant is not counted again) = 6,882, less 2,250: 4,632.
        setDependants(deps, {dependant(DEP_REL_CHILD, 8, 0, DEP_FLAG_ELIGIBLE_DEPENDANT | DEP_FLAG_LIVES_WITH),
                             dependant(DEP_REL_CHILD, 4, 0, DEP_FLAG_LIVES_WITH)});
        CMultiProvsTaxMgr mgr(&deps);
        QVERIFY(loadProvince(mgr, 3));
        QScopedPointer<CTaxData_Form> mb428(mgr.NewProvForm(FORM_MB428, true));
        TaxData_T1New t1;
        plainT1(t1, 25000);
        t1.SetAmount(30400, 16129);
        runProvincialSteps(mgr, t1);
        QCOMPARE(mb428->GetAmount(L_EligibleDependant), 9134.0);
        QCOMPARE(mb428->GetAmount(L_FamilyTaxBenefit), 4632.0);
    }
}

// A Manitoba student with 8,000 of fees and 5,000 of net income needs no
// tuition amount (the basic amount 15,780 already brings her tax to nil). Of
// this year's 8,000, at most 5,000 may go to her spouse: she designates
// 5,000, which reaches his provincial Schedule 2 (line 58640) and lowers his
// tax by 5,000 x 10.8% = 540; 3,000 is carried to next year.
void TestProvTax2025::spouseTuitionTransfer()
{
    Couple c(nullptr, 3, 60000, 3, 5000);
    QVERIFY(c.loaded());
    QScopedPointer<CTaxData_Form> s2(c.self.NewProvForm(FORM_MB_S2, true));
    QScopedPointer<CTaxData_Form> s11(c.spouse.NewProvForm(FORM_MB_S11, true));
    QScopedPointer<CTaxData_Form> mb428(c.self.NewProvForm(FORM_MB428, true));
    TaxData_Sch11 federal11;
    federal11.SetAmount(TaxData_Sch11::L_32000, 8000);
    s11->SetAmount(S11_DesignatedToSpouse, 5000);
    c.run(&federal11);
    CMultiProvsTaxMgr& self = c.self;
    CMultiProvsTaxMgr& spouse = c.spouse;
    TaxData_T1New& t1Self = c.t1Self;
    TaxData_T1New& t1Student = c.t1Spouse;
    const double before = t1Self.GetAmount(42800);
    QCOMPARE(s11->GetAmount(S11_CurrentYear), 8000.0);
    QCOMPARE(s11->GetAmount(S11_Claimed), 0.0);
    QCOMPARE(s11->GetAmount(S11_Transferred), 5000.0);
    QCOMPARE(s11->GetAmount(S11_NextYear), 3000.0);
    spouse.ExchangeSpouseDataStep4(&self);
    self.ExchangeSpouseDataStep4(&spouse);
    QCOMPARE(s2->GetAmount(S2_Tuition), 5000.0);
    QCOMPARE(s2->GetAmount(S2_Total), 5000.0);
    runProvincialSteps(self, t1Self);
    QCOMPARE(mb428->GetAmount(L_TransferFromSpouse), 5000.0);
    QCOMPARE(t1Self.GetAmount(42800), cents(before - 540));

    // Designating more than the 5,000 available: 5,000 goes, and the check
    // says so.
    s11->SetAmount(S11_DesignatedToSpouse, 6000);
    runProvincialSteps(spouse, t1Student, &federal11);
    QCOMPARE(s11->GetAmount(S11_Transferred), 5000.0);
    QStringList messages;
    spouse.ValidateProvForms(messages, &t1Student, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(messages, QStringList{QStringLiteral("Provincial Tuition and Education Amounts: the amount designated to "
                                                  "your spouse or common-law partner (6000.00) is more than this "
                                                  "year's amount available to transfer (5000.00).")});

    // Ontario has no credit for this year's tuition: nothing to transfer.
    CMultiProvsTaxMgr on;
    QVERIFY(loadProvince(on, 9));
    QScopedPointer<CTaxData_Form> onS11(on.NewProvForm(FORM_ON_S11, true));
    onS11->SetAmount(S11_DesignatedToSpouse, 5000);
    runProvincialSteps(on, t1Student, &federal11);
    QCOMPARE(onS11->GetAmount(S11_CurrentYear), 0.0);
    QCOMPARE(onS11->GetAmount(S11_Transferred), 0.0);
}

// The lines of the British Columbia and Ontario credits forms whose entries
// are on the form, each as the form computes it, and their total on line
// 47900.
void TestProvTax2025::creditsFormLines()
{
    struct Case
    {
        const char* name;
        int province;
        double netIncome;
        int birthYear;
        QList<QPair<int, double>> entries;
        QList<QPair<int, double>> lines;
        double total;
    };
    const QList<Case> cases = {
        // Renter's credit, single at 50,000 (below 64,764): 400; the sales tax
        // credit is gone (75 - 2% x 35,000 < 0).
        {"BC renter, 50,000", 2, 50000, 1985, {{BC_RentMonths, 12}}, {{BC_Renter, 400}, {L_SalesTaxCredit, 0}}, 400},
        // At 70,000: 400 - 2% x (70,000 - 64,764) = 400 - 104.72 = 295.28.
        {"BC renter, 70,000", 2, 70000, 1985, {{BC_RentMonths, 8}}, {{BC_Renter, 295.28}}, 295.28},
        {"BC renter, 84,764", 2, 84764, 1985, {{BC_RentMonths, 12}}, {{BC_Renter, 0}}, 0},
        {"BC no months of rent", 2, 50000, 1985, {}, {{BC_Renter, 0}}, 0},
        // Rent paid for fewer than six months of the year gives no credit.
        {"BC renter, 5 months", 2, 50000, 1985, {{BC_RentMonths, 5}}, {{BC_Renter, 0}}, 0},
        {"BC renter, 6 months", 2, 50000, 1985, {{BC_RentMonths, 6}}, {{BC_Renter, 400}}, 400},
        // Home renovation: 10% of the expenses, at most 10,000 of them.
        {"BC home renovation", 2, 50000, 1955, {{BC_HomeRenovationExpenses, 12000}}, {{BC_HomeRenovation, 1000}},
         1000},
        // Venture capital: unused 100,000 + shares 50,000, at most 120,000 (line
        // 20); plus 200,000 of later shares, at most 300,000 (line 25).
        {"BC venture capital", 2, 50000, 1985,
         {{BC_VccUnused, 100000}, {BC_VccShares1, 50000}, {BC_VccShares2, 200000}},
         {{BC_VccFirst, 120000}, {BC_VccTotal, 300000}}, 300000},
        // Mining 500, clean buildings 300 + 200, training 100 + 200 + 300.
        {"BC mining, clean buildings, training", 2, 50000, 1985,
         {{BC_Mining, 500}, {BC_CleanBuildings, 300}, {BC_CleanBuildingsPartnership, 200},
          {BC_TrainingIndividual, 100}, {BC_TrainingEmployer, 200}, {BC_Shipbuilding, 300}},
         {{BC_CleanBuildingsTotal, 500}, {BC_TrainingTotal, 600}}, 500 + 500 + 600},
        // Sales tax credit at 15,500 with UCCB income of 300 taken out of the
        // adjusted family net income: 75 - 2% x (15,200 - 15,000) = 71.
        {"BC sales tax, adjusted income", 2, 15500, 1985, {}, {{BC_AdjustedFamilyIncome, 15200}, {BC_SalesBasic, 75},
         {L_SalesTaxCredit, 71}}, 71},
        // Fertility treatment: 25% of 8,000 = 2,000; of 30,000, at most 5,000.
        {"ON fertility", 9, 50000, 1985, {{ON_FertilityExpenses, 8000}}, {{ON_Fertility, 2000}}, 2000},
        {"ON fertility, maximum", 9, 50000, 1985, {{ON_FertilityExpenses, 30000}}, {{ON_Fertility, 5000}}, 5000},
        // Seniors' transit at 66: 15% of 3,000 (4,000 paid); at 40: nothing.
        {"ON seniors' transit", 9, 50000, 1959, {{ON_TransitPaid, 4000}}, {{ON_Transit, 450}}, 450},
        {"ON transit under 65", 9, 50000, 1985, {{ON_TransitPaid, 4000}}, {{ON_Transit, 0}}, 0},
        // Flow-through shares: 5% of 10,000.
        {"ON flow-through", 9, 50000, 1985, {{ON_FlowThroughExpenses, 10000}}, {{ON_FlowThrough, 500}}, 500},
        // Co-operative education: 7,000 claimed for 2 placements, at most 3,000 each.
        {"ON co-op", 9, 50000, 1985, {{ON_CoopPlacements, 2}, {ON_CoopClaimed, 7000}}, {{ON_Coop, 6000}}, 6000},
    };
    for (const Case& c : cases) {
        CMultiProvsTaxMgr mgr;
        QVERIFY(loadProvince(mgr, c.province));
        QScopedPointer<CTaxData_Form> form479(mgr.NewProvForm(ProvFormTypes::credits479(c.province), true));
        QVERIFY(form479);
        for (const auto& e : c.entries) {
            if (e.first == BC_RentMonths || e.first == ON_CoopPlacements)
                form479->SetInt(e.first, int(e.second));
            else
                form479->SetAmount(e.first, e.second);
        }
        TaxData_T1New t1;
        plainT1(t1, c.netIncome, c.birthYear);
        if (QLatin1String(c.name) == QLatin1String("BC sales tax, adjusted income"))
            t1.SetAmount(11700, 300);
        runProvincialSteps(mgr, t1);
        for (const auto& l : c.lines)
            QVERIFY2(std::fabs(form479->GetAmount(l.first) - l.second) < 0.005,
                     qPrintable(QStringLiteral("%1: line %2 is %3").arg(c.name).arg(l.first).arg(form479->GetAmount(l.first))));
        QVERIFY2(std::fabs(t1.GetAmount(47900) - c.total) < 0.005,
                 qPrintable(QStringLiteral("%1: 47900 is %2").arg(c.name).arg(t1.GetAmount(47900))));
        QCOMPARE(form479->GetAmount(L_RefundableCredits), t1.GetAmount(47900));
    }
}

// A British Columbia couple (net incomes 12,000 and 8,000, both renting):
// adjusted family net income 20,000; sales tax credit 75 + 75 - 2% x (20,000
// - 18,000) = 110 and renter's credit 400, claimed once, on the return with
// the higher income.
void TestProvTax2025::bcFamilyCreditsOnOneReturn()
{
    Couple c(nullptr, 2, 12000, 2, 8000);
    QVERIFY(c.loaded());
    QScopedPointer<CTaxData_Form> mine(c.self.NewProvForm(FORM_BC479, true));
    QScopedPointer<CTaxData_Form> theirs(c.spouse.NewProvForm(FORM_BC479, true));
    mine->SetInt(BC_RentMonths, 12);
    theirs->SetInt(BC_RentMonths, 12);
    c.run();
    const TaxData_T1New& t1Self = c.t1Self;
    const TaxData_T1New& t1Spouse = c.t1Spouse;
    QCOMPARE(mine->GetAmount(BC_AdjustedFamilyIncome), 20000.0);
    QCOMPARE(mine->GetAmount(L_SalesTaxCredit), 110.0);
    QCOMPARE(mine->GetAmount(BC_Renter), 400.0);
    QCOMPARE(t1Self.GetAmount(47900), 510.0);
    QCOMPARE(theirs->GetAmount(L_SalesTaxCredit), 0.0);
    QCOMPARE(theirs->GetAmount(BC_Renter), 0.0);
    QCOMPARE(t1Spouse.GetAmount(47900), 0.0);
}

// A Saskatchewan couple with a child of 7: the child amount 7,704 once, on
// the return with the higher net income.
void TestProvTax2025::childAmountOnOneReturn()
{
    DependantInfoStruct deps;
    setDependants(deps, {dependant(DEP_REL_CHILD, 7, 0, DEP_FLAG_LIVES_WITH)});
    Couple c(&deps, 12, 30000, 12, 45000);
    QVERIFY(c.loaded());
    QScopedPointer<CTaxData_Form> mine(c.self.NewProvForm(FORM_SK428, true));
    QScopedPointer<CTaxData_Form> theirs(c.spouse.NewProvForm(FORM_SK428, true));
    c.run();
    QCOMPARE(mine->GetAmount(L_SkChildAmount), 0.0);
    QCOMPARE(theirs->GetAmount(L_SkChildAmount), 7704.0);
}

// The checks of the credits forms' entries.
void TestProvTax2025::creditsFormChecks()
{
    {
        // Ontario seniors' transit under 65.
        CMultiProvsTaxMgr mgr;
        QVERIFY(loadProvince(mgr, 9));
        QScopedPointer<CTaxData_Form> on479(mgr.NewProvForm(FORM_ON479, true));
        on479->SetAmount(ON_TransitPaid, 500);
        TaxData_T1New t1;
        plainT1(t1, 50000);
        QStringList messages;
        mgr.ValidateProvForms(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(messages, QStringList{QStringLiteral("Ontario Credits (ON479): the Ontario seniors' public transit tax "
                                                      "credit is only for persons aged 65 or older at the end of the "
                                                      "year.")});
        plainT1(t1, 50000, 1960);
        messages.clear();
        mgr.ValidateProvForms(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QVERIFY(messages.isEmpty());
    }
    {
        // British Columbia: more than 12 months of rent; both spouses claiming
        // the home renovation credit.
        CMultiProvsTaxMgr self;
        CMultiProvsTaxMgr spouse;
        QVERIFY(loadProvince(self, 2));
        QVERIFY(loadProvince(spouse, 2));
        QScopedPointer<CTaxData_Form> mine(self.NewProvForm(FORM_BC479, true));
        QScopedPointer<CTaxData_Form> theirs(spouse.NewProvForm(FORM_BC479, true));
        mine->SetInt(BC_RentMonths, 13);
        TaxData_T1New t1;
        plainT1(t1, 50000);
        QStringList messages;
        self.ValidateProvForms(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(messages, QStringList{QStringLiteral("British Columbia Credits (BC479): the number of months rent was "
                                                      "paid cannot be more than 12.")});
        mine->SetAmount(BC_HomeRenovationExpenses, 5000);
        theirs->SetAmount(BC_HomeRenovationExpenses, 3000);
        messages.clear();
        self.CrossCheckProvCouple(messages, &spouse);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(QStringLiteral("Both spouses or common-law partners claimed the British "
                                                           "Columbia home renovation tax credit.")));
        mine->SetInt(BC_SeparateResidences, 1);
        theirs->SetInt(BC_SeparateResidences, 1);
        messages.clear();
        self.CrossCheckProvCouple(messages, &spouse);
        QVERIFY(messages.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestProvTax2025)
#include "tst_provtax2025.moc"
