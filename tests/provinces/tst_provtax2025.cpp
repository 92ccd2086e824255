#include <QtTest>

#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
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
void runProvincialSteps(CMultiProvsTaxMgr& mgr, TaxData_T1New& t1)
{
    mgr.SetTaxFormInfo(&t1, nullptr);
    mgr.BeginProvTaxCalc(&t1);
    mgr.CalcProvTax(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr);
    mgr.CalcProvCredits(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr, nullptr);
    mgr.CalcProvRefundableCredits(&t1, nullptr, nullptr, {});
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
        0.2 * (11458.12 - 5710) + 0.36 * (11458.12 - 7307) + 750); // surtax, health premium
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
    QCOMPARE(bc428->GetAmount(L_TaxReduction), reduction);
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
    QTest::newRow("SK senior supplement") << 12 << "senior" << int(L_Caregiver) << 2028.0;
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

QTEST_GUILESS_MAIN(TestProvTax2025)
#include "tst_provtax2025.moc"
