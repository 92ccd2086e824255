#include "CalcFieldIds.h"
#include <algorithm>
#include "CalcFixture.h"

#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>

#include <QtTest>

using namespace CalcFixture;
namespace T1 = FormIds::T1;

class TestCalcHelpers : public QObject
{
    Q_OBJECT
private slots:
    void foreignTaxTotalsWithoutForms();
    void foreignTaxTotals();
    void amountNetOfSelfEmployment();
    void t1032Transferee();
    void t1032PensionCap();
    void minimumTaxFlags_data();
    void minimumTaxFlags();
    void gstCreditEligibility_data();
    void gstCreditEligibility();
    void householdCwbReminder();
    void spouseInfo();
};

void TestCalcHelpers::foreignTaxTotalsWithoutForms()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    for (int id : {T1::FederalForeignTaxCredit, T1::T2209Total1, T1::T2209Total2, T1::T2209Total3, T1::T2209Total4})
        t1->SetAmount(id, 9.0);
    family.self->TotalT2209Forms();
    for (int id : {T1::FederalForeignTaxCredit, T1::T2209Total1, T1::T2209Total2, T1::T2209Total3, T1::T2209Total4})
        QCOMPARE(t1->GetAmount(id), 0.0);
}

void TestCalcHelpers::foreignTaxTotals()
{
    namespace F = FormIds::T2209;
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    t1->SetAmount(T1::BasicFederalTax, 250.0);
    t1->SetAmount(T1::NetIncome, 40000.0);
    t1->SetAmount(25000, 1000.0); // a deduction from net income
    CTaxData_Form* t691 = addForm(p, FORM_T691);
    CTaxData_Form* a = addForm(p, FORM_T2209);
    CTaxData_Form* b = addForm(p, FORM_T2209);
    a->SetAmount(F::Value1, 100.0);
    a->SetAmount(F::Value2, 10.5);
    a->SetAmount(F::Value4, -10.5);
    a->SetAmount(F::Credit, 200.0);
    b->SetAmount(F::Value1, 50.0);
    b->SetAmount(F::Value2, -0.004);
    b->SetAmount(F::Value3, 7.0);
    b->SetAmount(F::Credit, 120.0);
    b->SetInt(F::OwnIncomeFlag, 1);
    b->SetAmount(F::NetIncome, 12345.0);
    p->TotalT2209Forms();
    QCOMPARE(a->GetAmount(F::NetIncome), 39000.0);
    QCOMPARE(b->GetAmount(F::Income), 12345.0);
    QCOMPARE(a->GetAmount(F::BasicTax), 250.0);
    QCOMPARE(t691->GetAmount(FormIds::T691::ForeignTax1), 50.0); // the last form wins
    QCOMPARE(t691->GetAmount(FormIds::T691::ForeignTax2), -0.004);
    QCOMPARE(t1->GetAmount(T1::T2209Total1), 150.0);
    QCOMPARE(t1->GetAmount(T1::T2209Total2), 11.0);
    QCOMPARE(t1->GetAmount(T1::T2209Total3), 7.0);
    QCOMPARE(t1->GetAmount(T1::T2209Total4), -11.0);
    // The forms' own credits (computed by the T2209 step) add up.
    const double sum = a->GetAmount(F::Credit) + b->GetAmount(F::Credit);
    QCOMPARE(t1->GetAmount(T1::FederalForeignTaxCredit), std::min(sum, 250.0));
    QCOMPARE(t691->GetAmount(FormIds::T691::ForeignCredit), std::min(sum, 250.0));

    // Credits above the basic federal tax are capped at it.
    b->SetInt(F::OwnIncomeFlag, 0);
    b->SetAmount(F::Value3, 39000.0);
    b->SetAmount(F::Value4, 5000.0);
    p->TotalT2209Forms();
    QVERIFY(a->GetAmount(F::Credit) + b->GetAmount(F::Credit) > 250.0);
    QCOMPARE(t1->GetAmount(T1::FederalForeignTaxCredit), 250.0);
    QCOMPARE(t691->GetAmount(FormIds::T691::ForeignCredit), 250.0);
}

void TestCalcHelpers::amountNetOfSelfEmployment()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetAmount(13500, -5000.0);
    t1->SetAmount(13700, 1200.0);
    QCOMPARE(family.self->GetAmountNetOfSelfEmployment(3000.0), 1800.0);
    QCOMPARE(family.self->GetAmountNetOfSelfEmployment(1000.0), 0.0);
}

void TestCalcHelpers::t1032Transferee()
{
    namespace F = FormIds::T1032;
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetText(T1::FirstName, QStringLiteral("Ann"));
    t1->SetInt(TaxData_T1New::MARITAL_STATUS, 5); // single, no spouse
    t1->SetText(T1::SpouseFirstName, QStringLiteral("Old"));
    CTaxData_Form* t1032 = addForm(family.self, FORM_T1032);
    t1032->SetInt(F::Role, 1);
    t1032->SetText(F::PensionerAddress, QStringLiteral("somewhere"));
    t1032->SetAmount(F::SplitAmount, 600.0);
    t1->SetAmount(21000, 5.0);
    family.self->FillT1032Parties();
    QCOMPARE(t1032->GetText(F::TransfereeFirstName), QStringLiteral("Ann"));
    QVERIFY(t1032->GetText(F::PensionerFirstName).isEmpty());
    QVERIFY(t1032->GetText(F::PensionerSin).isEmpty());
    QVERIFY(t1032->GetText(F::PensionerAddress).isEmpty());
    QCOMPARE(t1->GetAmount(11600), 600.0);
    QCOMPARE(t1->GetAmount(21000), 0.0);

    // Without a T1032 the split lines are cleared.
    family.self->RemoveForm(t1032, true, false);
    family.self->FillT1032Parties();
    QCOMPARE(t1->GetAmount(11600), 0.0);
}

void TestCalcHelpers::t1032PensionCap()
{
    namespace F = FormIds::T1032;
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    CTaxData_Form* t1032 = addForm(family.self, FORM_T1032);
    t1032->SetInt(F::Role, 0);
    t1032->SetAmount(F::PensionerPension, 3500.0);
    t1032->SetAmount(F::TaxTransfer, 400.0);
    family.self->ApplyT1032Split();
    QCOMPARE(t1->GetAmount(31400), 2000.0);
    QCOMPARE(t1->GetAmount(T1::SplitTax), -400.0);
    t1032->SetInt(F::Role, 1);
    t1032->SetAmount(F::TransfereePension, 900.0);
    family.self->ApplyT1032Split();
    QCOMPARE(t1->GetAmount(31400), 900.0);
    QCOMPARE(t1->GetAmount(T1::SplitTax), 400.0);
}

void TestCalcHelpers::minimumTaxFlags_data()
{
    QTest::addColumn<double>("rental");
    QTest::addColumn<double>("gross");
    QTest::addColumn<bool>("withT691");
    QTest::addColumn<int>("t1Flag");
    QTest::addColumn<int>("firstTrigger");
    QTest::newRow("rental loss, no T691") << -100.0 << 0.0 << false << 1 << 0;
    QTest::newRow("rental loss, T691") << -100.0 << 0.0 << true << 0 << 1;
    QTest::newRow("nil rental with gross") << 0.0 << 500.0 << false << 1 << 0;
    QTest::newRow("rental income, no worksheet") << 800.0 << 0.0 << true << 0 << 0;
    QTest::newRow("nothing") << 0.0 << 0.0 << false << 0 << 0;
}

void TestCalcHelpers::minimumTaxFlags()
{
    QFETCH(double, rental);
    QFETCH(double, gross);
    QFETCH(bool, withT691);
    QFETCH(int, t1Flag);
    QFETCH(int, firstTrigger);
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetAmount(12600, rental);
    t1->SetAmount(12599, gross);
    CTaxData_Form* t691 = withT691 ? addForm(family.self, FORM_T691) : nullptr;
    family.self->FlagMinimumTaxForms();
    QCOMPARE(t1->GetInt(T1::MinimumTaxFlag), t1Flag);
    if (t691)
        QCOMPARE(t691->GetInt(FormIds::T691::FirstTrigger), firstTrigger);
}

void TestCalcHelpers::gstCreditEligibility_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<int>("marital");
    QTest::addColumn<bool>("eligible");
    QTest::newRow("17, born June") << QDate(2008, 6, 30) << 5 << true;
    QTest::newRow("17, born July") << QDate(2008, 7, 1) << 5 << false;
    QTest::newRow("16 with a spouse") << QDate(2009, 1, 1) << 1 << true;
    QTest::newRow("40") << QDate(1985, 1, 1) << 5 << true;
}

void TestCalcHelpers::gstCreditEligibility()
{
    QFETCH(QDate, birth);
    QFETCH(int, marital);
    QFETCH(bool, eligible);
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetDate(T1::BirthDate, birth);
    t1->SetInt(TaxData_T1New::MARITAL_STATUS, marital);
    QCOMPARE(family.self->IsGSTCreditEligible(), eligible);
    t1->SetDate(T1::DateOfDeparture, QDate(2025, 5, 1));
    QCOMPARE(family.self->IsGSTCreditEligible(), false);
}

void TestCalcHelpers::householdCwbReminder()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    for (IndividualTaxData* p : {family.self, family.spouse}) {
        t1Of(p)->SetDate(T1::BirthDate, QDate(1990, 1, 1));
        t1Of(p)->SetAmount(T1::EmploymentIncome, 700.0);
        t1Of(p)->SetAmount(T1::NetIncome, 10000.0);
    }
    QVERIFY(family.MayClaimCWB()); // working income 1400 >= 1150, net 20000 <= 28783
    t1Of(family.spouse)->SetAmount(T1::NetIncome, 20000.0);
    QVERIFY(!family.MayClaimCWB());
    t1Of(family.spouse)->SetAmount(T1::NetIncome, 10000.0);
    addForm(family.self, FORM_SCH6);
    QVERIFY(!family.MayClaimCWB()); // the shown person already claims it
}

void TestCalcHelpers::spouseInfo()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetInt(TaxData_T1New::MARITAL_STATUS, 5);
    QVERIFY(!family.self->HasSpouseInfo());
    addForm(family.self, FORM_T1032);
    QVERIFY(family.self->HasSpouseInfo());
}

QTEST_GUILESS_MAIN(TestCalcHelpers)
#include "tst_calchelpers.moc"
