#include "CalcFieldIds.h"
#include "CalcFixture.h"
#include "CReturnSettings.h"

#include <CFieldForm.h>
#include <CMultiProvsTaxMgr.h>
#include <CString.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>
#include <TaxData_Sch9.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_T1248SchD.h>

#include <QtTest>

#include <memory>

using namespace CalcFixture;
namespace T1 = FormIds::T1;

namespace {

QString binDir()
{
    const QString env = qEnvironmentVariable("QUILLORA_BIN_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
}

// Gives the person a recording provincial manager for its province: every
// call of the manager is logged as "<province>:<operation>(...)".
void loadRecordingManager(IndividualTaxData* person, int province)
{
    person->province = province;
    CMultiProvsTaxMgr::SetLibFileNameOverride(province, binDir() + QStringLiteral("/libProvRecording.so"));
    qApp->setProperty("provrec.nextProvince", province);
    QVERIFY(person->provMgr && person->provMgr->GetProvManager(province, false));
}

QStringList takeProvincialLog()
{
    const QStringList log = qApp->property("provrec.log").toStringList();
    qApp->setProperty("provrec.log", QStringList());
    return log;
}

// The object's data as the return file holds it.
QByteArray saved(CTaxData_Form* form)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    form->Serialize(IndividualTaxData::CurrentFileVersion, CString(IndividualTaxData::RecordMarker), ar);
    return bytes;
}

std::unique_ptr<CTaxData_Form> copyOf(const CTaxData_Form* form)
{
    std::unique_ptr<CTaxData_Form> copy(form->getKind() == CTaxData_Form::KindSlip
                                            ? IndividualTaxData::CreateSlip(form->getFormType())
                                            : IndividualTaxData::CreateForm(form->getFormType()));
    copy->CopyFrom(form);
    return copy;
}

} // namespace

class TestCalcDriver : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void calcFieldsExist();
    void singleHouseholdCalculatesSelfOnly();
    void coupledOrder_data();
    void coupledOrder();
    void provincialOrder_data();
    void provincialOrder();
    void sharedSchedule9Refresh();
    void sharedSlipRefresh();
    void sinDigits_data();
    void sinDigits();
    void pass0PreparerForms();
    void efilerPasswordNeverSaved();
    void pass0DirectDepositAndMaritalDate();
    void pass0ResidenceAndT1198();
    void pass0CounterpartForms();
    void exchangeIdentity();
    void exchangeIncomes();
    void exchangeT1032Roles_data();
    void exchangeT1032Roles();
    void exchangeT2205();
    void exchangeSchedule2Proration();
    void exchangeSchedule6AndT1032Tax();
    void cppFormsByElection();
};

void TestCalcDriver::init()
{
    FakeForm::log.clear();
    FakeForm::watched.clear();
    CReturnSettings::clearValues();
    takeProvincialLog();
}

void TestCalcDriver::cleanup()
{
    for (int p = 0; p < CMultiProvsTaxMgr::SlotCount; ++p)
        CMultiProvsTaxMgr::SetLibFileNameOverride(p, QString());
}

// Every value the driver, pass 0 and the exchange read or write by id is a
// field of the form class it is addressed to, of the kind it is used as.
void TestCalcDriver::calcFieldsExist()
{
    struct Use
    {
        int type;
        int id;
        FieldKind kind;
    };
    using K = FieldKind;
    namespace F = FormIds;
    const Use uses[] = {
        {FORM_T1, T1::FirstName, K::Text}, {FORM_T1, T1::Sin, K::Text}, {FORM_T1, T1::SpouseSin, K::Text},
        {FORM_T1, T1::Email, K::Text}, {FORM_T1, T1::Phone, K::Text}, {FORM_T1, T1::RefileFlag, K::Int},
        {FORM_T1, T1::DateOfEntry, K::Date}, {FORM_T1, T1::DateOfDeparture, K::Date},
        {FORM_T1, T1::MaritalChangeDate, K::Date}, {FORM_T1, T1::FactualResident, K::Int},
        {FORM_T1, T1::Choice49000, K::Int}, {FORM_T1, T1::PreparerOverride, K::Int},
        {FORM_T1, T1::CalculationMarker, K::Int}, {FORM_T1, T1::DirectDeposit[0], K::Text},
        {FORM_T1, T1::DirectDeposit[2], K::Text}, {FORM_T1, T1::T2205Deduction, K::Amount},
        {FORM_T1, T1::T2205IncomeUnder65, K::Amount}, {FORM_T1, T1::T2205Income65, K::Amount},
        {FORM_T1, T1::PensionElectionKind, K::Int}, {FORM_T1, T1::DaysInYear, K::Amount},
        {FORM_T1, T1::ResidentDays, K::Amount}, {FORM_T1, T1::SpouseFirstName, K::Text},
        {FORM_T1, T1::SpouseLastName, K::Text}, {FORM_T1, T1::SpouseBirthDate, K::Date},
        {FORM_T1, T1::SpouseDateOfEntry, K::Date}, {FORM_T1, T1::SpouseSelfEmployed, K::Int},
        {FORM_T1, T1::SpouseUccbIncome, K::Amount}, {FORM_T1, T1::SpouseUccbRepayment, K::Amount},
        {FORM_T1, T1::SpouseRdspIncome, K::Amount}, {FORM_T1, T1::SpouseRdspRepayment, K::Amount},
        {FORM_T1, T1::SpouseNetIncome, K::Amount}, {FORM_T1, T1::SpouseTaxableIncome, K::Amount},
        {FORM_T1, T1::SpouseSplitIncome, K::Amount}, {FORM_T1, T1::SpouseSplitTax, K::Amount},
        {FORM_T1, T1::SpouseCwbAdjustment, K::Amount}, {FORM_T1, T1::SplitIncome, K::Amount},
        {FORM_T1, T1::SplitTaxOwn, K::Amount}, {FORM_T1, T1::CwbAdjustment, K::Amount},
        {FORM_T1, T1::IncomeForT778, K::Amount}, {FORM_T1, T1::OtherWorkingIncome, K::Amount},
        {FORM_T1, T1::TaxDeducted3, K::Amount}, {FORM_T1, T1::Sch2Transferable[3], K::Amount},
        {FORM_T1, T1::Sch2Transferable[5], K::Amount}, {FORM_T1, T1::MinimumTaxFlag, K::Int},
        {FORM_T1, T1::ForeignTaxAdjustment, K::Amount}, {FORM_T1, T1::T2209Total4, K::Amount},
        {FORM_T1, T1::SplitFurther, K::Amount}, {FORM_T1, T1::SplitTax, K::Amount},
        {FORM_T1, T1::TransfereeAmount, K::Amount}, {FORM_T1, T1::MinTaxValueC, K::Amount},
        {FORM_SCH5, F::Sch5::MaritalChangeDate, K::Date}, {FORM_SCH5, F::Sch5::SpouseClaim, K::Flag},
        {FORM_T183, F::T183::Refiling, K::Int}, {FORM_T183, F::T183::TaxpayerEmail, K::Text},
        {FORM_T183, F::T183::BusinessName, K::Text}, {FORM_T183, F::T183::EfilerNumber, K::Text},
        {FORM_T183, F::T183::RepresentativeId, K::Text}, {FORM_T183, F::T183::EfilerPassword, K::Text},
        {FORM_T183, F::T183::SoftwareCode, K::Text}, {FORM_T185, F::T185::BusinessName, K::Text},
        {FORM_T185, F::T185::EfilerNumber, K::Text}, {FORM_T185, F::T185::EfilerPassword, K::Text},
        {FORM_T185, F::T185::SoftwareCode, K::Text}, {FORM_T1013, F::T1013::SoftwareCode, K::Text},
        {FORM_T1013, F::T1013::FirstName, K::Text}, {FORM_T1013, F::T1013::LastName, K::Text},
        {FORM_T1013, F::T1013::Sin, K::Text}, {FORM_T1013, F::T1013::Phone, K::Text},
        {FORM_T1198, F::T1198::TaxpayerName, K::Text}, {FORM_T1198, F::T1198::Sin, K::Text},
        {FORM_CPT20, F::CPT20::ElectedAmount, K::Amount}, {FORM_T1206, F::T1206::Amount, K::Amount},
        {FORM_T778, F::T778::EarnedIncomeAdjustment, K::Amount}, {FORM_T778, F::T778::HigherIncomeChoice, K::Flag},
        {FORM_T778, F::T778::SpouseIncome, K::Amount}, {FORM_WS_D1, F::WSD1::MinTaxAmount, K::Amount},
        {FORM_SCH11, F::Sch11::TransferAmount, K::Amount}, {FORM_T2205, F::T2205::SpouseName, K::Text},
        {FORM_T2205, F::T2205::AttributedAmount, K::Amount}, {FORM_T2205, F::T2205::IncomeAmount, K::Amount},
        {FORM_T1DD, F::T1DD::Number[0], K::Text}, {FORM_T1DD, F::T1DD::Number[2], K::Text},
        {FORM_SCH2, F::Sch2::Transfer[0], K::Amount}, {FORM_SCH2, F::Sch2::Transfer[5], K::Amount},
        {FORM_SCH2, F::Sch2::TuitionTransfer, K::Amount},
    };
    QStringList wrong;
    for (const Use& u : uses) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::CreateForm(u.type));
        auto* f = dynamic_cast<CFieldForm*>(form.get());
        QVERIFY(f);
        const FieldKind kind = f->values().kindOf(u.id);
        // Integers are read and written through GetInt / SetInt, which take flags too.
        if (kind != u.kind && !(u.kind == K::Int && kind == K::Flag))
            wrong << QStringLiteral("form %1 field %2 (kind %3)").arg(u.type).arg(u.id).arg(int(kind));
    }
    // The groups of fields read or written together.
    const std::pair<int, std::vector<int>> groups[] = {
        {FORM_SCH6, {F::Sch6::SpouseAmount1, F::Sch6::SpouseAmount2, F::Sch6::SpouseAmount3, F::Sch6::SpouseFurther,
                     F::Sch6::OwnAmount1, F::Sch6::OwnAmount2, F::Sch6::OwnAmount3, F::Sch6::OwnFurther,
                     F::Sch6::SpouseAnswer, F::Sch6::OwnAnswer, F::Sch6::SpouseWorkingIncome,
                     F::Sch6::SpouseFurtherIncome, F::Sch6::SpouseSelfEmployment}},
        {FORM_T2209, {F::T2209::Adjustment15, F::T2209::OwnIncomeFlag, F::T2209::NetIncome, F::T2209::BasicTax,
                      F::T2209::Income, F::T2209::TaxAfterCredits, F::T2209::Tax, F::T2209::Value1,
                      F::T2209::Value2, F::T2209::Value3, F::T2209::Value4, F::T2209::Credit,
                      F::T2209::MinTaxValue1, F::T2209::MinTaxValue2, F::T2209::MinTaxNetIncomeColumn,
                      F::T2209::MinTaxNetIncome}},
        {FORM_T691, {F::T691::ForeignTax1, F::T691::ForeignTax2, F::T691::ForeignCredit, F::T691::MinimumTax,
                     F::T691::AdjustedNetIncome, F::T691::FirstAmount, F::T691::FirstTrigger,
                     F::T691::SecondAmount, F::T691::SecondTrigger}},
        {FORM_T1032, {F::T1032::Role, F::T1032::ElectionChoice, F::T1032::ElectedAmount,
                      F::T1032::PensionerFirstName, F::T1032::PensionerLastName, F::T1032::PensionerSin,
                      F::T1032::PensionerAge, F::T1032::PensionerAddress, F::T1032::PensionerFurther,
                      F::T1032::TransfereeFirstName, F::T1032::TransfereeLastName, F::T1032::TransfereeSin,
                      F::T1032::TransfereeAge, F::T1032::TransfereeAddress, F::T1032::TransfereeFurther,
                      F::T1032::PensionerPensionInput, F::T1032::PensionerPensionInput2,
                      F::T1032::TransfereePensionInput, F::T1032::SplitAmount, F::T1032::PensionerPension,
                      F::T1032::TransfereePension, F::T1032::TaxTransfer, F::T1032::PensionerTax,
                      F::T1032::TransfereeTax}},
    };
    for (const auto& g : groups) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::CreateForm(g.first));
        for (int id : g.second)
            if (!form->HasField(id))
                wrong << QStringLiteral("form %1 field %2").arg(g.first).arg(id);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestCalcDriver::singleHouseholdCalculatesSelfOnly()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    t1Of(family.self)->SetText(T1::Sin, QStringLiteral("046 454 286"));
    // The spouse record of a single return holds a stray schedule and slip.
    CTaxData_Form* spouseSch9 = addForm(family.spouse, FORM_SCH9);
    spouseSch9->SetAmount(TaxData_Sch9::CURRENT_DONATIONS, 12.5);
    CTaxData_Form* spouseSlip = addSlip(family.spouse, SLIP_T5);
    spouseSlip->SetAmount(13, 80.0);
    const auto sch9Before = copyOf(spouseSch9);
    const auto slipBefore = copyOf(spouseSlip);
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);

    QCOMPARE(family.CalculateReturns(), 0);
    QCOMPARE(t1Of(family.self)->GetText(T1::Sin), QStringLiteral("046454286"));
    QCOMPARE(t1Of(family.self)->GetInt(T1::CalculationMarker), 1);
    QVERIFY(!spouseSch9->IsDifferent(sch9Before.get()));
    QVERIFY(!spouseSlip->IsDifferent(slipBefore.get()));
    QCOMPARE(spouseSlip->GetAmount(13 + 2000), 0.0); // its own amounts were never calculated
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

void TestCalcDriver::provincialOrder_data()
{
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("sweep");
    // Self's manager is Manitoba's (3), the spouse's Ontario's (9). Pass 0
    // prepares the managers; the exchange runs step 2 on the other person's
    // manager, steps 4 and 5 on the other's and then the current person's;
    // the return information is finished for the current person first.
    QTest::newRow("self shown") << true << int(FamilyTaxData::SelfIndex)
                                << QStringList{"3:PrepareCalc", "9:PrepareCalc", "9:Exchange2(3)", "9:Exchange4(3)",
                                               "3:Exchange4(9)", "9:Exchange5(3)", "3:Exchange5(9)",
                                               "3:FinishReturnInfo", "9:FinishReturnInfo"};
    QTest::newRow("spouse shown") << true << int(FamilyTaxData::SpouseIndex)
                                  << QStringList{"9:PrepareCalc", "3:PrepareCalc", "3:Exchange2(9)", "3:Exchange4(9)",
                                                 "9:Exchange4(3)", "3:Exchange5(9)", "9:Exchange5(3)",
                                                 "9:FinishReturnInfo", "3:FinishReturnInfo"};
    QTest::newRow("single, spouse shown") << false << int(FamilyTaxData::SpouseIndex)
                                          << QStringList{"3:PrepareCalc", "3:FinishReturnInfo"};
}

void TestCalcDriver::provincialOrder()
{
    QFETCH(bool, coupled);
    QFETCH(int, shown);
    QFETCH(QStringList, sweep);
    FamilyTaxData family;
    makeHousehold(family, coupled);
    for (IndividualTaxData* p : {family.self, family.spouse})
        addForm(p, FORM_T1KS); // the return information that the provincial managers finish
    loadRecordingManager(family.self, 3);
    loadRecordingManager(family.spouse, 9);
    family.SetCurrentPerson(shown);
    takeProvincialLog();
    family.CalculateReturns();

    QStringList calls;
    for (const QString& line : takeProvincialLog()) {
        const QString op = line.section(QLatin1Char('('), 0, 0);
        if (op.endsWith(QLatin1String(":PrepareCalc")) || op.endsWith(QLatin1String(":FinishReturnInfo")))
            calls << op;
        else if (op.contains(QLatin1String(":Exchange")))
            calls << line;
    }
    QCOMPARE(calls, sweep + sweep);
}

void TestCalcDriver::sharedSchedule9Refresh()
{
    using S = TaxData_Sch9;
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* mine = addForm(family.self, FORM_SCH9, 150, 250);
    CTaxData_Form* theirs = addForm(family.spouse, FORM_SCH9, 250, 150);
    mine->SetText(S::FULL_NAME, QStringLiteral("Ann"));
    theirs->SetText(S::FULL_NAME, QStringLiteral("Bob"));
    mine->SetAmount(S::CURRENT_DONATIONS, 480.0);
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    QCOMPARE(theirs->GetAmount(S::CURRENT_DONATIONS), 480.0);
    QCOMPARE(theirs->GetText(S::FULL_NAME), QStringLiteral("Bob")); // each person's own name stays

    // The counterpart is deleted; another Schedule 9 of the spouse is not it.
    family.spouse->RemoveForm(theirs, true, false);
    CTaxData_Form* unrelated = addForm(family.spouse, FORM_SCH9, 300, 0);
    unrelated->SetAmount(S::CURRENT_DONATIONS, 7.0);
    mine->SetAmount(S::CURRENT_DONATIONS, 900.0);
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    QCOMPARE(family.self->GetFormShareLink(mine), 0);
    QCOMPARE(unrelated->GetAmount(S::CURRENT_DONATIONS), 7.0);
    QCOMPARE(family.spouse->CountFormsOfType(FORM_SCH9), 1);

    // Without a link nothing is copied.
    mine->SetAmount(S::CURRENT_DONATIONS, 1.0);
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    QCOMPARE(unrelated->GetAmount(S::CURRENT_DONATIONS), 7.0);
}

void TestCalcDriver::sharedSlipRefresh()
{
    using S = TaxData_Slip_T5;
    FamilyTaxData family;
    makeHousehold(family, true);
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);
    CTaxData_Form* mine = addSlip(family.spouse, SLIP_T5, 400, 410);
    CTaxData_Form* theirs = addSlip(family.self, SLIP_T5, 410, 400);
    mine->SetAmount(S::SHARE_PERCENT, 60.0);
    theirs->SetAmount(S::SHARE_PERCENT, 40.0);
    mine->SetAmount(S::BOX_13, 55.0);
    family.CalculateReturns(CTaxData_Form::KindSlip, mine);
    QCOMPARE(theirs->GetAmount(S::BOX_13), 55.0);
    QCOMPARE(theirs->GetAmount(S::SHARE_PERCENT), 40.0);
    QCOMPARE(theirs->GetAmount(S::CALC_BOX_13), 22.0);
    QCOMPARE(mine->GetAmount(S::CALC_BOX_13), 33.0);

    // A single return never refreshes a counterpart.
    FamilyTaxData single;
    makeHousehold(single, false);
    CTaxData_Form* a = addSlip(single.self, SLIP_T5, 400, 410);
    CTaxData_Form* b = addSlip(single.spouse, SLIP_T5, 410, 400);
    a->SetAmount(S::BOX_13, 9.0);
    single.CalculateReturns(CTaxData_Form::KindSlip, a);
    QCOMPARE(b->GetAmount(S::BOX_13), 0.0);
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
    family.self->CalculatePass(false, 0, 9, false); // a pass number above 6 runs the common steps only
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
    t1->SetText(T1::Sin, QStringLiteral("046454286"));
    t1->SetText(T1::Phone, QStringLiteral("6135550100"));
    t1->SetInt(T1::Choice49000, 5);
    t1->SetAmount(T1::T2205Deduction, 10.0);
    t1->SetAmount(T1::T2205Income65, 10.0);
    CTaxData_Form* t183 = addForm(p, FORM_T183);
    t183->SetText(FormIds::T183::EfilerNumber, QStringLiteral("K1234"));
    t183->SetText(FormIds::T183::RepresentativeId, QStringLiteral("  "));
    CTaxData_Form* t185 = addForm(p, FORM_T185);
    t185->SetText(FormIds::T185::EfilerNumber, QStringLiteral("K1234"));
    CTaxData_Form* t1013 = addForm(p, FORM_T1013);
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
    QCOMPARE(t185->GetText(FormIds::T185::BusinessName), QStringLiteral("Roy Tax"));
    QCOMPARE(t185->GetText(FormIds::T185::EfilerNumber), QString()); // the T185 takes it unconditionally
    QCOMPARE(t185->GetText(FormIds::T185::EfilerPassword), QStringLiteral("pw"));
    QCOMPARE(t185->GetText(FormIds::T185::SoftwareCode), QStringLiteral("0425"));
    QCOMPARE(t1013->GetText(FormIds::T1013::SoftwareCode), QStringLiteral("0425H"));
    QCOMPARE(t1013->GetText(FormIds::T1013::FirstName), QStringLiteral("Ann"));
    QCOMPARE(t1013->GetText(FormIds::T1013::LastName), QStringLiteral("Roy"));
    QCOMPARE(t1013->GetText(FormIds::T1013::Sin), QStringLiteral("046454286"));
    QCOMPARE(t1013->GetText(FormIds::T1013::Phone), QStringLiteral("6135550100"));
    QCOMPARE(t1->GetInt(T1::Choice49000), 0);
    QCOMPARE(t1->GetAmount(T1::T2205Deduction), 0.0);
    QCOMPARE(t1->GetAmount(T1::T2205Income65), 0.0);
    QCOMPARE(t1->GetText(TaxData_T1New::PREP_NAME), QStringLiteral("Roy Tax")); // no override: from the settings

    // A representative id already on the T183 stays; an EFILER number setting replaces the form's.
    t183->SetText(FormIds::T183::RepresentativeId, QStringLiteral("OWN"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNum"), QStringLiteral("K9999"));
    t1->SetInt(T1::Choice49000, 1);
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t183->GetText(FormIds::T183::RepresentativeId), QStringLiteral("OWN"));
    QCOMPARE(t183->GetText(FormIds::T183::EfilerNumber), QStringLiteral("K9999"));
    QCOMPARE(t185->GetText(FormIds::T185::EfilerNumber), QStringLiteral("K9999"));
    QCOMPARE(t1->GetInt(T1::Choice49000), 1);

    // Preparer details entered on the T1 by hand stay.
    t1->SetInt(T1::PreparerOverride, 1);
    t1->SetText(TaxData_T1New::PREP_NAME, QStringLiteral("Own"));
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t1->GetText(TaxData_T1New::PREP_NAME), QStringLiteral("Own"));
}

// The EFILER password that pass 0 puts into the T183 and the T185 stays in
// memory: it is neither written with the forms nor part of their comparison.
void TestCalcDriver::efilerPasswordNeverSaved()
{
    const QString password = QStringLiteral("Secret-Pa55");
    CReturnSettings::setValue(QStringLiteral("BusinessEFilePassword"), password);
    FamilyTaxData family;
    makeHousehold(family, false);
    for (int type : {FORM_T183, FORM_T185})
        addForm(family.self, type);
    family.CalculateReturns();
    for (auto [type, id] : {std::pair<int, int>{FORM_T183, FormIds::T183::EfilerPassword},
                            std::pair<int, int>{FORM_T185, FormIds::T185::EfilerPassword}}) {
        CTaxData_Form* form = family.self->FindForm(type);
        QCOMPARE(form->GetText(id), password);
        const QByteArray bytes = saved(form);
        QVERIFY(!bytes.contains(password.toUtf8()));
        QVERIFY(!bytes.contains(password.toUtf8().toHex()));
        std::unique_ptr<CTaxData_Form> back(IndividualTaxData::CreateForm(type));
        QBuffer buf(const_cast<QByteArray*>(&bytes));
        buf.open(QIODevice::ReadOnly);
        MyDataStream ar(&buf, MyDataStream::Loading);
        QVERIFY(back->Serialize(IndividualTaxData::CurrentFileVersion, CString(), ar));
        QVERIFY(back->GetText(id).isEmpty());
        QVERIFY(!back->IsDifferent(form)); // a password alone is no unsaved change
    }
}

void TestCalcDriver::pass0DirectDepositAndMaritalDate()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    CTaxData_Form* t1dd = addForm(p, FORM_T1DD);
    for (int k = 0; k < 3; ++k)
        t1dd->SetText(FormIds::T1DD::Number[k], QString::number(k + 1));
    CTaxData_Form* sch5 = addForm(p, FORM_SCH5);
    const QDate date(2025, 4, 2);
    sch5->SetDate(FormIds::Sch5::MaritalChangeDate, date);

    p->CalculatePass(false, FORM_SCH9, 0, false);
    QCOMPARE(t1->GetText(T1::DirectDeposit[0]), QStringLiteral("1"));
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

void TestCalcDriver::pass0ResidenceAndT1198()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    t1->SetText(T1::FirstName, QStringLiteral("Ann"));
    t1->SetText(T1::LastName, QStringLiteral("Roy"));
    t1->SetText(T1::Sin, QStringLiteral("046-454-286"));
    t1->SetInt(T1::FactualResident, 1);
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t1->GetInt(T1::FactualResident), 0); // no Schedule D: not a factual resident

    CTaxData_Form* schD = addForm(p, FORM_T1248_SCHD);
    schD->SetInt(TaxData_T1248SchD::RESIDENCY_TYPE, 0);
    CTaxData_Form* t1198 = addForm(p, FORM_T1198);
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t1->GetInt(T1::FactualResident), 1);
    QCOMPARE(t1198->GetText(FormIds::T1198::TaxpayerName), QStringLiteral("Ann Roy"));
    QCOMPARE(t1198->GetText(FormIds::T1198::Sin), QStringLiteral("046454286"));
    schD->SetInt(TaxData_T1248SchD::RESIDENCY_TYPE, 2); // non-resident
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t1->GetInt(T1::FactualResident), 0);
}

void TestCalcDriver::pass0CounterpartForms()
{
    // Ontario's library pairs Schedule 2 and Schedule 11 with its own forms.
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    QVERIFY(p->LoadMainProvince());
    const int onS11 = p->GetProvCounterpartFormType(FORM_SCH11);
    const int onS2 = p->GetProvCounterpartFormType(FORM_SCH2);
    QVERIFY(onS11 > 0 && onS2 > 0);

    addForm(p, FORM_SCH11);
    QCOMPARE(p->CalculatePass(false, 0, 0, false), 1);
    QVERIFY(p->HasForm(onS11));
    QCOMPARE(p->CalculatePass(false, 0, 0, false), 0); // both present: nothing more

    // The provincial form alone brings back the federal one.
    p->GetFormEntry(onS2, 0, true);
    QVERIFY(p->HasForm(onS2));
    QCOMPARE(p->CalculatePass(false, 0, 0, false), 1);
    QVERIFY(p->HasForm(FORM_SCH2));

    // Without a provincial manager no form has a counterpart: nothing is added.
    FamilyTaxData bare;
    makeHousehold(bare, false);
    addForm(bare.self, FORM_SCH11);
    addForm(bare.self, FORM_T778);
    QCOMPARE(bare.self->SyncProvincialCounterparts(), 0);
    QCOMPARE(bare.self->forms.size(), 3);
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

void TestCalcDriver::exchangeIncomes()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    a->SetAmount(T1::UccbIncome, 11.0);
    b->SetAmount(T1::RdspRepayment, 22.0);
    addForm(family.spouse, FORM_T2125);
    family.ExchangeSpouseData(1);
    QCOMPARE(b->GetAmount(T1::SpouseUccbIncome), 11.0);
    QCOMPARE(a->GetAmount(T1::SpouseRdspRepayment), 22.0);
    QCOMPARE(a->GetInt(T1::SpouseSelfEmployed), 1);
    QCOMPARE(b->GetInt(T1::SpouseSelfEmployed), 0);

    a->SetAmount(T1::NetIncome, 50000.0);
    b->SetAmount(T1::TaxableIncome, 30000.0);
    a->SetAmount(T1::IncomeForT778, 48000.0);
    CTaxData_Form* t778a = addForm(family.self, FORM_T778);
    CTaxData_Form* t778b = addForm(family.spouse, FORM_T778);
    t778a->SetInt(FormIds::T778::HigherIncomeChoice, 1);
    family.ExchangeSpouseData(2);
    QCOMPARE(b->GetAmount(T1::SpouseNetIncome), 50000.0);
    QCOMPARE(a->GetAmount(T1::SpouseTaxableIncome), 30000.0);
    QCOMPARE(t778b->GetAmount(FormIds::T778::SpouseIncome), 48000.0);
    QCOMPARE(t778a->GetAmount(FormIds::T778::SpouseIncome), 0.0);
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
    const int data = F::PensionerPensionInput; // part of the election data both forms share
    FamilyTaxData family;
    makeHousehold(family, true);
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);
    CTaxData_Form* shown = addForm(family.spouse, FORM_T1032);
    CTaxData_Form* other = bothHave ? addForm(family.self, FORM_T1032) : nullptr;
    shown->SetInt(F::Role, shownRole);
    shown->SetAmount(data, 1.0);
    shown->SetInt(F::ElectionChoice, 1);
    shown->SetAmount(F::ElectedAmount, 3000.0);
    if (other) {
        other->SetInt(F::Role, 3);
        other->SetAmount(data, 2.0);
    }
    family.ExchangeSpouseData(0);
    if (!other) {
        QCOMPARE(shown->GetInt(F::Role), shownRole);
        return;
    }
    const int expectedOtherRole = shownRole == 0 ? 1 : shownRole == 1 ? 0 : otherRole;
    QCOMPARE(other->GetInt(F::Role), expectedOtherRole);
    QCOMPARE(shown->GetInt(F::Role), shownRole);
    if (election == "shown")
        QCOMPARE(other->GetAmount(data), 1.0);
    else if (election == "other")
        QCOMPARE(shown->GetAmount(data), 2.0);
    else
        QCOMPARE(other->GetAmount(data), 2.0);
    QCOMPARE(other->GetInt(F::ElectionChoice), 1);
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
    CTaxData_Form* t2205 = addForm(family.self, FORM_T2205);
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
    CTaxData_Form* sch2 = addForm(family.spouse, FORM_SCH2);
    CTaxData_Form* sch11 = addForm(family.self, FORM_SCH11);
    sch11->SetAmount(FormIds::Sch11::TransferAmount, 800.0);
    family.ExchangeSpouseData(3);
    namespace F = FormIds::Sch2;
    QCOMPARE(sch2->GetAmount(F::Transfer[0]), 9208.0 * 183.0 / 365.0);
    QCOMPARE(sch2->GetAmount(F::Transfer[1]), 2000.0 * 183.0 / 365.0);
    QCOMPARE(sch2->GetAmount(F::Transfer[2]), 500.0);
    QCOMPARE(sch2->GetAmount(F::TuitionTransfer), 800.0);

    // The other way the taxpayer is not prorated.
    CTaxData_Form* ownSch2 = addForm(family.self, FORM_SCH2);
    b->SetAmount(T1::Sch2Transferable[0], 100.0);
    family.ExchangeSpouseData(3);
    QCOMPARE(ownSch2->GetAmount(F::Transfer[0]), 100.0);
    QCOMPARE(ownSch2->GetAmount(F::TuitionTransfer), 0.0);
}

void TestCalcDriver::exchangeSchedule6AndT1032Tax()
{
    namespace S = FormIds::Sch6;
    namespace F = FormIds::T1032;
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    b->SetAmount(T1::EmploymentIncome, 9000.0);
    b->SetAmount(T1::OtherEmploymentIncome, 500.0);
    b->SetAmount(T1::TaxDeducted1, 100.0);
    b->SetAmount(T1::TaxDeducted3, 20.0);
    CTaxData_Form* sch6a = addForm(family.self, FORM_SCH6);
    sch6a->SetAmount(S::OwnAmount1, 77.0);
    family.ExchangeSpouseData(4);
    QCOMPARE(sch6a->GetInt(S::SpouseAnswer), 1); // only one Schedule 6
    QCOMPARE(sch6a->GetAmount(S::SpouseWorkingIncome), 9500.0);

    CTaxData_Form* sch6b = addForm(family.spouse, FORM_SCH6);
    sch6b->SetInt(S::OwnAnswer, 2);
    sch6b->SetAmount(S::OwnFurther, 5.0);
    CTaxData_Form* t1032a = addForm(family.self, FORM_T1032);
    CTaxData_Form* t1032b = addForm(family.spouse, FORM_T1032);
    t1032a->SetInt(F::Role, 0);
    t1032b->SetInt(F::Role, 1);
    a->SetAmount(T1::TaxDeducted2, 40.0);
    family.ExchangeSpouseData(4);
    QCOMPARE(sch6a->GetInt(S::SpouseAnswer), 2);
    QCOMPARE(sch6b->GetAmount(S::SpouseAmount1), 77.0);
    QCOMPARE(sch6a->GetAmount(S::SpouseFurther), 5.0);
    QCOMPARE(t1032a->GetAmount(F::TransfereeTax), 120.0);
    QCOMPARE(t1032b->GetAmount(F::PensionerTax), 40.0);
}

void TestCalcDriver::cppFormsByElection()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    addForm(p, FORM_RC381);
    addForm(p, FORM_SCH8);
    t1Of(p)->SetInt(T1::PensionElectionKind, 0);
    QCOMPARE(p->RemoveUnneededCppForm(), 0);
    t1Of(p)->SetInt(T1::PensionElectionKind, 1);
    QCOMPARE(p->RemoveUnneededCppForm(), 1);
    QVERIFY(!p->HasForm(FORM_RC381));
    QVERIFY(p->HasForm(FORM_SCH8));
    QCOMPARE(p->EnsureCppForm(1), 0);
    QCOMPARE(p->EnsureCppForm(7), 0);
    QCOMPARE(p->EnsureCppForm(2), 1);
    QVERIFY(p->HasForm(FORM_RC381));
}

QTEST_GUILESS_MAIN(TestCalcDriver)
#include "tst_calcdriver.moc"
