#include <QtTest>

#include <CTaxData_Form.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <CMultiProvsTaxMgr.h>
#include <ReturnFixtureBuilder.h>
#include <T1Fields.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_T2125_New.h>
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

#include <memory>

// The issue figures of a whole household through one recalculation.
namespace {
using Lines = QList<QPair<int, double>>;

// The household without provincial libraries: federal figures alone.
FamilyTaxData* federalOnly(ReturnFixtureBuilder& b)
{
    FamilyTaxData* h = b.build();
    for (IndividualTaxData* p : {h->self, h->spouse})
        if (p->provMgr)
            p->provMgr->UnloadAll();
    return h;
}

void setBirthYear(ReturnFixtureBuilder& b, int year)
{
    if (CTaxData_Form* t1 = b.person()->GetT1())
        t1->SetDate(T1Fields::BirthDate, QDate(year, 6, 15));
}

// Compares the listed T1 lines of a person with the expected figures.
QString compareLines(IndividualTaxData* p, const Lines& expected)
{
    CTaxData_Form* t1 = p->GetT1();
    for (const auto& e : expected) {
        const double actual = t1->GetAmount(e.first);
        if (qAbs(actual - e.second) > 0.01)
            return QString("line %1 is %2, expected %3").arg(e.first).arg(actual, 0, 'f', 2).arg(e.second, 0, 'f', 2);
    }
    return QString();
}

ReturnFixtureBuilder& t4(ReturnFixtureBuilder& b, double box14, double box16, double box18, double box22)
{
    b.slip(SLIP_T4).amount(14, box14).amount(16, box16).amount(18, box18).amount(22, box22);
    return b;
}
}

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

private:
    bool m_factory = false;
};

void TestPasses::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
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
                                         {30800, 2801.70}, {31200, 985.64}, {45000, 0}, {40400, 8761.97},
                                         {35000, 3101.16}, {42900, 5660.81}, {42000, 5660.81}, {43700, 9000},
                                         {48400, 3339.19}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QVERIFY(p->HasForm(FORM_SCH8));
    QVERIFY(p->HasForm(FORM_T2204));
    double value = 0;
    QVERIFY(p->GetAmountById(483, value));
    QCOMPARE(value, -3339.19);
}

void TestPasses::quebecEmployee()
{
    if (!m_factory)
        QSKIP("no form factory in this build");
    ReturnFixtureBuilder b(11);
    setBirthYear(b, 1985);
    b.slip(SLIP_T4).integer(10, 11).amount(14, 50010).amount(17, 2976.64).amount(18, 655.13).amount(55, 247.05).amount(22, 3500);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    IndividualTaxData* p = h->self;
    const QString err = compareLines(p, {{31205, 247.05}, {22215, 465.10}, {23600, 49544.90}, {42900, 4137.02},
                                         {44000, 682.61}, {48400, 45.59}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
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
    for (int shown : {-2, -1}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1980);
        b.person()->GetT1()->SetInt(T1Fields::MaritalStatus, 0);
        b.form(FORM_SCH5);
        t4(b, 80000, 4034.10, 1077.48, 14000).amount(TaxData_Slip_T4::BOX_16A, 348);
        b.spouse(9);
        setBirthYear(b, 1982);
        b.person()->GetT1()->SetInt(T1Fields::MaritalStatus, 0);
        b.slip(SLIP_T5).amount(13, 5000);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->currentPerson = shown;
        h->CalculateReturns(-1, nullptr);
        QString err = compareLines(h->self, {{23600, 78974}, {30300, 11129}, {40400, 12747.17}, {35000, 4808.57},
                                             {42000, 7938.60}, {48400, 6061.40}});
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
    ReturnFixtureBuilder b(9);
    setBirthYear(b, birthYear);
    b.slip(SLIP_T4).amount(14, income);
    if (donations > 0)
        b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, donations);
    FamilyTaxData* h = federalOnly(b);
    h->CalculateReturns(-1, nullptr);
    return h;
}

void TestPasses::edges_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<double>("donations");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("expected");
    // Federal tax on taxable income (line 40400 without split income).
    QTest::newRow("tax at 57,375") << 57375.0 << 1985 << 0.0 << 40400 << 8319.38;
    QTest::newRow("tax at 57,376") << 57376.0 << 1985 << 0.0 << 40400 << 8319.58;
    // Basic personal amount by net income.
    QTest::newRow("BPA at 177,882") << 177882.0 << 1985 << 0.0 << 30000 << 16129.0;
    QTest::newRow("BPA at 215,648") << 215648.0 << 1985 << 0.0 << 30000 << 15333.50;
    QTest::newRow("BPA at 253,414") << 253414.0 << 1985 << 0.0 << 30000 << 14538.0;
    // Age amount of a person born in 1955.
    QTest::newRow("age amount at 45,522") << 45522.0 << 1955 << 0.0 << 30100 << 9028.0;
    QTest::newRow("age amount at 105,709") << 105709.0 << 1955 << 0.0 << 30100 << 0.0;
    QTest::newRow("no age amount at 64") << 30000.0 << 1961 << 0.0 << 30100 << 0.0;
    // Donations: 14.5% on the first 200, 29% above.
    QTest::newRow("donations 200") << 50000.0 << 1985 << 200.0 << 34900 << 29.0;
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
    b.person()->GetT1()->SetInt(TaxData_T1New::FARM_LOSS_CLAIM, 1);
    b.form(FORM_T2042);
    auto* farm = static_cast<TaxData_T2042New*>(b.current());
    const int row = farm->AddRow(TaxData_T2042New::EXPENSES);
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
    p->CalculatePass(false, 0, 1, false);
    QVERIFY(p->HasForm(FORM_RC381));
    QCOMPARE(p->CalculatePass(false, 0, 6, false), 1);
    QVERIFY(!p->HasForm(FORM_SCH8));
    QCOMPARE(p->CalculatePass(false, 0, 6, false), 0);
    // Without T4 amounts the kind is 0 and nothing is removed.
    slip->SetAmount(17, 0);
    slip->SetAmount(14, 0);
    p->CalculatePass(false, 0, 1, false);
    QCOMPARE(p->CalculatePass(false, 0, 6, false), 0);
    QVERIFY(p->HasForm(FORM_RC381));
}

void TestPasses::instalments()
{
    const int ids[4] = {TaxData_T1KSNew::INSTALMENT_1, TaxData_T1KSNew::INSTALMENT_2, TaxData_T1KSNew::INSTALMENT_3,
                        TaxData_T1KSNew::INSTALMENT_4};
    for (bool withForm : {false, true}) {
        ReturnFixtureBuilder b(9);
        setBirthYear(b, 1970);
        b.form(FORM_T2125).amount(TaxData_T2125_New::GROSS_SALES, 40000);
        if (withForm)
            b.form(FORM_INSTALMENT);
        b.on(FORM_T1KS);
        for (int id : ids)
            b.amount(id, 99);
        std::unique_ptr<FamilyTaxData> h(federalOnly(b));
        h->CalculateReturns(-1, nullptr);
        const CTaxData_Form* info = h->self->FindForm(FORM_T1KS);
        // The self-employed return owes 7,174.99, a quarter of it each date.
        for (int id : ids)
            QCOMPARE(info->GetAmount(id), withForm ? 1793.75 : 0.0);
    }
}

void TestPasses::provincialTaxReachesBalance()
{
    const QString lib = QCoreApplication::applicationDirPath() + QStringLiteral("/libProvRecording.so");
    if (!QFile::exists(lib))
        QSKIP("no recording provincial library in this build");
    CMultiProvsTaxMgr::SetLibFileNameOverride(9, lib);
    qApp->setProperty("provrec.nextProvince", 9);
    qApp->setProperty("provrec.9.amount42800", 1000.0);
    ReturnFixtureBuilder b(9);
    setBirthYear(b, 1985);
    t4(b, 60100, 3367.70, 985.64, 9000).amount(24, 60100).amount(26, 60100);
    std::unique_ptr<FamilyTaxData> h(b.build());
    h->CalculateReturns(-1, nullptr);
    CMultiProvsTaxMgr::SetLibFileNameOverride(9, QString());
    const QString err = compareLines(h->self, {{42800, 1000.00}, {43500, 6660.81}, {48400, 2339.19}});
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
    for (int shown : {-2, -1}) {
        h->currentPerson = shown;
        h->CalculateReturns(-1, nullptr);
        QCOMPARE(h->self->GetT1()->GetAmount(15000), 60100.0);
    }
    spouse->FillReturnInfoForm(false, h->self);
    QCOMPARE(spouse->FindForm(FORM_T1KS)->GetAmount(TaxData_T1KSNew::L_15000), 0.0);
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
    child->setDate(TaxData_Sch5::DEP_BIRTH_DATE, QDate(2015, 3, 1));
    child->setAmount(TaxData_Sch5::DEP_NET_INCOME, 2000);
    FieldValues* parent = sch5->GetRow(TaxData_Sch5::DEPENDANTS, sch5->AddRow(TaxData_Sch5::DEPENDANTS));
    parent->setDate(TaxData_Sch5::DEP_BIRTH_DATE, QDate(1945, 3, 1));
    parent->setAmount(TaxData_Sch5::DEP_NET_INCOME, 25000);
    parent->setFlag(TaxData_Sch5::DEP_INFIRM, true);
    std::unique_ptr<FamilyTaxData> h(federalOnly(b));
    h->CalculateReturns(-1, nullptr);
    // 30400: 16,129 - 2,000; 30450: 8,601 less the income above 20,197.
    const QString err = compareLines(h->self, {{30300, 0}, {30400, 14129}, {30450, 3798}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestPasses)
#include "tst_passes.moc"
