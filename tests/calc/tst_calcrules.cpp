/*
 * Tests the stateless rule functions in CalcRules and the SlipTotalsStruct accumulator directly,
 * without building any household. Each data-driven case passes plain ages, months, province codes
 * and dollar amounts into one function and compares the result with a value worked out by hand.
 * Most rows sit on either side of a limit, so they pin down whether each comparison is strict or
 * inclusive and how cent margins are handled.
 */
#include "CalcRules.h"
#include "SlipTotalsStruct.h"

#include <QtTest>

class TestCalcRules : public QObject
{
    Q_OBJECT
private slots:
    void freshSlipTotals();
    void contributoryMonths_data();
    void contributoryMonths();
    void wholeDollars_data();
    void wholeDollars();
    void mayClaimCwb_data();
    void mayClaimCwb();
    void likelyCwbLimits_data();
    void likelyCwbLimits();
    void likelyCwbEdge();
    void gstAndRrspAge_data();
    void gstAndRrspAge();
    void pensionAndScholarships();
};

void TestCalcRules::freshSlipTotals()
{
    SlipTotalsStruct t;
    QCOMPARE(t.t4AllEIExempt, true);
    QCOMPARE(t.t5007ManitobaMinRatio, 1.0);
    // A default-constructed struct starts with zero slips, zero amounts, all slips EI-exempt and a
    // Manitoba ratio of 1.
    QCOMPARE(t.GetT4SlipCount(), 0);
    QCOMPARE(t.t4Box14, 0.0);
    QCOMPARE(t.hasIndianExemptIncome, false);
    t.t4Box14 = 5;
    t.t4CppSlipCount = 2;
    t.t4NoCppQuebecSlipCount = 1;
    // GetT4SlipCount adds the CPP and no-CPP Quebec counts: 2 + 1 = 3.
    QCOMPARE(t.GetT4SlipCount(), 3);
    QCOMPARE(t.GetT4CppSlipCount(), 2);
    t.t4AllEIExempt = false;
    // Reset restores the constructor defaults, including setting the exemption flag back to true.
    t.Reset();
    QCOMPARE(t.t4Box14, 0.0);
    QCOMPARE(t.t4AllEIExempt, true);
    QCOMPARE(t.GetT4SlipCount(), 0);
}

void TestCalcRules::contributoryMonths_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("birthMonth");
    QTest::addColumn<int>("deathMonth");
    QTest::addColumn<int>("excluded");
    QTest::addColumn<int>("cpp");
    QTest::addColumn<int>("qpp");
    QTest::newRow("17") << 17 << 3 << 0 << 0 << 0 << 0;
    // Born in March at 18, the person contributes for the 9 months after the birth month, April to
    // December.
    QTest::newRow("18 born March") << 18 << 3 << 0 << 0 << 9 << 9;
    // With 5 months excluded the result is 7, not 9 − 5 = 4. The exclusions do not simply come off
    // the 9.
    QTest::newRow("18 born March, 5 excluded") << 18 << 3 << 0 << 5 << 7 << 7;
    QTest::newRow("18 born December") << 18 << 12 << 0 << 0 << 0 << 0;
    QTest::newRow("40") << 40 << 6 << 0 << 0 << 12 << 12;
    // At 70, CPP counts only the 5 months up to the birth month, while QPP still counts the whole
    // year.
    QTest::newRow("70 born May") << 70 << 5 << 0 << 0 << 5 << 12;
    QTest::newRow("71") << 71 << 5 << 0 << 0 << 0 << 12;
    QTest::newRow("72") << 72 << 5 << 0 << 0 << 0 << 12;
    // QPP stops counting at 73. CPP already gives 0 from 71.
    QTest::newRow("73") << 73 << 5 << 0 << 0 << 0 << 0;
    // A death in June limits both plans to 6 months.
    QTest::newRow("death June") << 45 << 1 << 6 << 0 << 6 << 6;
    QTest::newRow("death June, age 70 born September") << 70 << 9 << 6 << 0 << 6 << 6;
    // A negative exclusion count is treated as no exclusions.
    QTest::newRow("negative excluded") << 40 << 1 << 0 << -3 << 12 << 12;
    // Excluding more months than there are gives 0, never a negative count.
    QTest::newRow("too many excluded") << 40 << 1 << 0 << 15 << 0 << 0;
    QTest::newRow("18 born December, excluded 13") << 18 << 12 << 0 << 13 << 0 << 0;
}

void TestCalcRules::contributoryMonths()
{
    QFETCH(int, age);
    QFETCH(int, birthMonth);
    QFETCH(int, deathMonth);
    QFETCH(int, excluded);
    QFETCH(int, cpp);
    QFETCH(int, qpp);
    QCOMPARE(CalcRules::CppContributoryMonths(age, birthMonth, deathMonth, excluded), cpp);
    QCOMPARE(CalcRules::QppContributoryMonths(age, birthMonth, deathMonth, excluded), qpp);
}

void TestCalcRules::wholeDollars_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Halves round away from zero in both directions.
    QTest::newRow("10.5") << 10.5 << 11.0;
    QTest::newRow("-10.5") << -10.5 << -11.0;
    // Amounts under half a dollar round to zero, whatever their sign.
    QTest::newRow("-0.004") << -0.004 << 0.0;
    QTest::newRow("-0.009") << -0.009 << 0.0;
    QTest::newRow("10.49") << 10.49 << 10.0;
    QTest::newRow("-10.49") << -10.49 << -10.0;
    QTest::newRow("0") << 0.0 << 0.0;
}

void TestCalcRules::wholeDollars()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    // Adding 0.0 turns a negative zero into positive zero before the comparison.
    QCOMPARE(CalcRules::RoundWholeDollars(value) + 0.0, rounded);
}

void TestCalcRules::mayClaimCwb_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("immigrant");
    QTest::addColumn<int>("marital");
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("young");
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("s");
    QTest::addColumn<bool>("result");
    // Both limits are inclusive for an Alberta single: working income of exactly 2760 and net
    // income of exactly 17733 pass.
    QTest::newRow("AB single at both edges") << 30 << false << 5 << false << false << 1 << 2760.0 << 17733.0 << 0.0 << true;
    // One cent below the working-income floor fails.
    QTest::newRow("AB single, W short") << 30 << false << 5 << false << false << 1 << 2759.99 << 17733.0 << 0.0 << false;
    QTest::newRow("AB single, N over") << 30 << false << 5 << false << false << 1 << 5000.0 << 17733.01 << 0.0 << false;
    // The option lowers the working-income floor to 910 and raises the net-income ceiling to
    // 20817.
    QTest::newRow("AB single, option") << 30 << false << 5 << true << false << 1 << 910.0 << 20817.0 << 0.0 << true;
    // Age 18 fails and 19 passes, so the age test is strict.
    QTest::newRow("age 18") << 18 << false << 5 << false << false << 1 << 5000.0 << 1000.0 << 0.0 << false;
    QTest::newRow("age 19") << 19 << false << 5 << false << false << 1 << 5000.0 << 1000.0 << 0.0 << true;
    QTest::newRow("immigrant") << 30 << true << 5 << false << false << 1 << 5000.0 << 1000.0 << 0.0 << false;
    // For couples the spouse's income is added to net income: 20000 + 5700 = 25700 is the largest
    // sum that passes, even with zero working income.
    QTest::newRow("couple: N + S, no working test") << 30 << false << 0 << false << false << 9 << 0.0 << 20000.0 << 5700.0 << true;
    QTest::newRow("couple over") << 30 << false << 1 << false << false << 9 << 0.0 << 20000.0 << 5700.01 << false;
    // A widowed person is tested on 25700 of their own net income alone.
    QTest::newRow("widowed") << 30 << false << 2 << false << false << 9 << 0.0 << 25700.0 << 0.0 << true;
    QTest::newRow("single with child") << 30 << false << 5 << false << true << 2 << 4750.0 << 26235.0 << 0.0 << true;
    QTest::newRow("single with child, N over") << 30 << false << 5 << false << true << 2 << 4750.0 << 26235.5 << 0.0 << false;
    QTest::newRow("NU single") << 30 << false << 5 << true << false << 8 << 4800.0 << 36433.0 << 0.0 << true;
    // Province 0 has no limits, so even tiny amounts pass.
    QTest::newRow("no province") << 30 << false << 5 << false << false << 0 << 1.0 << 0.0 << 0.0 << true;
}

void TestCalcRules::mayClaimCwb()
{
    QFETCH(int, age);
    QFETCH(bool, immigrant);
    QFETCH(int, marital);
    QFETCH(bool, option);
    QFETCH(bool, young);
    QFETCH(int, province);
    QFETCH(double, w);
    QFETCH(double, n);
    QFETCH(double, s);
    QFETCH(bool, result);
    QCOMPARE(CalcRules::MayClaimCwb(age, immigrant, marital, option, young, province, w, n, s), result);
}

void TestCalcRules::likelyCwbLimits_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<bool>("children");
    QTest::addColumn<bool>("option");
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("ceiling");
    QTest::newRow("QC couple, no children") << 11 << true << false << false << 3600.0 << 31434.05;
    QTest::newRow("QC couple, children") << 11 << true << true << true << 2400.0 << 23718.79;
    QTest::newRow("QC single, children") << 11 << false << true << false << 2400.0 << 16974.03;
    QTest::newRow("QC single") << 11 << false << false << false << 2400.0 << 20332.99;
    QTest::newRow("AB couple option") << 1 << true << false << true << 910.0 << 47720.0;
    QTest::newRow("AB single children") << 1 << false << true << false << 2760.0 << 42920.0;
    QTest::newRow("AB single") << 1 << false << false << false << 2760.0 << 32317.0;
    QTest::newRow("AB single option") << 1 << false << false << true << 910.0 << 37117.0;
    QTest::newRow("NU single") << 8 << false << false << false << 6000.0 << 57550.0;
    QTest::newRow("NU couple option") << 8 << true << true << true << 4800.0 << 64217.0;
    QTest::newRow("ON couple") << 9 << true << false << false << 3000.0 << 42197.0;
    QTest::newRow("ON single children option") << 9 << false << true << true << 1150.0 << 46997.0;
    QTest::newRow("ON single") << 9 << false << false << false << 3000.0 << 32244.0;
    QTest::newRow("BC single option") << 2 << false << false << true << 1150.0 << 37044.0;
}

void TestCalcRules::likelyCwbLimits()
{
    QFETCH(int, province);
    QFETCH(bool, spouse);
    QFETCH(bool, children);
    QFETCH(bool, option);
    QFETCH(double, floor);
    QFETCH(double, ceiling);
    // Both outputs start at −1 so that any limit left unset by the call shows up in the
    // comparison.
    double f = -1, c = -1;
    CalcRules::LikelyCwbLimits(province, spouse, children, option, f, c);
    QCOMPARE(f, floor);
    QCOMPARE(c, ceiling);
}

void TestCalcRules::likelyCwbEdge()
{
    // The likely test needs the floor exceeded and the ceiling undercut by a cent margin.
    QVERIFY(!CalcRules::LikelyCwbPasses(2760.0, 1000.0, 2760.0, 32317.0));
    QVERIFY(CalcRules::LikelyCwbPasses(2761.0, 32316.99, 2760.0, 32317.0));
    // 32316.995 is within a cent of the 32317 ceiling, so it fails, while 32316.99 passes.
    QVERIFY(!CalcRules::LikelyCwbPasses(2761.0, 32316.995, 2760.0, 32317.0));
}

void TestCalcRules::gstAndRrspAge_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("birthMonth");
    QTest::addColumn<bool>("gst");
    QTest::addColumn<bool>("rrsp");
    QTest::newRow("16") << 16 << 1 << false << false;
    // At 17, eligibility depends on the birth month: June passes and July does not.
    QTest::newRow("17 born June") << 17 << 6 << true << false;
    QTest::newRow("17 born July") << 17 << 7 << false << false;
    QTest::newRow("18") << 18 << 12 << true << true;
    QTest::newRow("71") << 71 << 1 << true << true;
    // The RRSP limit admits ages 18 to 71. At 72 it gives false.
    QTest::newRow("72") << 72 << 1 << true << false;
}

void TestCalcRules::gstAndRrspAge()
{
    QFETCH(int, age);
    QFETCH(int, birthMonth);
    QFETCH(bool, gst);
    QFETCH(bool, rrsp);
    QCOMPARE(CalcRules::GstEligibleByAge(age, birthMonth), gst);
    QCOMPARE(CalcRules::IsUnderRrspAgeLimit(age), rrsp);
}

void TestCalcRules::pensionAndScholarships()
{
    // Pension above 2000 is capped at 2000. Smaller amounts, cents included, pass through
    // unchanged.
    QCOMPARE(CalcRules::PensionSplitCap(3500.0), 2000.0);
    QCOMPARE(CalcRules::PensionSplitCap(1200.5), 1200.5);
    // Two code-0 slips of 400: the exemption comes off the total once.
    QCOMPARE(CalcRules::TaxableScholarships(800.0, 0.0), 300.0);
    // When the second argument is non-zero, it is what gets returned.
    QCOMPARE(CalcRules::TaxableScholarships(400.0, 250.0), 250.0);
    QCOMPARE(CalcRules::ScholarshipsWithTax(400.0, 0), 0.0);
    // With code 0, 900 − 500 = 400 is taxable and 400 gives 0. Code 1 gives 0, and code 2 returns
    // the whole 900.
    QCOMPARE(CalcRules::ScholarshipsWithTax(900.0, 0), 400.0);
    QCOMPARE(CalcRules::ScholarshipsWithTax(900.0, 1), 0.0);
    QCOMPARE(CalcRules::ScholarshipsWithTax(900.0, 2), 900.0);
    QCOMPARE(CalcRules::T4APensionTaxDeducted(300.0, 1000.0, 2000.0), 100.0);
    // Zero amounts give 0 tax deducted.
    QCOMPARE(CalcRules::T4APensionTaxDeducted(300.0, 0.0, 0.0), 0.0);
}

QTEST_GUILESS_MAIN(TestCalcRules)
#include "tst_calcrules.moc"
