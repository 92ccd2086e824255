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

#include <memory>

// The issue figures of a whole household through one recalculation.
namespace {
using Lines = QList<QPair<int, double>>;

struct Check {
    bool spouse = false;   // read the spouse's T1
    int line = 0;
    double value = 0;
};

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
    h->CalculateReturns(-1, nullptr);
    IndividualTaxData* p = h->self;
    const QString err = compareLines(p, {{42100, 4343.50}, {22200, 2536.75}, {23600, 37463.25}, {42000, 2831.49},
                                         {43500, 7174.99}, {48500, 7174.99}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QVERIFY(p->HasForm(FORM_SCH8));
}

QTEST_GUILESS_MAIN(TestPasses)
#include "tst_passes.moc"
