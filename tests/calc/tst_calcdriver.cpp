#include "CalcFieldIds.h"
#include "CalcFixture.h"
#include "CReturnSettings.h"

#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>

#include <QtTest>

using namespace CalcFixture;
namespace T1 = FormIds::T1;

class TestCalcDriver : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void singleHouseholdCalculatesSelfOnly();
    void coupledOrder_data();
    void coupledOrder();
    void sharedFormRefresh();
    void sharedSlipRefresh();
    void sinDigits_data();
    void sinDigits();
    void pass0PreparerForms();
    void pass0DirectDepositAndMaritalDate();
    void pass0CounterpartFormsNeedManager();
    void exchangeIdentity();
    void exchangeT1032Roles_data();
    void exchangeT1032Roles();
    void exchangeT2205();
    void exchangeSchedule2Proration();
    void cppFormsByElection();
};

void TestCalcDriver::init()
{
    FakeForm::log.clear();
    FakeForm::watched.clear();
    CReturnSettings::clearValues();
}

void TestCalcDriver::singleHouseholdCalculatesSelfOnly()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    t1Of(family.self)->SetText(T1::Sin, QStringLiteral("046 454 286"));
    FakeForm* spouseSch9 = addForm(family.spouse, FORM_SCH9);
    spouseSch9->SetAmount(34000, 12.5);
    FakeForm* spouseSlip = addSlip(family.spouse, SLIP_T4);
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);

    QCOMPARE(family.CalculateReturns(), 0);
    QCOMPARE(t1Of(family.self)->GetText(T1::Sin), QStringLiteral("046454286"));
    QCOMPARE(t1Of(family.self)->GetInt(T1::CalculationMarker), 1);
    QCOMPARE(spouseSch9->values.size(), 1);
    QVERIFY(spouseSlip->values.isEmpty());
    QCOMPARE(spouseSlip->recalcs, 0);
    QCOMPARE(family.spouse->forms.size(), 1);
}

void TestCalcDriver::coupledOrder_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("self shown") << int(FamilyTaxData::SelfIndex) << "self" << "spouse";
    QTest::newRow("spouse shown") << int(FamilyTaxData::SpouseIndex) << "spouse" << "self";
}

void TestCalcDriver::coupledOrder()
{
    QFETCH(int, shown);
    QFETCH(QString, first);
    QFETCH(QString, second);
    FamilyTaxData family;
    makeHousehold(family, true, true);
    family.SetCurrentPerson(shown);
    // Pass 0 sets the calculation marker; the exchange of pass 0 writes the
    // spouse names, the current person's T1 first.
    FakeForm::watched = {T1::CalculationMarker, T1::SpouseFirstName};
    family.CalculateReturns();

    const QString marker = QString::number(T1::CalculationMarker);
    const QString name = QString::number(T1::SpouseFirstName);
    const QStringList sweep = {first + ':' + marker, second + ':' + marker, first + ':' + name, second + ':' + name};
    QCOMPARE(FakeForm::log, sweep + sweep);
}

void TestCalcDriver::sharedFormRefresh()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    FakeForm* mine = addForm(family.self, FORM_SCH9, 150, 250);
    FakeForm* theirs = addForm(family.spouse, FORM_SCH9, 250, 150);
    mine->SetAmount(34000, 480.0);
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    QCOMPARE(theirs->GetAmount(34000), 480.0);

    // The counterpart is deleted; another Schedule 9 of the spouse is not it.
    family.spouse->RemoveForm(theirs, true, false);
    FakeForm* unrelated = addForm(family.spouse, FORM_SCH9, 300, 0);
    unrelated->SetAmount(34000, 7.0);
    mine->SetAmount(34000, 900.0);
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    QCOMPARE(family.self->GetFormShareLink(mine), 0);
    QCOMPARE(unrelated->GetAmount(34000), 7.0);

    // Without a link nothing is copied.
    mine->SetAmount(34000, 1.0);
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    QCOMPARE(unrelated->GetAmount(34000), 7.0);
}

void TestCalcDriver::sharedSlipRefresh()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);
    FakeForm* mine = addSlip(family.spouse, SLIP_T5, 400, 410);
    FakeForm* theirs = addSlip(family.self, SLIP_T5, 410, 400);
    mine->SetAmount(13, 55.0);
    family.CalculateReturns(CTaxData_Form::KindSlip, mine);
    QCOMPARE(theirs->GetAmount(13), 55.0);

    // A single return never refreshes a counterpart.
    FamilyTaxData single;
    makeHousehold(single, false);
    FakeForm* a = addSlip(single.self, SLIP_T5, 400, 410);
    FakeForm* b = addSlip(single.spouse, SLIP_T5, 410, 400);
    a->SetAmount(13, 9.0);
    single.CalculateReturns(CTaxData_Form::KindSlip, a);
    QVERIFY(b->values.isEmpty());
    QCOMPARE(single.self->GetSlipShareLink(a), 410);
}

void TestCalcDriver::sinDigits_data()
{
    QTest::addColumn<QString>("sin");
    QTest::addColumn<QString>("spouseSin");
    QTest::addColumn<QString>("expectedSin");
    QTest::addColumn<QString>("expectedSpouseSin");
    QTest::newRow("blanks") << "046 454 286" << "" << "046454286" << "";
    QTest::newRow("dashes, extra digits") << "046-454-2861" << "  " << "046454286" << "  ";
    QTest::newRow("spouse sin") << "046454286" << "123 456 782" << "046454286" << "123456782";
}

void TestCalcDriver::sinDigits()
{
    QFETCH(QString, sin);
    QFETCH(QString, spouseSin);
    QFETCH(QString, expectedSin);
    QFETCH(QString, expectedSpouseSin);
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetText(T1::Sin, sin);
    t1->SetText(T1::SpouseSin, spouseSin);
    family.self->CalculatePass(false, 0, 3, false);
    QCOMPARE(t1->GetText(T1::Sin), expectedSin);
    QCOMPARE(t1->GetText(T1::SpouseSin), expectedSpouseSin);
}

void TestCalcDriver::pass0PreparerForms()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    t1->SetInt(T1::RefileFlag, 2);
    t1->SetText(T1::Email, QStringLiteral("a@b.ca"));
    t1->SetText(T1::FirstName, QStringLiteral("Ann"));
    t1->SetText(T1::LastName, QStringLiteral("Roy"));
    t1->SetText(T1::Phone, QStringLiteral("6135550100"));
    t1->SetInt(T1::Choice49000, 5);
    t1->SetAmount(T1::T2205Deduction, 10.0);
    FakeForm* t183 = addForm(p, FORM_T183);
    t183->SetText(FormIds::T183::EfilerNumber, QStringLiteral("K1234"));
    t183->SetText(FormIds::T183::RepresentativeId, QStringLiteral("  "));
    FakeForm* t185 = addForm(p, FORM_T185);
    t185->SetText(FormIds::T185::EfilerNumber, QStringLiteral("K1234"));
    FakeForm* t1013 = addForm(p, FORM_T1013);
    CReturnSettings::setValue(QStringLiteral("BusinessName"), QStringLiteral("Roy Tax"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFilePassword"), QStringLiteral("pw"));
    CReturnSettings::setValue(QStringLiteral("T1013RepID"), QStringLiteral("RX1"));
    CReturnSettings::setValue(QStringLiteral("SoftwareCode"), QStringLiteral("0425"));

    QCOMPARE(p->CalculatePass(false, 0, 0, false), 0);
    QCOMPARE(t183->GetInt(FormIds::T183::Refiling), 1);
    QCOMPARE(t183->GetText(FormIds::T183::TaxpayerEmail), QStringLiteral("a@b.ca"));
    QCOMPARE(t183->GetText(FormIds::T183::BusinessName), QStringLiteral("Roy Tax"));
    QCOMPARE(t183->GetText(FormIds::T183::EfilerNumber), QStringLiteral("K1234")); // setting empty: kept
    QCOMPARE(t183->GetText(FormIds::T183::RepresentativeId), QStringLiteral("RX1"));
    QCOMPARE(t183->GetText(FormIds::T183::EfilerPassword), QStringLiteral("pw"));
    QCOMPARE(t183->GetText(FormIds::T183::SoftwareCode), QStringLiteral("0425"));
    QCOMPARE(t185->GetText(FormIds::T185::EfilerNumber), QString()); // the T185 takes it unconditionally
    QCOMPARE(t185->GetText(FormIds::T185::EfilerPassword), QStringLiteral("pw"));
    QCOMPARE(t1013->GetText(FormIds::T1013::SoftwareCode), QStringLiteral("0425H"));
    QCOMPARE(t1013->GetText(FormIds::T1013::LastName), QStringLiteral("Roy"));
    QCOMPARE(t1013->GetText(FormIds::T1013::Phone), QStringLiteral("6135550100"));
    QCOMPARE(t1013->updates, 1);
    QCOMPARE(t1->GetInt(T1::Choice49000), 0);
    QCOMPARE(t1->GetAmount(T1::T2205Deduction), 0.0);

    // A representative id already on the T183 stays; an EFILER number setting replaces the form's.
    t183->SetText(FormIds::T183::RepresentativeId, QStringLiteral("OWN"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNum"), QStringLiteral("K9999"));
    t1->SetInt(T1::Choice49000, 1);
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t183->GetText(FormIds::T183::RepresentativeId), QStringLiteral("OWN"));
    QCOMPARE(t183->GetText(FormIds::T183::EfilerNumber), QStringLiteral("K9999"));
    QCOMPARE(t1->GetInt(T1::Choice49000), 1);
}

void TestCalcDriver::pass0DirectDepositAndMaritalDate()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    FakeForm* t1dd = addForm(p, FORM_T1DD);
    for (int k = 0; k < 3; ++k)
        t1dd->SetText(FormIds::T1DD::Number[k], QString::number(k + 1));
    FakeForm* sch5 = addForm(p, FORM_SCH5);
    const QDate date(2025, 4, 2);
    sch5->SetDate(FormIds::Sch5::MaritalChangeDate, date);

    p->CalculatePass(false, FORM_SCH9, 0, false);
    QCOMPARE(t1->GetText(T1::DirectDeposit[2]), QStringLiteral("3"));
    QVERIFY(t1->GetDate(T1::MaritalChangeDate).isNull()); // another form was edited
    p->CalculatePass(true, FORM_SCH5, 0, false);
    QVERIFY(t1->GetDate(T1::MaritalChangeDate).isNull()); // a wizard record, not Schedule 5
    p->CalculatePass(false, FORM_SCH5, 0, false);
    QCOMPARE(t1->GetDate(T1::MaritalChangeDate), date);

    p->RemoveForm(t1dd, true, false);
    p->CalculatePass(false, 0, 0, false);
    for (int k = 0; k < 3; ++k)
        QVERIFY(t1->GetText(T1::DirectDeposit[k]).isEmpty());
}

void TestCalcDriver::pass0CounterpartFormsNeedManager()
{
    // Without a provincial manager no form has a counterpart: nothing is added.
    FamilyTaxData family;
    makeHousehold(family, false);
    addForm(family.self, FORM_SCH11);
    addForm(family.self, FORM_T778);
    QCOMPARE(family.self->SyncProvincialCounterparts(), 0);
    QCOMPARE(family.self->forms.size(), 3);
}

void TestCalcDriver::exchangeIdentity()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    a->SetText(T1::FirstName, QStringLiteral("Ann"));
    a->SetText(T1::Sin, QStringLiteral("046454286"));
    a->SetDate(T1::BirthDate, QDate(1960, 3, 1));
    b->SetText(T1::FirstName, QStringLiteral("Bob"));
    b->SetText(T1::LastName, QStringLiteral("Roy"));
    b->SetDate(T1::DateOfEntry, QDate(2025, 6, 1));
    family.ExchangeSpouseData(0);
    QCOMPARE(a->GetText(T1::SpouseFirstName), QStringLiteral("Bob"));
    QCOMPARE(a->GetText(T1::SpouseLastName), QStringLiteral("Roy"));
    QCOMPARE(a->GetDate(T1::SpouseDateOfEntry), QDate(2025, 6, 1));
    QCOMPARE(b->GetText(T1::SpouseSin), QStringLiteral("046454286"));
    QCOMPARE(b->GetDate(T1::SpouseBirthDate), QDate(1960, 3, 1));

    // Nothing crosses in a single return or after pass 5.
    FamilyTaxData single;
    makeHousehold(single, false);
    t1Of(single.self)->SetText(T1::FirstName, QStringLiteral("Ann"));
    single.ExchangeSpouseData(0);
    QVERIFY(t1Of(single.self)->GetText(T1::SpouseFirstName).isEmpty());
    b->SetText(T1::FirstName, QStringLiteral("Zed"));
    family.ExchangeSpouseData(6);
    QCOMPARE(a->GetText(T1::SpouseFirstName), QStringLiteral("Bob"));
}

void TestCalcDriver::exchangeT1032Roles_data()
{
    QTest::addColumn<bool>("bothHave");
    QTest::addColumn<int>("shownRole");
    QTest::addColumn<int>("otherRole");
    QTest::addColumn<QString>("election");
    QTest::newRow("shown pensioner") << true << 0 << 1 << "shown";
    QTest::newRow("shown transferee") << true << 1 << 0 << "other";
    QTest::newRow("other role") << true << 7 << 3 << "none";
    QTest::newRow("only the spouse has one") << false << 0 << 0 << "none";
}

void TestCalcDriver::exchangeT1032Roles()
{
    QFETCH(bool, bothHave);
    QFETCH(int, shownRole);
    QFETCH(int, otherRole);
    QFETCH(QString, election);
    namespace F = FormIds::T1032;
    const int data = 921499; // an election value shared between the forms
    FamilyTaxData family;
    makeHousehold(family, true);
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);
    FakeForm* shown = addForm(family.spouse, FORM_T1032);
    FakeForm* other = bothHave ? addForm(family.self, FORM_T1032) : nullptr;
    shown->SetInt(F::Role, shownRole);
    shown->SetInt(data, 1);
    shown->SetInt(F::ElectionChoice, 4);
    shown->SetAmount(F::ElectedAmount, 3000.0);
    if (other) {
        other->SetInt(F::Role, 3);
        other->SetInt(data, 2);
    }
    family.ExchangeSpouseData(0);
    if (!other) {
        QCOMPARE(shown->GetInt(F::Role), shownRole);
        return;
    }
    const int expectedOtherRole = shownRole == 0 ? 1 : shownRole == 1 ? 0 : otherRole;
    QCOMPARE(other->GetInt(F::Role), expectedOtherRole);
    if (election == "shown")
        QCOMPARE(other->GetInt(data), 1);
    else if (election == "other")
        QCOMPARE(shown->GetInt(data), 2);
    else
        QCOMPARE(other->GetInt(data), 2);
    QCOMPARE(other->GetInt(F::ElectionChoice), 4);
    QCOMPARE(other->GetAmount(F::ElectedAmount), 3000.0);
}

void TestCalcDriver::exchangeT2205()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    b->SetText(T1::FirstName, QStringLiteral("Bob"));
    b->SetText(T1::LastName, QStringLiteral("Roy"));
    b->SetDate(T1::BirthDate, QDate(1950, 1, 1));
    FakeForm* t2205 = addForm(family.self, FORM_T2205);
    t2205->SetAmount(FormIds::T2205::AttributedAmount, 1000.0);
    t2205->SetAmount(FormIds::T2205::IncomeAmount, 250.0);
    b->SetAmount(T1::T2205Deduction, 99.0); // reset by the exchange
    family.ExchangeSpouseData(1);
    QCOMPARE(t2205->GetText(FormIds::T2205::SpouseName), QStringLiteral("Bob Roy"));
    QCOMPARE(b->GetAmount(T1::T2205Deduction), 1000.0);
    QCOMPARE(a->GetAmount(T1::T2205Deduction), -1000.0);
    QCOMPARE(b->GetAmount(T1::T2205Income65), 250.0);
    QCOMPARE(b->GetAmount(T1::T2205IncomeUnder65), 0.0);
}

void TestCalcDriver::exchangeSchedule2Proration()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    b->SetDate(T1::DateOfEntry, QDate(2025, 7, 2)); // the spouse immigrated
    b->SetAmount(T1::DaysInYear, 365.0);
    b->SetAmount(T1::ResidentDays, 183.0);
    a->SetAmount(T1::Sch2Transferable[0], 9208.0);
    a->SetAmount(T1::Sch2Transferable[1], 2000.0);
    a->SetAmount(T1::Sch2Transferable[2], 500.0);
    FakeForm* sch2 = addForm(family.spouse, FORM_SCH2);
    FakeForm* sch11 = addForm(family.self, FORM_SCH11);
    sch11->SetAmount(FormIds::Sch11::TransferAmount, 800.0);
    family.ExchangeSpouseData(3);
    namespace F = FormIds::Sch2;
    QCOMPARE(sch2->GetAmount(F::Transfer[0]), 9208.0 * 183.0 / 365.0);
    QCOMPARE(sch2->GetAmount(F::Transfer[1]), 2000.0 * 183.0 / 365.0);
    QCOMPARE(sch2->GetAmount(F::Transfer[2]), 500.0);
    QCOMPARE(sch2->GetAmount(F::TuitionTransfer), 800.0);

    // The other way the taxpayer is not prorated.
    FakeForm* ownSch2 = addForm(family.self, FORM_SCH2);
    b->SetAmount(T1::Sch2Transferable[0], 100.0);
    family.ExchangeSpouseData(3);
    QCOMPARE(ownSch2->GetAmount(F::Transfer[0]), 100.0);
    QCOMPARE(ownSch2->GetAmount(F::TuitionTransfer), 0.0);
}

void TestCalcDriver::cppFormsByElection()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    FakeForm* rc381 = addForm(p, FORM_RC381);
    addForm(p, FORM_SCH8);
    t1Of(p)->SetInt(T1::PensionElectionKind, 0);
    QCOMPARE(p->RemoveUnneededCppForm(), 0);
    t1Of(p)->SetInt(T1::PensionElectionKind, 1);
    QCOMPARE(p->RemoveUnneededCppForm(), 1);
    QVERIFY(!p->HasForm(FORM_RC381));
    QVERIFY(p->HasForm(FORM_SCH8));
    QCOMPARE(p->EnsureCppForm(1), 0);
    QCOMPARE(p->EnsureCppForm(7), 0);
    Q_UNUSED(rc381);
}

QTEST_GUILESS_MAIN(TestCalcDriver)
#include "tst_calcdriver.moc"
