/*
 * Checks the 2025 federal computation helpers against hand-worked figures, using Qt Test. Each
 * private slot is one test, and a slot with a matching _data slot runs once per row that the _data
 * slot adds; the row's columns are read back with QFETCH or compared directly with QTEST. Most
 * expected values are exact doubles compared with QCOMPARE, which allows only floating-point fuzz,
 * so a change in cent rounding anywhere shows up as a failure. Only the GST/HST credit and child
 * benefit estimates are compared within a stated tolerance instead. QTEST_GUILESS_MAIN supplies a
 * main with a core application, and the moc include provides the meta-object that makes the slots
 * discoverable.
 */
#include <QtTest>

#include "federal/BenefitEstimates.h"
#include "federal/CwbCalc.h"
#include "Amounts.h"
#include "federal/FederalTax.h"
#include "federal/PensionPlanCalc.h"
#include "federal/ScheduleCalc.h"
#include "TaxData_T1New.h"

// Pure 2025 federal computations, checked against figures worked by hand
// from the agency's 2025 forms.
class TestFederal : public QObject
{
    Q_OBJECT
private slots:
    void rounding();
    void taxOnTaxableIncome_data();
    void taxOnTaxableIncome();
    void basicPersonalAmount_data();
    void basicPersonalAmount();
    void ageAmount_data();
    void ageAmount();
    void credits();
    void donations_data();
    void donations();
    void oasRecoveryAndAbatement();
    void farmLoss_data();
    void farmLoss();
    void cpp_data();
    void cpp();
    void eiAndPpip();
    void cwb_data();
    void cwb();
    void gstCredit_data();
    void gstCredit();
    void childBenefit_data();
    void childBenefit();
    void schedules();
};

void TestFederal::rounding()
{
    QCOMPARE(Amounts::RoundCents(2.345), 2.35);
    QCOMPARE(Amounts::RoundCents(-2.345), -2.35);
    QCOMPARE(Amounts::RoundCents(8319.375), 8319.38);
    QVERIFY(Amounts::IsPresent(-0.009));
    QVERIFY(!Amounts::IsPresent(0.0089));
    QVERIFY(!Amounts::IsPositive(-1.0));
    QVERIFY(Amounts::Exceeds(10.01, 10.0));
    QVERIFY(!Amounts::Exceeds(10.005, 10.0));
}

void TestFederal::taxOnTaxableIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("tax");
    // Negative income of -100 must give 0 rather than a negative tax, so the function handles a
    // loss itself instead of relying on callers to clamp it.
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative") << -100.0 << 0.0;
    // Each column of Part A: line 74 = (line 70 - line 71) x line 73, to
    // the cent, then line 75 is added.
    QTest::newRow("first bracket top") << 57375.0 << 8319.38;     // 8,319.375 -> 8,319.38
    QTest::newRow("one dollar above") << 57376.0 << 8319.59;      // 0.205 -> 0.21 + 8,319.38
    QTest::newRow("60,000") << 60000.0 << 8857.51;                // 538.125 -> 538.13 + 8,319.38
    QTest::newRow("single employee") << 59534.0 << 8761.98;       // 442.595 -> 442.60
    QTest::newRow("couple employee") << 78974.0 << 12747.18;      // 4,427.795 -> 4,427.80
    // 46,000 lies inside the first bracket, and 46,000 x 14.5% is exactly 6,670.00, so this row
    // involves no cent rounding at all.
    QTest::newRow("senior") << 46000.0 << 6670.0;
    QTest::newRow("second top") << 114750.0 << 20081.26;          // 11,761.875 -> 11,761.88 + 8,319.38
    QTest::newRow("second top + 1") << 114751.0 << 20081.51;      // 0.26 + 20,081.25
    QTest::newRow("third top") << 177882.0 << 36495.57;           // 16,414.32 + 20,081.25
    QTest::newRow("third top + 1") << 177883.0 << 36495.86;       // 0.29 + 36,495.57
    QTest::newRow("fourth top") << 253414.0 << 58399.85;          // 21,904.28 + 36,495.57
    QTest::newRow("fourth top + 1") << 253415.0 << 58400.18;      // 0.33 + 58,399.85
    // 300,000 is 46,586 above the fourth top; 46,586 x 33% = 15,373.38, which added to the fourth
    // top's 58,399.85 gives 73,773.23.
    QTest::newRow("top bracket") << 300000.0 << 73773.23;
}

void TestFederal::taxOnTaxableIncome()
{
    QFETCH(double, income);
    QFETCH(double, tax);
    QCOMPARE(FederalTax::TaxOnTaxableIncome(income), tax);
}

// The amount stays at 16,129 up to 177,882 and falls evenly to 14,538 at 253,414. The midpoint
// 215,648 must give 15,333.5, exactly halfway between the two, and anything above the end stays at
// 14,538.
void TestFederal::basicPersonalAmount_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("bpa");
    QTest::newRow("low") << 20000.0 << 16129.0;
    QTest::newRow("start") << 177882.0 << 16129.0;
    QTest::newRow("middle") << 215648.0 << 15333.5;
    QTest::newRow("end") << 253414.0 << 14538.0;
    QTest::newRow("above") << 400000.0 << 14538.0;
}

void TestFederal::basicPersonalAmount()
{
    QFETCH(double, net);
    QFETCH(double, bpa);
    QCOMPARE(FederalTax::BasicPersonalAmount(net), bpa);
}

void TestFederal::ageAmount_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("amount");
    QTest::newRow("threshold") << 45522.0 << 9028.0;
    // 46,000 is 478 above the 45,522 threshold; 478 x 15% = 71.70 comes off 9,028, leaving
    // 8,956.30.
    QTest::newRow("senior") << 46000.0 << 8956.3;
    // 60,187 above the threshold gives 9,028.05 of reduction, more than the amount itself, so the
    // result must stop at 0 instead of going negative.
    QTest::newRow("nil") << 105709.0 << 0.0;
    // One dollar less: 60,186 x 15% = 9,027.90, which leaves 0.10.
    QTest::newRow("just before nil") << 105708.0 << 0.1;
    // Line 6 = 0.10 x 15% = 0.015, to the cent 0.02; line 7 = 9,028 - 0.02.
    QTest::newRow("line 6 rounded first") << 45522.10 << 9027.98;
}

void TestFederal::ageAmount()
{
    QFETCH(double, net);
    QFETCH(double, amount);
    // The direct function and the Schedule 2 worksheet are held to the same rows, so the two must
    // keep agreeing on every threshold and rate.
    QCOMPARE(FederalTax::AgeAmount(net), amount);
    // The same worksheet for Schedule 2's spouse age amount, over a whole year.
    QCOMPARE(TaxData_T1New::CalculateAgeAmount(true, net, 365, 365, 9028.0, 45522.0, 0.15), amount);
}

void TestFederal::credits()
{
    // With 60,100 of employment income the amount is capped at 1,471. With 900, the income itself
    // is returned.
    QCOMPARE(FederalTax::CanadaEmploymentAmount(60100.0), 1471.0);
    QCOMPARE(FederalTax::CanadaEmploymentAmount(900.0), 900.0);
    // The pension amount is capped at 2,000, and a negative input gives 0.
    QCOMPARE(FederalTax::PensionAmount(28400.0), 2000.0);
    QCOMPARE(FederalTax::PensionAmount(-5.0), 0.0);
    // 16,129 less the spouse's 5,000 leaves 11,129, and a spouse income of 20,000 leaves nothing.
    // Setting the flag raises the same case by 2,687.
    QCOMPARE(FederalTax::SpouseAmount(78974.0, 5000.0, false), 11129.0);
    QCOMPARE(FederalTax::SpouseAmount(78974.0, 20000.0, false), 0.0);
    QCOMPARE(FederalTax::SpouseAmount(78974.0, 5000.0, true), 13816.0);
    // Line 35000 of the single employee: (16,129 + 2,801.70 + 985.64 + 1,471) x 14.5%
    QCOMPARE(FederalTax::CreditsAtRate(16129.0 + 2801.70 + 985.64 + 1471.0), 3101.16);
    // 3% of 50,000 is 1,500. At 200,000, 3% would be 6,000, so the threshold is capped at 2,834.
    QCOMPARE(FederalTax::MedicalThreshold(50000.0), 1500.0);
    QCOMPARE(FederalTax::MedicalThreshold(200000.0), 2834.0);
    // Expenses of 1,000 stay below the 1,500 threshold for this income, so no medical amount
    // results.
    QCOMPARE(FederalTax::MedicalAmount(1000.0, 50000.0), 0.0);
    QCOMPARE(FederalTax::MedicalSupplement(0, 4000.0, 30000.0, 20000.0), 1000.0);
    QCOMPARE(FederalTax::MedicalSupplement(0, 4000.0, 30000.0, 4000.0), 0.0);
    QCOMPARE(FederalTax::DisabilityAmount(false, 0), 10138.0);
    QCOMPARE(FederalTax::DisabilityAmount(true, 4464.0), 15052.0);
    QCOMPARE(FederalTax::TopUpCredit(3101.16, 0), 0.0);
    QCOMPARE(FederalTax::TopUpCredit(9319.38, 0), 34.5);
    // Eligible dividends are grossed up by 38% and other dividends by 15%; the credit is expected
    // as the sum of one part for each kind.
    QCOMPARE(FederalTax::EligibleGrossUp(1000.0), 1380.0);
    QCOMPARE(FederalTax::OtherGrossUp(1000.0), 1150.0);
    QCOMPARE(FederalTax::DividendTaxCredit(1380.0, 1150.0), 207.27 + 103.85);
    // The first 400 earns 75% (300). At 750, the next 350 earns 50% (175), giving 475.
    QCOMPARE(FederalTax::PoliticalCredit(400.0), 300.0);
    QCOMPARE(FederalTax::PoliticalCredit(750.0), 475.0);
    // Column 2: line 5 = 1.01 x 50% = 0.505, 0.51; line 7 = 0.51 + 300.
    QCOMPARE(FederalTax::PoliticalCredit(401.01), 300.51);
    // Column 3: line 5 = 300 x 33.33% (the rate the worksheet prints) =
    // 99.99; line 7 = 99.99 + 475 = 574.99.
    QCOMPARE(FederalTax::PoliticalCredit(1050.0), 574.99);
    // Any contribution far enough above the third column reaches the 650 ceiling.
    QCOMPARE(FederalTax::PoliticalCredit(5000.0), 650.0);
}

void TestFederal::donations_data()
{
    QTest::addColumn<double>("gifts");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("credit");
    // The first 200 of gifts earns 14.5%, which is 29.00.
    QTest::newRow("200") << 200.0 << 50000.0 << 29.0;
    // The 1 of gifts above 200 earns 29%, so 29.00 + 0.29 = 29.29.
    QTest::newRow("201") << 201.0 << 50000.0 << 29.29;
    QTest::newRow("none") << 0.0 << 50000.0 << 0.0;
    // Taxable income of 253,914 is 500 above the top threshold. Of the 1,000 of gifts above the
    // first 200, 500 earns 33% (165) and the other 500 earns 29% (145).
    QTest::newRow("top rate part") << 1200.0 << 253914.0 << 29.0 + 165.0 + 145.0;
}

void TestFederal::donations()
{
    QFETCH(double, gifts);
    QFETCH(double, taxable);
    QFETCH(double, credit);
    QCOMPARE(FederalTax::DonationCredit(gifts, taxable), credit);
}

void TestFederal::oasRecoveryAndAbatement()
{
    // The recovery is 15% of net income above 93,454 (one dollar over gives 0.15) and cannot
    // exceed the 8,600 of benefit received.
    QCOMPARE(FederalTax::OasRecovery(93454.0, 8600.0), 0.0);
    QCOMPARE(FederalTax::OasRecovery(93455.0, 8600.0), 0.15);
    QCOMPARE(FederalTax::OasRecovery(200000.0, 8600.0), 8600.0);
    // The abatement is 16.5%: 4,137.02 x 16.5% = 682.6083, rounded to 682.61.
    QCOMPARE(FederalTax::QuebecAbatement(10000.0), 1650.0);
    QCOMPARE(FederalTax::QuebecAbatement(4137.02), 682.61);
    // Only the part of the death benefit above 10,000 is returned; 8,000 gives 0 rather than a
    // negative amount.
    QCOMPARE(FederalTax::DeathBenefitExcess(10000.0), 0.0);
    QCOMPARE(FederalTax::DeathBenefitExcess(12500.0), 2500.0);
    QCOMPARE(FederalTax::DeathBenefitExcess(8000.0), 0.0);
}

void TestFederal::farmLoss_data()
{
    QTest::addColumn<double>("loss");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<double>("line14100");
    QTest::addColumn<bool>("kept");
    // A 10,000 loss keeps the first 2,500 in full plus half of the other 7,500, giving 6,250.
    QTest::newRow("restricted") << -10000.0 << true << -6250.0 << true;
    // A 40,000 loss would give 2,500 + 15,000 = 17,500 here, which is also the cap.
    QTest::newRow("capped") << -40000.0 << true << -17500.0 << true;
    // A 2,000 loss lies within the fully deductible part, so the whole loss is kept and the
    // function clears the flag.
    QTest::newRow("small loss clears the choice") << -2000.0 << true << -2000.0 << false;
    QTest::newRow("no choice") << -10000.0 << false << -10000.0 << false;
}

void TestFederal::farmLoss()
{
    QFETCH(double, loss);
    QFETCH(bool, choice);
    QFETCH(double, line14100);
    QFETCH(bool, kept);
    // The flag starts as the opposite of the expected value, so the test fails unless
    // RestrictedFarmLoss writes it on every row.
    bool k = !kept;
    QCOMPARE(FederalTax::RestrictedFarmLoss(loss, choice, &k), line14100);
    QCOMPARE(k, kept);
}

void TestFederal::cpp_data()
{
    QTest::addColumn<bool>("qpp");
    QTest::addColumn<double>("earnings");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("paid2");
    QTest::addColumn<double>("self");
    QTest::addColumn<double>("l30800");
    QTest::addColumn<double>("l22215");
    QTest::addColumn<double>("l31000");
    QTest::addColumn<double>("l22200");
    QTest::addColumn<double>("l42100");
    QTest::addColumn<double>("l44800");
    QTest::newRow("employee") << false << 60100.0 << 3367.70 << 0.0 << 0.0 << 2801.70 << 566.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("employee with CPP2") << false << 80000.0 << 4034.10 << 348.0 << 0.0 << 3356.10 << 1026.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("overpaid") << false << 60100.0 << 3467.70 << 0.0 << 0.0 << 2801.70 << 566.0 << 0.0 << 0.0 << 0.0 << 100.0;
    QTest::newRow("two T4s over the maximums") << false << 120000.0 << 8068.20 << 792.0 << 0.0 << 3356.10 << 1074.0 << 0.0 << 0.0 << 0.0 << 4430.10;
    QTest::newRow("self-employed") << false << 0.0 << 0.0 << 0.0 << 40000.0 << 0.0 << 0.0 << 1806.75 << 2536.75 << 4343.50 << 0.0;
    QTest::newRow("self-employed above the maximums") << false << 0.0 << 0.0 << 0.0 << 100000.0 << 0.0 << 0.0 << 3356.10 << 5504.10 << 8860.20 << 0.0;
    // QPP: 46,510 pensionable x 5.4% = 2,511.54 and x 6.4% = 2,976.64, leaving a 1% enhancement of
    // 465.10.
    QTest::newRow("QPP employee") << true << 50010.0 << 2976.64 << 0.0 << 0.0 << 2511.54 << 465.10 << 0.0 << 0.0 << 0.0 << 0.0;
    // The exemption is used up by the employment part (26,500 x 4.95% = 1,311.75). The 20,000 of
    // self-employment then pays in full: 990 credit, 2,380 total and 1,390 deduction.
    QTest::newRow("employee and self-employed") << false << 30000.0 << 1576.75 << 0.0 << 20000.0 << 1311.75 << 265.0 << 990.0 << 1390.0 << 2380.0 << 0.0;
}

void TestFederal::cpp()
{
    QFETCH(bool, qpp);
    QFETCH(double, earnings);
    QFETCH(double, paid);
    QFETCH(double, paid2);
    QFETCH(double, self);
    PensionPlanCalc::Inputs in;
    in.pensionableEarnings = earnings;
    in.paidBaseAndFirst = paid;
    in.paidSecond = paid2;
    in.selfEmployment = self;
    // The same calculation runs on the QPP or CPP rate set chosen by the row.
    const auto r = PensionPlanCalc::Calculate(in, qpp ? PensionPlanCalc::Qpp() : PensionPlanCalc::Cpp());
    QTEST(r.line30800, "l30800");
    QTEST(r.line22215, "l22215");
    QTEST(r.line31000, "l31000");
    QTEST(r.line22200, "l22200");
    QTEST(r.line42100, "l42100");
    QTEST(r.line44800, "l44800");
}

void TestFederal::eiAndPpip()
{
    // EI is 1.64% of insurable earnings: 60,100 gives 985.64, and 90,000 is capped at 65,700 x
    // 1.64% = 1,077.48. The Quebec rate of 1.31% gives 655.131, rounded to 655.13.
    QCOMPARE(PensionPlanCalc::EiRequired(60100.0, false), 985.64);
    QCOMPARE(PensionPlanCalc::EiRequired(90000.0, false), 1077.48);
    QCOMPARE(PensionPlanCalc::EiRequired(50010.0, true), 655.13);
    QCOMPARE(PensionPlanCalc::EiOverpayment(60100.0, 985.64, false), 0.0);
    QCOMPARE(PensionPlanCalc::EiOverpayment(120000.0, 2154.96, false), 1077.48);
    // With only 1,500 of earnings, the whole 24.60 paid comes back as an overpayment.
    QCOMPARE(PensionPlanCalc::EiOverpayment(1500.0, 24.60, false), 24.60);
    // PPIP is 0.494%: 50,010 gives 247.05, and 150,000 is capped at 98,000, giving 484.12.
    QCOMPARE(PensionPlanCalc::PpipRequired(50010.0), 247.05);
    QCOMPARE(PensionPlanCalc::PpipRequired(150000.0), 484.12);
    // Prorating takes months of twelve: 71,300 / 12 = 5,941.67, and 3,500 x 7 / 12 = 2,041.67.
    QCOMPARE(PensionPlanCalc::Prorate(71300.0, 1), 5941.67);
    QCOMPARE(PensionPlanCalc::Prorate(3500.0, 7), 2041.67);
}

void TestFederal::cwb_data()
{
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<double>("working");
    QTest::addColumn<double>("spouseWorking");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("spouseNet");
    QTest::addColumn<double>("benefit");
    QTest::newRow("single below floor") << false << 3000.0 << 0.0 << 3000.0 << 0.0 << 0.0;
    // 5,000 of working income is 2,000 above the 3,000 floor, and 27% of 2,000 is 540.
    QTest::newRow("single phase-in") << false << 5000.0 << 0.0 << 5000.0 << 0.0 << 540.0;
    QTest::newRow("single maximum") << false << 20000.0 << 0.0 << 20000.0 << 0.0 << 1633.0;
    QTest::newRow("single reduced") << false << 30000.0 << 0.0 << 30000.0 << 0.0 << 1161.25;
    QTest::newRow("family with exemption") << true << 30000.0 << 10000.0 << 30000.0 << 10000.0 << 2813.0;
}

void TestFederal::cwb()
{
    CwbCalc::Inputs in;
    QFETCH(bool, spouse);
    in.eligibleSpouse = spouse;
    QFETCH(double, working);
    QFETCH(double, spouseWorking);
    QFETCH(double, net);
    QFETCH(double, spouseNet);
    in.workingIncome = working;
    in.spouseWorkingIncome = spouseWorking;
    in.adjustedNetIncome = net;
    in.spouseAdjustedNetIncome = spouseNet;
    // Only the benefit line is checked; the other fields of the result are ignored here.
    QTEST(CwbCalc::Calculate(in).line45300, "benefit");
}

void TestFederal::gstCredit_data()
{
    QTest::addColumn<double>("own");
    QTest::addColumn<bool>("couple");
    QTest::addColumn<double>("spouse");
    QTest::addColumn<bool>("singleParent");
    QTest::addColumn<int>("children");
    QTest::addColumn<double>("credit");
    // Rows without children pass -1 in the children column.
    QTest::newRow("single 20000") << 20000.0 << false << 0.0 << false << -1 << 519.0;
    QTest::newRow("couple two children") << 30000.0 << true << 20000.0 << false << 2 << 754.2;
    QTest::newRow("high income") << 200000.0 << false << 0.0 << false << -1 << 0.0;
}

void TestFederal::gstCredit()
{
    QFETCH(double, own);
    QFETCH(bool, couple);
    QFETCH(double, spouse);
    QFETCH(bool, singleParent);
    QFETCH(int, children);
    QFETCH(double, credit);
    // The estimate is compared within 1e-6 instead of with QCOMPARE.
    QVERIFY(qAbs(EstimateGSTHSTCredit(own, couple, spouse, singleParent, children) - credit) < 1e-6);
}

void TestFederal::childBenefit_data()
{
    QTest::addColumn<int>("under6");
    QTest::addColumn<int>("from6");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("benefit");
    QTest::newRow("one under 6") << 1 << 0 << 0 << 50000.0 << 6842.14;
    QTest::newRow("two 6 to 17") << 0 << 2 << 0 << 100000.0 << 6198.96;
    QTest::newRow("disabled dependant only") << 0 << 0 << 1 << 50000.0 << 0.0;
    QTest::newRow("with disability benefit") << 1 << 0 << 1 << 30000.0 << 7787.0 + 3322.0;
}

void TestFederal::childBenefit()
{
    QFETCH(int, under6);
    QFETCH(int, from6);
    QFETCH(int, disabled);
    QFETCH(double, income);
    QFETCH(double, benefit);
    // The first argument stays 9 on every row, and results need only agree to half a cent.
    QVERIFY(qAbs(EstimateChildBenefit(9, under6, from6, disabled, income) - benefit) < 0.005);
}

void TestFederal::schedules()
{
    // Half of 1,001 in capital gains is taxable, which is 500.5.
    QCOMPARE(ScheduleCalc::TaxableCapitalGains(1001.0), 500.5);
    // The deduction is the lesser of the contributions and the room; the optional third argument
    // limits it further, to 2,000 here.
    QCOMPARE(ScheduleCalc::RrspDeduction(10000.0, 6000.0), 6000.0);
    QCOMPARE(ScheduleCalc::RrspDeduction(10000.0, 6000.0, 2000.0), 2000.0);
    // Schedule 11 income field: taxable income up to 57,375, tax / 14.5% above.
    QCOMPARE(ScheduleCalc::TuitionIncomeField(57375.0, 8319.38), 57375.0);
    QCOMPARE(ScheduleCalc::TuitionIncomeField(57375.01, 8319.38), 57375.03);
    // A student with 20,000 of income and 18,000 of credits claims 2,000 of 6,000 fees.
    const auto t = ScheduleCalc::Schedule11(6000.0, 0, 0, 0, 0, 20000.0, 18000.0, 5000.0);
    // Of the 6,000 of fees, 2,000 is used here and 3,000 can be transferred, leaving 6,000 - 2,000
    // - 3,000 = 1,000 to carry forward.
    QCOMPARE(t.line32300, 2000.0);
    QCOMPARE(t.transferable, 3000.0);
    QCOMPARE(t.carryForward, 1000.0);
    // 11,028 less the 2,000 by which 20,000 exceeds 18,000 leaves 9,028 to transfer.
    QCOMPARE(ScheduleCalc::SpouseTransfer(11028.0, 20000.0, 18000.0), 9028.0);
    // With 30,000 of earned income all 12,000 of child care counts; with 9,000 earned, it is held
    // to two thirds of that, 6,000.
    QCOMPARE(ScheduleCalc::ChildCare(12000.0, 30000.0, 1, 1, 0), 12000.0);
    QCOMPARE(ScheduleCalc::ChildCare(12000.0, 9000.0, 1, 1, 0), 6000.0);
    QCOMPARE(ScheduleCalc::MinimumTax(200000.0, 1000.0), 3534.19);
    QCOMPARE(ScheduleCalc::ForeignTaxCredit(150.0, 1000.0, 1000.0, 50000.0, 5000.0), 100.0);
    // 3,000 of tax needs no instalments, 4,000 gives a quarter, 1,000, and with the flag set 2,000
    // already gives 500.
    QCOMPARE(ScheduleCalc::QuarterlyInstalment(3000.0, false), 0.0);
    QCOMPARE(ScheduleCalc::QuarterlyInstalment(4000.0, false), 1000.0);
    QCOMPARE(ScheduleCalc::QuarterlyInstalment(2000.0, true), 500.0);
}

QTEST_GUILESS_MAIN(TestFederal)
#include "tst_federal.moc"
