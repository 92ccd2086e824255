/*
 * Exercises the household recalculation end to end, one case per private slot. Each case builds a
 * household with ReturnFixtureBuilder, fills in slips, forms or T1 fields, and usually strips the
 * provincial libraries through federalOnly. It then runs FamilyTaxData::CalculateReturns and
 * compares T1 lines or form fields with figures worked out by hand. Several cases re-run single
 * passes through CalculatePass or recalculate again, to show that a changed input spreads to later
 * forms and that repeated passes do not add their results twice. Cases that need generated forms
 * skip when initTestCase finds that a built household has no T1.
 */
#include <QtTest>

#include <CTaxData_Form.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <CMultiProvsTaxMgr.h>
#include <ReturnFixtureBuilder.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_T2125_New.h>
#include <TaxData_Sch10.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch5.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_Sch9.h>
#include <TaxData_T1KSNew.h>
#include <TaxData_T691New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T776New.h>
#include <TaxData_InstalmentCalc.h>
#include <CTaxData_GST370.h>
#include <CTaxData_T2205.h>
#include <CTaxData_T1229.h>
#include <CTaxData_T2222.h>
#include <TaxData_RC267New.h>
#include <TaxData_RC269.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch12_MultigHomeReno.h>
#include <TaxData_Sch7.h>
#include <TaxData_T183New.h>
#include <TaxData_T1ANew.h>
#include <TaxData_T2038New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T657New.h>
#include <TaxData_T746New.h>
#include <TaxData_T936New.h>
#include <TaxData_T90.h>
#include <TaxData_Sch6.h>
#include <TaxData_Slip_T4AP.h>
#include <TaxData_RC383.h>
#include <TaxData_Slip_PRPP.h>
#include <TaxData_Slip_T4RSP.h>
#include <TaxData_T1198.h>
#include <Amounts.h>
#include <FieldValues.h>

#include <memory>

// The issue figures of a whole household through one recalculation.
namespace {
using Lines = QList<QPair<int, double>>;

// The household without provincial libraries: federal figures alone.
FamilyTaxData* federalOnly(ReturnFixtureBuilder& b)
{
    // The caller owns the returned household, and the callers here wrap it in a unique_ptr. The
    // libraries are unloaded after build and before any recalculation, so the figures the tests
    // expect come from federal lines alone.
    FamilyTaxData* h = b.build();
    // Both the self and the spouse slots are visited. A person with no provincial manager is left
    // as it is.
    for (IndividualTaxData* p : {h->self, h->spouse})
        if (p->provMgr)
            p->provMgr->UnloadAll();
    return h;
}

void setBirthYear(ReturnFixtureBuilder& b, int year)
{
    // Works on whichever person the builder currently points at, so a call made right after
    // b.spouse() dates the spouse. The date is always June 15; only the year changes between
    // tests. A person without a T1 is left unchanged.
    if (CTaxData_Form* t1 = b.person()->GetT1())
        t1->SetDate(TaxData_T1New::BIRTH_DATE, QDate(year, 6, 15));
}

// Compares the listed T1 lines of a person with the expected figures.
QString compareLines(IndividualTaxData* p, const Lines& expected)
{
    CTaxData_Form* t1 = p->GetT1();
    // Stops at the first line that is off by more than a cent and reports only that line. An empty
    // string means every listed line matched. The 0.01 tolerance absorbs floating-point noise, so
    // 5660.8200001 still matches 5660.82.
    for (const auto& e : expected) {
        const double actual = t1->GetAmount(e.first);
        if (qAbs(actual - e.second) > 0.01)
            return QString("line %1 is %2, expected %3").arg(e.first).arg(actual, 0, 'f', 2).arg(e.second, 0, 'f', 2);
    }
    return QString();
}

// Puts boxes 14, 16, 18 and 22 on a new T4. Returning the builder lets callers chain more boxes,
// such as 24 and 26, onto that same slip.
ReturnFixtureBuilder& t4(ReturnFixtureBuilder& b, double box14, double box16, double box18, double box22)
{
    b.slip(SLIP_T4).amount(14, box14).amount(16, box16).amount(18, box18).amount(22, box22);
    return b;
}
}

// Each private slot is one Qt Test case, and the cases run in declaration order after
// initTestCase. A slot ending in _data supplies the rows for the slot of the same name without
// that suffix.
class TestPasses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void singleEmployee();
    void quebecEmployee();
    void senior();
    void couple();
    void selfEmployed();
    void edges_data();
    void edges();
    void oasRecovery_data();
    void oasRecovery();
    void overpayments();
    void farmLoss_data();
    void farmLoss();
    void rentalRunningTotal();
    void deathBenefits();
    void deceasedCapitalLoss();
    void bankruptSpouseTransfer();
    void pass6RemovesSchedule8();
    void instalments();
    void provincialTaxReachesBalance();
    void personWithoutT1();
    void minimumTax();
    void foreignTaxCredit();
    void eligibleDependant();
    void northernResidents();
    void capitalGainsDeduction();
    void lossCarryBack();
    void creditsOfPassFive();
    void valuesTheChecksRead();
    void exemptIncomeInTheWorkersBenefit_data();
    void exemptIncomeInTheWorkersBenefit();
    void supportingAmounts();
    void foreignPlansAndRecalculation();
    void minimumTaxCarryOver();
    void investmentTaxCredit();
    void returnInfoSections();
    void ppipOnSelfEmployment_data();
    void ppipOnSelfEmployment();
    void spousalRrsp();
    void spousalRrif_data();
    void spousalRrif();
    void exemptPrppAndLumpSum();

private:
    // Set once by initTestCase. The cases that check it skip instead of failing when a built
    // household carries no T1.
    bool m_factory = false;
};

void TestPasses::initTestCase()
{
    // Qt's test mode points QStandardPaths at test locations, so test runs stay away from the
    // user's real settings and data.
    QStandardPaths::setTestModeEnabled(true);
    // A throwaway household, used only to find out whether building gives the person a T1.
    std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
    m_factory = h->self->GetT1() != nullptr;
}

void TestPasses::singleEmployee()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    t4(b, 60100, 3367.70, 985.64, 9000).amount(24, 60100).amount(26, 60100);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    IndividualTaxData* p = h->self;
    const QString err = compareLines(p, {{15000, 60100}, {22215, 566}, {23600, 59534}, {26000, 59534},
                                         {30800, 2801.70}, {31200, 985.64}, {45000, 0}, {40400, 8761.98},
                                         {35000, 3101.16}, {42900, 5660.82}, {42000, 5660.82}, {43700, 9000},
                                         {48400, 3339.18}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // The builder never added Schedule 8 or the T2204; the recalculation brings both in.
    QVERIFY(p->HasForm(FORM_SCH8));
    QVERIFY(p->HasForm(FORM_T2204));
    double value = 0;
    // GetAmountById must find the value and must report the 3,339.18 refund with its sign
    // reversed.
    QVERIFY(p->GetAmountById(483, value));
    QCOMPARE(value, -3339.18);
}

void TestPasses::quebecEmployee()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    // Both the builder and the slip's box 10 carry 11, the code that the PPIP rows below call
    // Quebec.
    ReturnFixtureBuilder b(11);
    setBirthYear(b, 1985);
    b.slip(SLIP_T4).integer(10, 11).amount(14, 50010).amount(17, 2976.64).amount(18, 655.13).amount(55, 247.05).amount(22, 3500);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    IndividualTaxData* p = h->self;
    const QString err = compareLines(p, {{31205, 247.05}, {22215, 465.10}, {23600, 49544.90}, {42900, 4137.02},
                                         {44000, 682.61}, {48400, 45.59}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // The Quebec slip brings the RC381 into the return.
    QVERIFY(p->HasForm(FORM_RC381));
}

void TestPasses::senior()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1955);
    b.slip(SLIP_T4AOAS).amount(18, 8600);
    b.slip(SLIP_T4AP).amount(20, 9000);
    b.slip(SLIP_T4A).amount(16, 28400).amount(22, 2400);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    const QString err = compareLines(h->self, {{15000, 46000}, {23600, 46000}, {26000, 46000}, {30100, 8956.30},
                                               {31400, 2000}, {35000, 3927.37}, {42000, 2742.63},
                                               {48500, 342.63}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::couple()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    // Both values passed to SetCurrentPerson must give the same figures for each person, so no
    // result may depend on which person is shown.
    for (int shown : {-2, -1}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1980);
        // Marital status 0 is set on both T1s, as in every couple case in this file.
        b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
        b.form(FORM_SCH5);
        // An extra 348 goes in BOX_16A, beside the 4,034.10 in box 16.
        t4(b, 80000, 4034.10, 1077.48, 14000).amount(TaxData_Slip_T4::BOX_16A, 348);
        b.spouse(9);
        setBirthYear(b, 1982);
        b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
        b.slip(SLIP_T5).amount(13, 5000);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->SetCurrentPerson(shown);
        h->CalculateReturns(-1, nullptr);
        QString err = compareLines(h->self, {{23600, 78974}, {30300, 11129}, {40400, 12747.18}, {35000, 4808.57},
                                             {42000, 7938.61}, {48400, 6061.39}});
        QVERIFY2(err.isEmpty(), qPrintable(QString("shown %1: ").arg(shown) + err));
        err = compareLines(h->spouse, {{23600, 5000}, {42000, 0}});
        QVERIFY2(err.isEmpty(), qPrintable(QString("spouse, shown %1: ").arg(shown) + err));
    }
}

void TestPasses::selfEmployed()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    b.form(FORM_T2125).amount(TaxData_T2125_New::GROSS_SALES, 40000);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    // Schedule 8 comes in pass 2 of the first sweep and counts once; the
    // return is stable from then on.
    QCOMPARE(h->CalculateReturns(-1, nullptr), 1);
    QCOMPARE(h->CalculateReturns(-1, nullptr), 0);
    IndividualTaxData* p = h->self;
    const QString err = compareLines(p, {{42100, 4343.50}, {22200, 2536.75}, {23600, 37463.25}, {42000, 2831.49},
                                         {43500, 7174.99}, {48500, 7174.99}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QVERIFY(p->HasForm(FORM_SCH8));
}

// One T4 of employment income only (no contributions): the whole income is
// taxable, so the brackets and credits can be read at exact incomes.
static FamilyTaxData* employmentOnly(double income, int birthYear, double donations = 0)
{
    // Boxes 16, 18, 24 and 26 are left unset, so no contribution changes the taxable income.
    // Schedule 9 is added only when donations are positive.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, birthYear);
    b.slip(SLIP_T4).amount(14, income);
    if (donations > 0)
        b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, donations);
    FamilyTaxData* h = federalOnly(b);
    // The household is returned already calculated, and the caller owns it.
    h->CalculateReturns(-1, nullptr);
    return h;
}

void TestPasses::edges_data()
{
    // Each row names one T1 line and the exact figure expected there for a return with employment
    // income only.
    QTest::addColumn<double>("income");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<double>("donations");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("expected");
    // Federal tax on taxable income (line 40400 without split income).
    QTest::newRow("tax at 57,375") << 57375.0 << 1985 << 0.0 << 40400 << 8319.38;
    QTest::newRow("tax at 57,376") << 57376.0 << 1985 << 0.0 << 40400 << 8319.59;
    // Basic personal amount by net income.
    QTest::newRow("BPA at 177,882") << 177882.0 << 1985 << 0.0 << 30000 << 16129.0;
    // 215,648 lies exactly midway between 177,882 and 253,414, and 15,333.50 lies midway between
    // 16,129 and 14,538. So the amount falls in a straight line across that range.
    QTest::newRow("BPA at 215,648") << 215648.0 << 1985 << 0.0 << 30000 << 15333.50;
    QTest::newRow("BPA at 253,414") << 253414.0 << 1985 << 0.0 << 30000 << 14538.0;
    // Age amount of a person born in 1955.
    QTest::newRow("age amount at 45,522") << 45522.0 << 1955 << 0.0 << 30100 << 9028.0;
    // At 45,522 the full 9,028 is given; by 105,709 nothing is left.
    QTest::newRow("age amount at 105,709") << 105709.0 << 1955 << 0.0 << 30100 << 0.0;
    QTest::newRow("no age amount at 64") << 30000.0 << 1961 << 0.0 << 30100 << 0.0;
    // Donations: 14.5% on the first 200, 29% above.
    QTest::newRow("donations 200") << 50000.0 << 1985 << 200.0 << 34900 << 29.0;
    // 200 gives 14.5% x 200 = 29.00. The 201st dollar adds 29% x 1 = 0.29.
    QTest::newRow("donations 201") << 50000.0 << 1985 << 201.0 << 34900 << 29.29;
}

void TestPasses::edges()
{
    QFETCH(double, income);
    QFETCH(int, birthYear);
    QFETCH(double, donations);
    QFETCH(int, line);
    QFETCH(double, expected);
    std::unique_ptr<FamilyTaxData> h(employmentOnly(income, birthYear, donations));
    QCOMPARE(h->self->GetT1()->GetAmount(26000), income);
    const QString err = compareLines(h->self, {{line, expected}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::oasRecovery_data()
{
    QTest::addColumn<double>("netBeforeAdjustments");
    QTest::addColumn<double>("repayment");
    // One dollar above 93,454 costs 0.15. Far above it, the repayment stops at the whole 8,600
    // pension.
    QTest::newRow("93,454: nothing") << 93454.0 << 0.0;
    QTest::newRow("93,455: 15 cents") << 93455.0 << 0.15;
    QTest::newRow("far above: the whole pension") << 160000.0 << 8600.0;
}

void TestPasses::oasRecovery()
{
    QFETCH(double, netBeforeAdjustments);
    QFETCH(double, repayment);
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1955);
    b.slip(SLIP_T4AOAS).amount(18, 8600);
    b.slip(SLIP_T4).amount(14, netBeforeAdjustments - 8600);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    const QString err = compareLines(h->self, {{23400, netBeforeAdjustments}, {23500, repayment}, {42200, repayment},
                                               {23600, netBeforeAdjustments - repayment}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::overpayments()
{
    {   // One T4 with more CPP and EI withheld than its earnings require.
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1985);
        // Contributions of 3,000 and 1,000 are withheld on 30,000 of earnings.
        b.slip(SLIP_T4).amount(14, 30000).amount(24, 30000).amount(26, 30000).amount(16, 3000).amount(18, 1000);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        const QString err = compareLines(h->self, {{30800, 1311.75}, {22215, 265.00}, {44800, 1423.25},
                                                   {31200, 492.00}, {45000, 508.00}});
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }
    {   // Two T4s, each right for its employer, together over the maximums:
        // the base overpayment first pays the second additional contributions.
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1985);
        // The same slip twice, so 2 x 2,766.75 = 5,533.50 and 2 x 820 = 1,640 are withheld in all.
        for (int i = 0; i < 2; ++i)
            b.slip(SLIP_T4).amount(14, 50000).amount(24, 50000).amount(26, 50000).amount(16, 2766.75).amount(18, 820);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        const QString err = compareLines(h->self, {{30800, 3356.10}, {22215, 1074.00}, {44800, 1103.40},
                                                   {31200, 1077.48}, {45000, 562.52}});
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }
}

void TestPasses::farmLoss_data()
{
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("line14100");
    QTest::addColumn<bool>("choiceKept");
    // For a 10,000 loss: 2,500 + (10,000 - 2,500) / 2 = 6,250. A 40,000 loss would give 21,250,
    // which is cut to 17,500. A 2,000 loss is under 2,500, so it passes whole and the claim flag
    // is cleared.
    QTest::newRow("-10,000: 2,500 plus half") << -10000.0 << -6250.0 << true;
    QTest::newRow("-40,000: at most 17,500") << -40000.0 << -17500.0 << true;
    QTest::newRow("-2,000: not restricted") << -2000.0 << -2000.0 << false;
}

void TestPasses::farmLoss()
{
    QFETCH(double, loss);
    QFETCH(double, line14100);
    QFETCH(bool, choiceKept);
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    // The T1 claims the restriction. choiceKept states whether the recalculation must leave that
    // flag set.
    b.person()->GetT1()->SetInt(TaxData_T1New::FARM_LOSS_CLAIM, 1);
    b.form(FORM_T2042);
    auto* farm = static_cast<TaxData_T2042New*>(b.current());
    const int row = farm->AddRow(TaxData_T2042New::EXPENSES);
    // The expense row holds the loss as a positive amount, so the farm nets to the negative loss.
    farm->GetRow(TaxData_T2042New::EXPENSES, row)->setAmount(TaxData_T2042New::ITEM_AMOUNT, -loss);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(h->self->GetT1()->GetAmount(14100), line14100);
    QCOMPARE(h->self->GetT1()->GetInt(TaxData_T1New::FARM_LOSS_CLAIM) != 0, choiceKept);
}

void TestPasses::rentalRunningTotal()
{
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    b.form(FORM_T776).amount(TaxData_T776New::GROSS_INCOME, 1000);
    auto* first = b.current();
    b.form(FORM_T776).amount(TaxData_T776New::GROSS_INCOME, 2000);
    auto* second = b.current();
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(h->self->GetT1()->GetAmount(12600), 3000.0);
    // A changed first form: the second sees the total with the first form's new result.
    first->SetAmount(TaxData_T776New::GROSS_INCOME, 1500);
    // Only pass 1 of the self is run again, not a full recalculation.
    h->self->CalculatePass(false, 0, 1, false);
    QCOMPARE(first->GetAmount(TaxData_T776New::TOTAL_RENTAL), 3000.0);
    QCOMPARE(second->GetAmount(TaxData_T776New::TOTAL_RENTAL), 3500.0);
    QCOMPARE(h->self->GetT1()->GetAmount(12600), 3500.0);
}

void TestPasses::deathBenefits()
{
    struct Case { int slip; int box; double amount; double otherIncome; };
    const Case cases[] = {{SLIP_T3, 35, 10000, 0}, {SLIP_T3, 35, 12500, 2500}, {SLIP_T4A, 106, 8000, 0},
                          {SLIP_T4A, 106, 10500, 500}};
    for (const Case& c : cases) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1970);
        b.slip(c.slip).amount(c.box, c.amount);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        QCOMPARE(h->self->GetT1()->GetAmount(13000), c.otherIncome);
    }
}

void TestPasses::deceasedCapitalLoss()
{
    for (bool deceased : {false, true}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1950);
        if (deceased)
            b.person()->GetT1()->SetDate(TaxData_T1New::DEATH_DATE, QDate(2025, 5, 1));
        b.form(FORM_SCH3).amount(TaxData_Sch3::L_15300, -1000);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        QCOMPARE(h->self->GetT1()->GetAmount(12700), deceased ? -500.0 : 0.0);
    }
}

void TestPasses::bankruptSpouseTransfer()
{
    // A pre-bankruptcy return of 100 days (January 1 to April 10).
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    CTaxData_Form* t1 = b.person()->GetT1();
    t1->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    // A bankruptcy date of April 11, together with the pre-bankruptcy flag, gives the 100 days
    // named above.
    t1->SetDate(TaxData_T1New::BANKRUPTCY_DATE, QDate(2025, 4, 11));
    t1->SetInt(TaxData_T1New::BANKRUPT_RETURN, 1);
    b.form(FORM_SCH2).amount(TaxData_Sch2::L_35200, 3650);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(h->self->FindForm(FORM_SCH2)->GetAmount(TaxData_Sch2::L_32600), 3650.0);
    QCOMPARE(h->self->GetT1()->GetAmount(TaxData_T1New::BANKRUPT_DAYS), 100.0);
    QCOMPARE(h->self->GetT1()->GetAmount(32600), 1000.0);
}

void TestPasses::pass6RemovesSchedule8()
{
    ReturnFixtureBuilder b(11);
    setBirthYear(b, 1985);
    // A plain T4 with box 16 gets Schedule 8 in the first recalculation. That is the state the
    // rest of the case changes.
    b.slip(SLIP_T4).amount(14, 50000).amount(16, 2766.75);
    CTaxData_Form* slip = b.current();
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    IndividualTaxData* p = h->self;
    QVERIFY(p->HasForm(FORM_SCH8));
    // The slip turns out to be a Quebec one with QPP: RC381 comes in pass 1,
    // Schedule 8 goes in pass 6.
    slip->SetInt(10, 11);
    slip->SetAmount(16, 0);
    slip->SetAmount(17, 2976.00);
    // Pass 1 runs first, so the slip's new kind is known before pass 6 decides.
    p->CalculatePass(false, 0, 1, false);
    QVERIFY(p->HasForm(FORM_RC381));
    // Pass 6 reports one change the first time and none the second, because Schedule 8 is already
    // gone.
    QCOMPARE(p->CalculatePass(false, 0, 6, false), 1);
    QVERIFY(!p->HasForm(FORM_SCH8));
    QCOMPARE(p->CalculatePass(false, 0, 6, false), 0);
    // Without T4 amounts the kind is 0 and nothing is removed.
    slip->SetAmount(17, 0);
    slip->SetAmount(14, 0);
    // With boxes 14 and 17 emptied, pass 6 removes nothing and the RC381 stays.
    p->CalculatePass(false, 0, 1, false);
    QCOMPARE(p->CalculatePass(false, 0, 6, false), 0);
    QVERIFY(p->HasForm(FORM_RC381));
}

void TestPasses::instalments()
{
    // The four instalment fields of the T1KS, each preset to 99 below.
    const int ids[4] = {TaxData_T1KSNew::INSTALMENT_1, TaxData_T1KSNew::INSTALMENT_2, TaxData_T1KSNew::INSTALMENT_3,
                        TaxData_T1KSNew::INSTALMENT_4};
    for (bool withForm : {false, true}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1970);
        b.form(FORM_T2125).amount(TaxData_T2125_New::GROSS_SALES, 40000);
        // With the instalment form present, the preset 99s are replaced by the calculated
        // quarters. Without it, each is cleared to 0.
        if (withForm)
            b.form(FORM_INSTALMENT);
        // on() points the builder at the T1KS, so the amounts that follow are written there.
        b.on(FORM_T1KS);
        for (int id : ids)
            b.amount(id, 99);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        // The quarters are rounded to the cent: 7,174.99 / 4 = 1,793.7475, which is kept as
        // 1,793.75.
        const CTaxData_Form* info = h->self->FindForm(FORM_T1KS);
        // The self-employed return owes 7,174.99, a quarter of it each date.
        for (int id : ids)
            QCOMPARE(info->GetAmount(id), withForm ? 1793.75 : 0.0);
    }
}

void TestPasses::provincialTaxReachesBalance()
{
    // The recording library is looked for beside the test binary. Without it, the case skips.
    const QString lib = QCoreApplication::applicationDirPath() + QStringLiteral("/libProvRecording.so");
    if (!QFile::exists(lib))
        QSKIP("no recording provincial library in this build");
    // The override sends province 9 to that library. It is reset to an empty name right after the
    // recalculation, so later cases are not affected.
    CMultiProvsTaxMgr::SetLibFileNameOverride(9, lib);
    qApp->setProperty("provrec.nextProvince", 9);
    qApp->setProperty("provrec.9.amount42800", 1000.0);
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    t4(b, 60100, 3367.70, 985.64, 9000).amount(24, 60100).amount(26, 60100);
    // b.build() is called directly instead of federalOnly, so the provincial library stays loaded.
    std::unique_ptr<FamilyTaxData> h(b.build());
    h->CalculateReturns(-1, nullptr);
    CMultiProvsTaxMgr::SetLibFileNameOverride(9, QString());
    const QString err = compareLines(h->self, {{42800, 1000.00}, {43500, 6660.82}, {48400, 2339.18}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::personWithoutT1()
{
    // A coupled household whose spouse holds the return-information form but
    // no T1: every step of the spouse is skipped, the form's T1 part cleared.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    t4(b, 60100, 3367.70, 985.64, 9000).amount(24, 60100).amount(26, 60100);
    b.spouse(9);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    IndividualTaxData* spouse = h->spouse;
    spouse->RemoveForm(spouse->GetT1());
    QVERIFY(!spouse->GetT1());
    spouse->FindForm(FORM_T1KS)->SetAmount(TaxData_T1KSNew::L_15000, 123);
    // With either value shown, the self's return must still come out at its normal 60,100.
    for (int shown : {-2, -1}) {
        h->SetCurrentPerson(shown);
        h->CalculateReturns(-1, nullptr);
        QCOMPARE(h->self->GetT1()->GetAmount(15000), 60100.0);
    }
    // Filling the return information for a person without a T1 clears the planted 123 to 0.
    spouse->FillReturnInfoForm(false, h->self);
    QCOMPARE(spouse->FindForm(FORM_T1KS)->GetAmount(TaxData_T1KSNew::L_15000), 0.0);
    // Every pass from 0 to 6 must report no change for the spouse without a T1.
    for (int pass = 0; pass <= 6; ++pass)
        QCOMPARE(spouse->CalculatePass(false, 0, pass, true), 0);
}

void TestPasses::minimumTax()
{
    // A capital gain of 1,000,000 as the only income: the minimum tax on all
    // of it (less the exemption, at 20.5%, less half the credits at 14.5%)
    // exceeds the regular tax.
    for (bool withT691 : {false, true}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1970);
        b.form(FORM_SCH3).amount(TaxData_Sch3::L_15300, 1000000);
        if (withT691)
            b.form(FORM_T691);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        const QString err = compareLines(h->self, {{12700, 500000}, {26000, 500000}, {40400, 139773.23},
                                                   {35000, 2108.01}, {42900, 137665.22},
                                                   {42000, withT691 ? 167480.18 : 137665.22}});
        QVERIFY2(err.isEmpty(), qPrintable(QString("T691 %1: ").arg(withT691) + err));
    }
}

void TestPasses::foreignTaxCredit()
{
    // 1,000 of foreign interest with 150 of tax withheld (T5 boxes 15 and 16):
    // the credit is the basic federal tax in the ratio of the foreign income.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    b.slip(SLIP_T4).amount(14, 50000);
    b.slip(SLIP_T5).amount(15, 1000).amount(16, 150);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    // The foreign income brings the T2209 into the return.
    QVERIFY(h->self->HasForm(FORM_T2209));
    const QString err = compareLines(h->self, {{12100, 1000}, {26000, 51000}, {42900, 4843.00}, {40500, 94.96},
                                               {40600, 4748.04}, {42000, 4748.04}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::eligibleDependant()
{
    // A single parent with a child of 2,000 net income; an infirm adult
    // dependant of 25,000 net income.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1980);
    b.slip(SLIP_T4).amount(14, 50000);
    b.form(FORM_SCH5).integer(TaxData_Sch5::ELIGIBLE_DEP_CLAIM, 1);
    auto* sch5 = static_cast<TaxData_Sch5*>(b.current());
    FieldValues* child = sch5->GetRow(TaxData_Sch5::DEPENDANTS, sch5->AddRow(TaxData_Sch5::DEPENDANTS));
    // The child's row: born in 2015, with 2,000 of net income.
    child->setDate(TaxData_Sch5::DEP_BIRTH_DATE, QDate(2015, 3, 1));
    child->setAmount(TaxData_Sch5::DEP_NET_INCOME, 2000);
    FieldValues* parent = sch5->GetRow(TaxData_Sch5::DEPENDANTS, sch5->AddRow(TaxData_Sch5::DEPENDANTS));
    // The parent's row is born in 1945, is marked infirm, and has 25,000 of net income, which is
    // 4,803 above 20,197.
    parent->setDate(TaxData_Sch5::DEP_BIRTH_DATE, QDate(1945, 3, 1));
    parent->setAmount(TaxData_Sch5::DEP_NET_INCOME, 25000);
    parent->setFlag(TaxData_Sch5::DEP_INFIRM, true);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    // 30400: 16,129 - 2,000; 30450: 8,601 less the income above 20,197.
    const QString err = compareLines(h->self, {{30300, 0}, {30400, 14129}, {30450, 3798}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::northernResidents()
{
    // Travel benefits of 3,000 on the T4 (code 0, northern zone), a year in
    // the northern zone and one trip: 8,030 + 1,200 from 60,000 of income.
    ReturnFixtureBuilder b(7);
    setBirthYear(b, 1985);
    b.slip(SLIP_T4).amount(14, 60000).amount(TaxData_Slip_T4::AMOUNT_G, 3000).integer(TaxData_Slip_T4::CODE_G, 0);
    b.form(FORM_T2222).integer(CTaxData_T2222::DAYS, 365).integer(CTaxData_T2222::TRIPS, 1);
    CTaxData_Form* t2222 = b.current();
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(t2222->GetAmount(CTaxData_T2222::SLIP_TRAVEL_NORTHERN), 3000.0);
    QCOMPARE(t2222->GetAmount(CTaxData_T2222::NET_INCOME), 60000.0);
    const QString err = compareLines(h->self, {{25500, 9230}, {26000, 50770}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::capitalGainsDeduction()
{
    // A gain of 100,000 on qualified small business shares: 50,000 taxable,
    // all of it deducted; with a cumulative net investment loss of 8,000
    // carried from earlier years the deduction is 42,000.
    for (bool withCnil : {false, true}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1970);
        b.form(FORM_SCH3).amount(TaxData_Sch3::L_10600, 100000);
        b.form(FORM_T657);
        if (withCnil)
            b.form(FORM_T936).amount(TaxData_T936New::CNIL_PRIOR, 8000);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        const double deduction = withCnil ? 42000 : 50000;
        const QString err = compareLines(h->self, {{12700, 50000}, {25400, deduction}, {26000, 50000 - deduction}});
        QVERIFY2(err.isEmpty(), qPrintable(QString("CNIL %1: ").arg(withCnil) + err));
    }
}

void TestPasses::lossCarryBack()
{
    // A business loss of 5,000 against 2,000 of employment income: the T1A
    // shows the loss (no business income) and a non-capital loss of 3,000.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    b.slip(SLIP_T4).amount(14, 2000);
    b.form(FORM_T2125);
    auto* business = static_cast<TaxData_T2125_New*>(b.current());
    // A single expense row of 5,000, against no sales, makes the business loss.
    business->GetRow(TaxData_T2125_New::EXPENSES, business->AddRow(TaxData_T2125_New::EXPENSES))
        ->setAmount(TaxData_T2125_New::ITEM_AMOUNT, 5000);
    b.form(FORM_T1A).amount(TaxData_T1ANew::LOSS_TO_2024, 10000);
    CTaxData_Form* t1a = b.current();
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(h->self->GetT1()->GetAmount(13500), -5000.0);
    QCOMPARE(t1a->GetAmount(TaxData_T1ANew::LOSS_BUSINESS), 5000.0);
    QCOMPARE(t1a->GetAmount(TaxData_T1ANew::INCOME_BUSINESS), 0.0);
    QCOMPARE(t1a->GetAmount(TaxData_T1ANew::INCOME_EMPLOYMENT), 2000.0);
    QCOMPARE(t1a->GetAmount(TaxData_T1ANew::NON_CAPITAL_LOSS), 3000.0);
    QCOMPARE(t1a->GetAmount(TaxData_T1ANew::NON_CAPITAL_APPLIED), 3000.0);
}

void TestPasses::creditsOfPassFive()
{
    // The renovation credit (15% of 30,000) and the employee GST rebate
    // (5/105 of 2,100) raise the refund of the single employee.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    t4(b, 60100, 3367.70, 985.64, 9000).amount(24, 60100).amount(26, 60100);
    b.form(FORM_SCH12_MHRTC).amount(TaxData_Sch12_MultigHomeReno::EXPENSES, 30000);
    b.form(FORM_GST370).amount(CTaxData_GST370::ELIGIBLE_EXPENSES, 2100);
    CTaxData_Form* gst = b.current();
    // The filing forms take the results of the return.
    b.form(FORM_T183);
    CTaxData_Form* t183 = b.current();
    b.form(FORM_T1DD);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    // The T183 copies the income, the net federal tax and the refund from the return. The T1DD in
    // the return sets its direct-deposit flag to 1.
    QCOMPARE(t183->GetAmount(TaxData_T183New::TOTAL_INCOME), 60100.0);
    QCOMPARE(t183->GetAmount(TaxData_T183New::NET_FEDERAL_TAX), 5660.82);
    QCOMPARE(t183->GetAmount(TaxData_T183New::REFUND), h->self->GetT1()->GetAmount(48400));
    QCOMPARE(t183->GetInt(TaxData_T183New::DIRECT_DEPOSIT), 1);
    // The refund is singleEmployee's 3,339.18 plus 4,500 + 100 = 4,600.
    const QString err = compareLines(h->self, {{45355, 4500}, {TaxData_T1New::RENOVATION_CREDIT, 4500}, {45700, 100},
                                               {48400, 3339.18 + 4600}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // The GST370 holds its tax year as text.
    QCOMPARE(gst->GetText(CTaxData_GST370::TAX_YEAR), QStringLiteral("2025"));
}

void TestPasses::valuesTheChecksRead()
{
    // A fishing T4 with exempt income (box 71), one T2121, a minimum HBP
    // repayment of 1,000 of which 400 is designated and 600 reported as
    // income, and a date of death.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1960);
    CTaxData_Form* t1 = b.person()->GetT1();
    // These repayment and income amounts are set on the T1 before the calculation. The checks then
    // read what is left afterward.
    t1->SetAmount(TaxData_T1New::HBP_REPAYMENT, 1000);
    t1->SetAmount(TaxData_T1New::LLP_REPAYMENT, 300);
    t1->SetAmount(TaxData_T1New::HBP_INCOME, 600);
    t1->SetDate(TaxData_T1New::DEATH_DATE, QDate(2025, 9, 1));
    // FLAG_FISHING marks the T4 as a fishing slip, and box 71 holds 5,000 of exempt income.
    b.slip(SLIP_T4).amount(14, 20000).amount(TaxData_Slip_T4::BOX_71, 5000).integer(TaxData_Slip_T4::FLAG_FISHING, 1);
    b.form(FORM_T2121);
    b.form(FORM_SCH7).amount(TaxData_Sch7::L_24600, 400).amount(TaxData_Sch7::L_24620, 300);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    // The T1 is fetched again from the household that was calculated.
    t1 = h->self->GetT1();
    // The recalculation sets the T1's fishing flags, copies the 5,000 of exempt income, and adds
    // the T90.
    QVERIFY(static_cast<TaxData_T1New*>(t1)->GetFlag(TaxData_T1New::FISHING_T4));
    QCOMPARE(t1->GetInt(TaxData_T1New::FISHING_ACTIVITIES), 1);
    QCOMPARE(t1->GetAmount(TaxData_T1New::TAX_EXEMPT_SLIP_AMOUNT), 5000.0);
    QVERIFY(h->self->HasForm(FORM_T90));
    QCOMPARE(t1->GetAmount(TaxData_T1New::HBP_INCOME), 600.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::LLP_INCOME), 0.0);
    QCOMPARE(t1->GetAmount(12900), 600.0);
    // The date of death sets DECEASED to 1.
    QCOMPARE(t1->GetInt(TaxData_T1New::DECEASED), 1);
    // A second recalculation finds the same values (nothing accumulates).
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(t1->GetAmount(12900), 600.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::TAX_EXEMPT_SLIP_AMOUNT), 5000.0);
}

void TestPasses::supportingAmounts()
{
    // The supporting entries under the T1's lines and the T1229's parts make
    // the totals; a second recalculation builds them again from nothing.
    using T = TaxData_T1New;
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    b.slip(SLIP_T4).amount(14, 50000);
    CTaxData_Form* t1 = b.person()->GetT1();
    // Own supporting entries of 300, 100 and 50 sit under three lines.
    t1->SetAmount(T::OWN_SUPPORT_67820, 300);
    t1->SetAmount(T::OWN_SUPPORT_67650, 100);
    t1->SetAmount(T::OWN_SUPPORT_68100, 50);
    t1->SetAmount(T::SUPPORT_67840, 999); // a total left from before: rebuilt
    b.form(FORM_T1229).amount(CTaxData_T1229::EXPENSES, 2000).amount(CTaxData_T1229::SHELTER_PART, 500)
        .amount(CTaxData_T1229::MINTAX_PART, 700);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    for (int sweep = 0; sweep < 2; ++sweep) {
        h->CalculateReturns(-1, nullptr);
        // SUPPORT_67650 is the 100 own entry plus the 500 shelter part, which is 600. 67860 takes
        // the 700, 67840 drops from 999 to 0, and both sweeps must agree.
        const QString err = compareLines(h->self, {{22400, 2000}, {T::SUPPORT_67820, 300}, {T::SUPPORT_67650, 600},
                                                   {T::SUPPORT_67860, 700}, {T::SUPPORT_67840, 0}, {T::SUPPORT_68100, 50}});
        QVERIFY2(err.isEmpty(), qPrintable(QString("sweep %1: ").arg(sweep) + err));
    }
}

void TestPasses::foreignPlansAndRecalculation()
{
    // RC267: 4,000 deducted at line 20700 and 8,000 of pension adjustment;
    // RC269: 5,000 deducted, 2,000 of it already in T4 box 20; T746: 500 at
    // line 23200 beside 100 entered there. Passes run again replace their
    // additions instead of adding them twice.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    b.person()->GetT1()->SetAmount(23200, 100);
    b.slip(SLIP_T4).amount(14, 60000).amount(TaxData_Slip_T4::BOX_20, 2000);
    b.form(FORM_RC267).amount(TaxData_RC267New::CONTRIBUTIONS, 5000).amount(TaxData_RC267New::EMPLOYER_CONTRIBUTIONS, 3000)
        .amount(TaxData_RC267New::LIMIT, 4000);
    b.form(FORM_RC269).amount(TaxData_RC269::CONTRIBUTIONS, 5000).amount(TaxData_RC269::COMPENSATION, 60000)
        .amount(TaxData_RC269::IN_BOX_20, 2000);
    b.form(FORM_T746).amount(TaxData_T746New::REFUND_AMOUNT, 500).amount(TaxData_T746New::UNUSED_PRIOR, 500);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    const Lines expected{{20600, 8000 + 5000}, {20700, 2000 + 4000 + 5000 - 2000}, {23200, 600},
                         {TaxData_T1New::RC267_AMOUNT, 4000}, {TaxData_T1New::RC269_AMOUNT, 5000},
                         {23600, 60000 - 9000 - 600}};
    h->CalculateReturns(-1, nullptr);
    QString err = compareLines(h->self, expected);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // A second full recalculation, then two more runs of pass 2, must leave every expected line as
    // it was.
    h->CalculateReturns(-1, nullptr);
    h->self->CalculatePass(false, 0, 2, false);
    h->self->CalculatePass(false, 0, 2, false);
    err = compareLines(h->self, expected);
    QVERIFY2(err.isEmpty(), qPrintable("again: " + err));
}

void TestPasses::minimumTaxCarryOver()
{
    // 1,000 of minimum tax carried from earlier years comes off the basic
    // federal tax of a year without minimum tax (line 40427).
    double basic[2] = {0, 0};
    for (bool withT691 : {false, true}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1970);
        b.slip(SLIP_T4).amount(14, 100000);
        if (withT691)
            b.form(FORM_T691).amount(TaxData_T691New::CARRY_PRIOR, 1000);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        basic[withT691] = h->self->GetT1()->GetAmount(42900);
        if (withT691) {
            QCOMPARE(h->self->GetT1()->GetAmount(40427), 1000.0);
            QCOMPARE(h->self->GetT1()->GetAmount(TaxData_T1New::MIN_TAX_CARRYOVER), 1000.0);
            QCOMPARE(h->self->FindForm(FORM_T691)->GetAmount(TaxData_T691New::CARRY_NEXT), 0.0);
        }
    }
    QCOMPARE(basic[0] - basic[1], 1000.0);
}

void TestPasses::investmentTaxCredit()
{
    // 10,000 of flow-through mining expenditures on the T1229 give the T2038
    // a 15% credit of 1,500 that line 41200 takes.
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1970);
    b.slip(SLIP_T4).amount(14, 60000);
    // 10,000 of expenses, all of it in MINING_BASE.
    b.form(FORM_T1229).amount(CTaxData_T1229::EXPENSES, 10000).amount(CTaxData_T1229::MINING_BASE, 10000);
    b.form(FORM_T2038);
    CTaxData_Form* t2038 = b.current();
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(t2038->GetAmount(TaxData_T2038New::T1229_MINING), 10000.0);
    const QString err = compareLines(h->self, {{22400, 10000}, {41200, 1500}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestPasses::returnInfoSections()
{
    using KS = TaxData_T1KSNew;
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    t4(b, 60100, 3367.70, 985.64, 9000).amount(24, 60100).amount(26, 60100);
    // Schedules 9, 7 and 11 each feed their own section of the T1KS.
    b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, 1000);
    b.form(FORM_SCH7).amount(TaxData_Sch7::RRSP_LIMIT, 10000).amount(TaxData_Sch7::OWN_CURRENT, 3000);
    b.form(FORM_SCH11).amount(TaxData_Sch11::L_32000, 4000);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    const CTaxData_Form* info = h->self->FindForm(FORM_T1KS);
    const CTaxData_Form* sch9 = h->self->FindForm(FORM_SCH9);
    const CTaxData_Form* sch11 = h->self->FindForm(FORM_SCH11);
    // Each T1KS section is compared with its schedule or its input. S2_TOTAL is 0 with no Schedule
    // 2 in the return, and ESTIMATES_TOTAL must be GST_CREDIT plus CCB.
    QCOMPARE(info->GetAmount(KS::S9_DONATIONS), 1000.0);
    QCOMPARE(info->GetAmount(KS::S9_CREDIT), sch9->GetAmount(TaxData_Sch9::L_34900));
    QVERIFY(info->GetAmount(KS::S9_CREDIT) > 0);
    QCOMPARE(info->GetAmount(KS::S7_CONTRIBUTIONS), 3000.0);
    QCOMPARE(info->GetAmount(KS::S7_DEDUCTION), 3000.0);
    QCOMPARE(info->GetAmount(KS::SCH7_SECTION), 3000.0);
    QCOMPARE(info->GetAmount(KS::S11_FEES), sch11->GetAmount(TaxData_Sch11::L_32020));
    QCOMPARE(info->GetAmount(KS::S11_CLAIMED), sch11->GetAmount(TaxData_Sch11::L_32300));
    QCOMPARE(info->GetAmount(KS::S2_TOTAL), 0.0);
    QCOMPARE(info->GetAmount(KS::ESTIMATES_TOTAL), info->GetAmount(KS::GST_CREDIT) + info->GetAmount(KS::CCB));
}

void TestPasses::ppipOnSelfEmployment_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("business");
    QTest::addColumn<double>("deduction");
    QTest::addColumn<double>("credit");
    // 40,000 x 0.384% and x 0.494%.
    QTest::newRow("Quebec, self-employed") << 11 << 0.0 << 40000.0 << 153.60 << 197.60;
    // A T4 with 50,010 of PPIP insurable earnings leaves 47,990 of the maximum.
    QTest::newRow("Quebec, employee and self-employed") << 11 << 50010.0 << 60000.0 << 184.28 << 237.07;
    // Outside Quebec, Schedule 10 brings neither a deduction nor a credit.
    QTest::newRow("Ontario") << 9 << 0.0 << 40000.0 << 0.0 << 0.0;
}

// Schedule 10's deduction and credit reach lines 22300 and 31215 and, through
// them, the net income and the credits: the same return without the schedule
// differs by exactly those amounts.
void TestPasses::ppipOnSelfEmployment()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    QFETCH(int, province);
    QFETCH(double, employment);
    QFETCH(double, business);
    QFETCH(double, deduction);
    QFETCH(double, credit);
    // Builds the household and calculates it twice, then hands back ownership. It is called once
    // with Schedule 10 and once without, so the two results can be subtracted.
    const auto calculate = [&](bool withSchedule) {
        ReturnFixtureBuilder b(province);
        setBirthYear(b, 1985);
        if (employment > 0)
            b.slip(SLIP_T4).integer(10, province).amount(14, employment).amount(TaxData_Slip_T4::BOX_56, employment);
        b.form(FORM_T2125).amount(TaxData_T2125_New::GROSS_SALES, business);
        if (withSchedule)
            b.form(FORM_SCH10);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        h->CalculateReturns(-1, nullptr);
        return h;
    };
    const auto with = calculate(true);
    const auto without = calculate(false);
    CTaxData_Form* t1 = with->self->GetT1();
    CTaxData_Form* plain = without->self->GetT1();
    QCOMPARE(t1->GetAmount(TaxData_T1New::L_22300), deduction);
    QCOMPARE(t1->GetAmount(TaxData_T1New::L_31215), credit);
    QCOMPARE(t1->GetAmount(TaxData_T1New::PPIP_SELF), credit);
    QCOMPARE(plain->GetAmount(TaxData_T1New::L_22300), 0.0);
    QCOMPARE(plain->GetAmount(TaxData_T1New::L_31215), 0.0);
    const auto diff = [&](int line) { return Amounts::RoundCents(plain->GetAmount(line) - t1->GetAmount(line)); };
    QCOMPARE(diff(TaxData_T1New::L_23600), deduction);
    QCOMPARE(diff(TaxData_T1New::L_33500), -credit);
    const CTaxData_Form* sch10 = with->self->FindForm(FORM_SCH10);
    QVERIFY(sch10);
    // Schedule 10 reads the business income and the insurable employment earnings it was given.
    QCOMPARE(sch10->GetAmount(TaxData_Sch10::SELF_EMPLOYMENT), business);
    QCOMPARE(sch10->GetAmount(TaxData_Sch10::EMPLOYMENT_INSURABLE), employment);
}

// A withdrawal of 10,000 from a spousal RRSP with 6,000 of spousal
// contributions in 2024: the annuitant keeps 4,000 at line 12900, the
// contributing spouse includes 6,000, whichever person is shown and however
// often the household is recalculated. Without the spouse in the file the
// annuitant still includes only 4,000.
void TestPasses::spousalRrsp()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    // -2 and -1 are couple runs with different persons shown. 0 leaves the spouse out of the
    // household.
    for (int shown : {-2, -1, 0}) {
        const bool couple = shown != 0;
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1975);
        b.name(QStringLiteral("Ann"), QStringLiteral("Lee"));
        // FLAG_SPOUSAL marks the 10,000 in box 22 as coming from a spousal plan.
        b.slip(SLIP_T4RSP).amount(TaxData_Slip_T4RSP::BOX_22, 10000).integer(TaxData_Slip_T4RSP::FLAG_SPOUSAL, 1);
        b.form(FORM_T2205).amount(CTaxData_T2205::CONTRIB_2024, 6000);
        if (couple) {
            b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
            b.spouse(9);
            setBirthYear(b, 1973);
            b.name(QStringLiteral("Bob"), QStringLiteral("Lee"));
            b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
            b.slip(SLIP_T4).amount(14, 60000);
        }
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        if (couple)
            h->SetCurrentPerson(shown);
        // Two runs on the same household must give the same lines, so the attribution cannot be
        // added twice.
        for (int run = 1; run <= 2; ++run) {
            h->CalculateReturns(-1, nullptr);
            const QString tag = QString("shown %1, run %2: ").arg(shown).arg(run);
            QString err = compareLines(h->self, {{12900, 4000}, {15000, 4000}});
            QVERIFY2(err.isEmpty(), qPrintable(tag + err));
            if (couple) {
                err = compareLines(h->spouse, {{12900, 6000}, {15000, 66000}});
                QVERIFY2(err.isEmpty(), qPrintable(tag + "spouse: " + err));
            }
        }
        const CTaxData_Form* t2205 = h->self->FindForm(FORM_T2205);
        QCOMPARE(t2205->GetAmount(CTaxData_T2205::SLIP_AMOUNTS), 10000.0);
        QCOMPARE(t2205->GetAmount(CTaxData_T2205::CONTRIBUTOR_AMOUNT), 6000.0);
        // The T2205 builds the spouse's name from the two parts given to b.name.
        if (couple)
            QCOMPARE(t2205->GetText(CTaxData_T2205::SPOUSE_NAME), QStringLiteral("Bob Lee"));
    }
}

void TestPasses::spousalRrif_data()
{
    QTest::addColumn<int>("contributorBorn");
    QTest::addColumn<double>("line11500");
    QTest::addColumn<double>("line13000");
    QTest::addColumn<double>("line31400");
    // At 65 or older the attributed RRIF income is pension income.
    QTest::newRow("contributor 70") << 1955 << 5000.0 << 0.0 << 2000.0;
    QTest::newRow("contributor 55") << 1970 << 0.0 << 5000.0 << 0.0;
}

// An annuitant of 75 receives 12,000 from a spousal RRIF whose minimum is
// 7,000; with 10,000 of spousal contributions the 5,000 above the minimum is
// the contributor's income.
void TestPasses::spousalRrif()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    QFETCH(int, contributorBorn);
    QFETCH(double, line11500);
    QFETCH(double, line13000);
    QFETCH(double, line31400);
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1950);
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    // T4RIF box 16 of 12,000. The T2205 holds the amount received, the 7,000 minimum and 10,000 of
    // 2025 contributions.
    b.slip(SLIP_T4RIF).amount(16, 12000);
    b.form(FORM_T2205)
        .amount(CTaxData_T2205::RRIF_RECEIVED, 12000)
        .amount(CTaxData_T2205::RRIF_MINIMUM, 7000)
        .amount(CTaxData_T2205::CONTRIB_2025, 10000);
    b.spouse(9);
    setBirthYear(b, contributorBorn);
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    h->CalculateReturns(-1, nullptr);
    QString err = compareLines(h->self, {{11500, 7000}, {13000, 0}, {12900, 0}, {15000, 7000}, {31400, 2000}});
    QVERIFY2(err.isEmpty(), qPrintable("annuitant: " + err));
    err = compareLines(h->spouse, {{11500, line11500}, {13000, line13000}, {12900, 0}, {15000, 5000},
                                   {31400, line31400}});
    QVERIFY2(err.isEmpty(), qPrintable("contributor: " + err));
}

// RC383 is added for PRPP exempt contributions and computed by pass 1; the
// T1198 is totalled by pass 0.
void TestPasses::exemptPrppAndLumpSum()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    // Box 71 gives 1,000 of exempt income, and the PRPP slip holds 1,500 of exempt contributions.
    b.slip(SLIP_T4).amount(14, 30000).amount(TaxData_Slip_T4::BOX_71, 1000);
    b.slip(SLIP_PRPP).amount(TaxData_Slip_PRPP::EXEMPT_CURRENT, 1500);
    b.form(FORM_T1198).amount(TaxData_T1198::AMOUNT, 9000);
    // The dynamic_cast must succeed before the T1198's rows are used.
    auto* lumpSum = dynamic_cast<TaxData_T1198*>(b.current());
    QVERIFY(lumpSum);
    FieldValues* row = lumpSum->GetRow(TaxData_T1198::YEARS, lumpSum->AddRow(TaxData_T1198::YEARS));
    // One prior-year row: 4,000 for 2023.
    row->setInt(TaxData_T1198::Y_YEAR, 2023);
    row->setAmount(TaxData_T1198::Y_AMOUNT, 4000);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    const CTaxData_Form* rc383 = h->self->FindForm(FORM_RC383);
    QVERIFY(rc383);
    // RC383 limits its result to the 1,000 of exempt income, which leaves 1,500 - 1,000 = 500 as
    // excess. The T1198 totals its one prior row to 4,000 and qualifies.
    QCOMPARE(rc383->GetAmount(TaxData_RC383::EXEMPT_INCOME), 1000.0);
    QCOMPARE(rc383->GetAmount(TaxData_RC383::TOTAL_CONTRIB), 1500.0);
    QCOMPARE(rc383->GetAmount(TaxData_RC383::RESULT), 1000.0);
    QCOMPARE(rc383->GetAmount(TaxData_RC383::EXCESS), 500.0);
    QCOMPARE(lumpSum->GetAmount(TaxData_T1198::PRIOR_TOTAL), 4000.0);
    QVERIFY(lumpSum->GetFlag(TaxData_T1198::QUALIFIES));
}

// Income exempt under the Indian Act counts for the workers benefit only when
// the person chooses so on Schedule 6: exempt employment income (T4 box 71)
// is working income and adjusted net income; exempt T4A(P) benefits stand in
// line 11400 and count once, through the net income. Single: 27% of
// 12,000 - 3,000 = 2,430, at most 1,633; less 15% of the adjusted net income
// above 26,855.
void TestPasses::exemptIncomeInTheWorkersBenefit_data()
{
    QTest::addColumn<int>("answer38105");
    QTest::addColumn<double>("otherExempt");
    QTest::addColumn<double>("cwb");
    // Answer 0 counts the 12,000 of exempt income, enough alone to reach the 1,633 maximum. Answer
    // 1 leaves nothing.
    QTest::newRow("counted") << 0 << 0.0 << 1633.0;
    QTest::newRow("not counted") << 1 << 0.0 << 0.0;
    // 1,633 - 15% x (12,000 + 20,000 - 26,855) = 1,633 - 771.75
    QTest::newRow("exempt benefits reduce") << 0 << 20000.0 << 861.25;
}

void TestPasses::exemptIncomeInTheWorkersBenefit()
{
    QFETCH(int, answer38105);
    QFETCH(double, otherExempt);
    QFETCH(double, cwb);
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    // The T4 has only box 71, so all 12,000 is exempt employment income.
    b.slip(SLIP_T4).amount(TaxData_Slip_T4::BOX_71, 12000);
    if (otherExempt > 0)
        b.slip(SLIP_T4AP).amount(TaxData_Slip_T4AP::BOX_20, otherExempt).integer(TaxData_Slip_T4AP::FLAG_EXEMPT, 1);
    b.form(FORM_SCH6).integer(TaxData_Sch6::L_38105, answer38105);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    for (int run = 0; run < 2; ++run) {
        h->CalculateReturns(-1, nullptr);
        const CTaxData_Form* t90 = h->self->FindForm(FORM_T90);
        QVERIFY(t90);
        // The T90 totals the exempt income whatever the answer: 12,000 plus any exempt benefits.
        QCOMPARE(t90->GetAmount(TaxData_T90::TOTAL), 12000.0 + otherExempt);
        QCOMPARE(h->self->GetT1()->GetAmount(45300), cwb);
    }
}

// QTEST_GUILESS_MAIN provides main with a QCoreApplication, which qApp and applicationDirPath
// need. The .moc include that follows compiles the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestPasses)
#include "tst_passes.moc"
