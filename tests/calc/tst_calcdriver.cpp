/*
 * Qt tests for the household calculation driver: FamilyTaxData::CalculateReturns, pass 0 of
 * IndividualTaxData::CalculatePass, ExchangeSpouseData at each pass number, the refresh of shared
 * forms and slips, and the CPP form helpers. Each test builds a household with the fixture, sets
 * field values, runs one driver entry point and compares the fields it wrote. The order of calls
 * is observed in two ways. FakeForm::log records writes to the ids placed in FakeForm::watched. A
 * recording provincial library, loaded through CMultiProvsTaxMgr's per-province file-name
 * override, appends "<province>:<operation>" lines to the application property "provrec.log". init
 * and cleanup reset this shared state around every test.
 */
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
#include <CTaxData_T2205.h>
#include <TaxData_CPT20_New.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch5.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1198.h>
#include <TaxData_T1206New.h>
#include <TaxData_T183New.h>
#include <TaxData_T185.h>
#include <TaxData_T1New.h>
#include <TaxData_T2209_2036.h>
#include <TaxData_T691New.h>
#include <TaxData_T778New.h>
#include <TaxData_WS_D1.h>
#include <CTaxData_T1DD.h>

using namespace CalcFixture;

namespace {

// Uses the directory named by QUILLORA_BIN_DIR when that variable is set and non-empty, and
// otherwise the directory of the test executable; the recording provincial library is looked up
// there.
QString binDir()
{
    const QString env = qEnvironmentVariable("QUILLORA_BIN_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
}

// Gives the person a recording provincial manager for its province: every
// call of the manager is logged as "<province>:<operation>(...)".
void loadRecordingManager(IndividualTaxData* person, int province)
{
    // The province, the library override for that province's slot and the "provrec.nextProvince"
    // property are all set before GetProvManager(province, false) is asked for the manager. The
    // check then requires that the manager exists for that province.
    person->province = province;
    CMultiProvsTaxMgr::SetLibFileNameOverride(province, binDir() + QStringLiteral("/libProvRecording.so"));
    qApp->setProperty("provrec.nextProvince", province);
    QVERIFY(person->provMgr && person->provMgr->GetProvManager(province, false));
}

// Reads the recorded calls and empties the list, so each call returns only the lines logged since
// the previous one. Tests call it to drop lines left by loading before they run the calculation.
QStringList takeProvincialLog()
{
    const QStringList log = qApp->property("provrec.log").toStringList();
    qApp->setProperty("provrec.log", QStringList());
    return log;
}

// The object's data as the return file holds it.
QByteArray saved(CTaxData_Form* form)
{
    // Writes the form into an in-memory buffer with the current file version and the record
    // marker, as a return file would. The returned bytes are searched for values that must not be
    // stored.
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    form->Serialize(IndividualTaxData::CurrentFileVersion, CString(IndividualTaxData::RecordMarker), ar);
    return bytes;
}

std::unique_ptr<CTaxData_Form> copyOf(const CTaxData_Form* form)
{
    // Picks the slip or the form factory from the form's kind so that the copy has the same
    // concrete type, then copies the data into it. The caller owns the copy and uses it as a
    // snapshot for IsDifferent.
    std::unique_ptr<CTaxData_Form> copy(form->getKind() == CTaxData_Form::KindSlip
                                            ? IndividualTaxData::CreateSlip(form->getFormType())
                                            : IndividualTaxData::CreateForm(form->getFormType()));
    copy->CopyFrom(form);
    return copy;
}

} // namespace

// Each private slot is one test. QtTest runs init before every slot and cleanup after it, and for
// a slot with a matching _data function it runs the slot once per data row.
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
    // Clears the write log, the watched ids, the return settings and the provincial log, so
    // nothing recorded or set by an earlier test is seen by the next one.
    FakeForm::log.clear();
    FakeForm::watched.clear();
    CReturnSettings::clearValues();
    takeProvincialLog();
}

void TestCalcDriver::cleanup()
{
    // Resets the override of every provincial slot, from 0 to SlotCount - 1, to an empty name, so
    // a recording library loaded by one test is not used by the following tests.
    for (int p = 0; p < CMultiProvsTaxMgr::SlotCount; ++p)
        CMultiProvsTaxMgr::SetLibFileNameOverride(p, QString());
}

// Every value the driver, pass 0 and the exchange read or write by id is a
// field of the form class it is addressed to, of the kind it is used as.
void TestCalcDriver::calcFieldsExist()
{
    // One expected field: the form type it lives on, the field id and the kind the driver uses it
    // as.
    struct Use
    {
        int type;
        int id;
        FieldKind kind;
    };
    using K = FieldKind;
    // Each entry pairs a form type with a field id and the kind the calculation code reads or
    // writes it as. A field of the wrong kind is listed in the failure message.
    const Use uses[] = {
        {FORM_T1, TaxData_T1New::FIRST_NAME, K::Text}, {FORM_T1, TaxData_T1New::SIN, K::Text}, {FORM_T1, TaxData_T1New::SPOUSE_SIN, K::Text},
        {FORM_T1, TaxData_T1New::EMAIL, K::Text}, {FORM_T1, TaxData_T1New::PHONE, K::Text}, {FORM_T1, TaxData_T1New::REFILE, K::Int},
        {FORM_T1, TaxData_T1New::ENTRY_DATE, K::Date}, {FORM_T1, TaxData_T1New::DEPARTURE_DATE, K::Date},
        {FORM_T1, TaxData_T1New::MARITAL_CHANGE_DATE, K::Date}, {FORM_T1, TaxData_T1New::FACTUAL_RESIDENT, K::Int},
        {FORM_T1, TaxData_T1New::L_49000, K::Int}, {FORM_T1, TaxData_T1New::PREP_OVERRIDE, K::Int},
        {FORM_T1, TaxData_T1New::CALC_MARKER, K::Int}, {FORM_T1, TaxData_T1New::DEPOSIT_BRANCH, K::Text},
        {FORM_T1, TaxData_T1New::DEPOSIT_ACCOUNT, K::Text}, {FORM_T1, TaxData_T1New::T2205_DEDUCTION, K::Amount},
        {FORM_T1, TaxData_T1New::T2205_INCOME_UNDER_65, K::Amount}, {FORM_T1, TaxData_T1New::T2205_INCOME_65, K::Amount},
        {FORM_T1, TaxData_T1New::PENSION_ELECTION_KIND, K::Int}, {FORM_T1, TaxData_T1New::DAYS_IN_YEAR, K::Amount},
        {FORM_T1, TaxData_T1New::RESIDENT_DAYS, K::Amount}, {FORM_T1, TaxData_T1New::SPOUSE_FIRST_NAME, K::Text},
        {FORM_T1, TaxData_T1New::SPOUSE_LAST_NAME, K::Text}, {FORM_T1, TaxData_T1New::SPOUSE_BIRTH_DATE, K::Date},
        {FORM_T1, TaxData_T1New::SPOUSE_ENTRY_DATE, K::Date}, {FORM_T1, TaxData_T1New::SPOUSE_SELF_EMPLOYED, K::Int},
        {FORM_T1, TaxData_T1New::SPOUSE_UCCB, K::Amount}, {FORM_T1, TaxData_T1New::SPOUSE_UCCB_REPAY, K::Amount},
        {FORM_T1, TaxData_T1New::SPOUSE_RDSP, K::Amount}, {FORM_T1, TaxData_T1New::SPOUSE_RDSP_REPAY, K::Amount},
        {FORM_T1, TaxData_T1New::SPOUSE_NET_INCOME, K::Amount}, {FORM_T1, TaxData_T1New::SPOUSE_TAXABLE_INCOME, K::Amount},
        {FORM_T1, TaxData_T1New::SPOUSE_TOSI, K::Amount}, {FORM_T1, TaxData_T1New::SPOUSE_SPLIT_TAX, K::Amount},
        {FORM_T1, TaxData_T1New::SPOUSE_CWB_ADJUSTMENT, K::Amount}, {FORM_T1, TaxData_T1New::SPLIT_INCOME, K::Amount},
        {FORM_T1, TaxData_T1New::L_40424, K::Amount}, {FORM_T1, TaxData_T1New::CWB_ADJUSTMENT, K::Amount},
        {FORM_T1, TaxData_T1New::INCOME_FOR_T778, K::Amount}, {FORM_T1, TaxData_T1New::EXEMPT_WORKING_INCOME, K::Amount},
        {FORM_T1, TaxData_T1New::PENSION_TAX_DEDUCTED, K::Amount}, {FORM_T1, TaxData_T1New::L_30500, K::Amount},
        {FORM_T1, TaxData_T1New::L_31900, K::Amount}, {FORM_T1, TaxData_T1New::MIN_TAX_FLAG, K::Int},
        {FORM_T1, TaxData_T1New::FOREIGN_TAX_ADJUSTMENT, K::Amount}, {FORM_T1, TaxData_T1New::T2209_TOTAL_4, K::Amount},
        {FORM_T1, TaxData_T1New::FURTHER_PENSION_DEDUCTION, K::Amount}, {FORM_T1, TaxData_T1New::SPLIT_TAX, K::Amount},
        {FORM_T1, TaxData_T1New::T1032_F5344, K::Amount}, {FORM_T1, TaxData_T1New::INCLUSION_RATE, K::Amount},
        {FORM_SCH5, TaxData_Sch5::MARITAL_CHANGE_DATE, K::Date}, {FORM_SCH5, TaxData_Sch5::SPOUSE_CLAIM, K::Flag},
        {FORM_T183, TaxData_T183New::REFILING, K::Int}, {FORM_T183, TaxData_T183New::TAXPAYER_EMAIL, K::Text},
        {FORM_T183, TaxData_T183New::BUSINESS_NAME, K::Text}, {FORM_T183, TaxData_T183New::EFILE_NUM, K::Text},
        {FORM_T183, TaxData_T183New::REP_ID, K::Text}, {FORM_T183, TaxData_T183New::EFILER_PASSWORD, K::Text},
        {FORM_T183, TaxData_T183New::SOFTWARE_CODE, K::Text}, {FORM_T185, TaxData_T185::BUSINESS_NAME, K::Text},
        {FORM_T185, TaxData_T185::EFILE_NUM, K::Text}, {FORM_T185, TaxData_T185::EFILER_PASSWORD, K::Text},
        {FORM_T185, TaxData_T185::SOFTWARE_CODE, K::Text}, {FORM_T1013, TaxData_T1013New::SOFTWARE_CODE, K::Text},
        {FORM_T1013, TaxData_T1013New::FIRST_NAME, K::Text}, {FORM_T1013, TaxData_T1013New::LAST_NAME, K::Text},
        {FORM_T1013, TaxData_T1013New::SIN, K::Text}, {FORM_T1013, TaxData_T1013New::PHONE, K::Text},
        {FORM_T1198, TaxData_T1198::FULL_NAME, K::Text}, {FORM_T1198, TaxData_T1198::SIN, K::Text},
        {FORM_CPT20, TaxData_CPT20_New::ELECTED_AMOUNT, K::Amount}, {FORM_T1206, TaxData_T1206New::SPLIT_INCOME, K::Amount},
        {FORM_T778, TaxData_T778New::EARNED_INCOME_ADJUSTMENT, K::Amount}, {FORM_T778, TaxData_T778New::HIGHER_INCOME, K::Flag},
        {FORM_T778, TaxData_T778New::SPOUSE_INCOME, K::Amount}, {FORM_WS_D1, TaxData_WS_D1::MIN_TAX_RENTAL, K::Amount},
        {FORM_SCH11, TaxData_Sch11::L_32700, K::Amount}, {FORM_T2205, CTaxData_T2205::SPOUSE_NAME, K::Text},
        {FORM_T2205, CTaxData_T2205::CONTRIBUTOR_AMOUNT, K::Amount}, {FORM_T2205, CTaxData_T2205::INCOME_AMOUNT, K::Amount},
        {FORM_T1DD, CTaxData_T1DD::BRANCH, K::Text}, {FORM_T1DD, CTaxData_T1DD::ACCOUNT, K::Text},
        {FORM_SCH2, TaxData_Sch2::L_35100, K::Amount}, {FORM_SCH2, TaxData_Sch2::TRANSFER_6, K::Amount},
        {FORM_SCH2, TaxData_Sch2::L_35400, K::Amount},
    };
    // Mismatches are collected rather than failing on the first one, so a single run reports them
    // all.
    QStringList wrong;
    for (const Use& u : uses) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::CreateForm(u.type));
        // kindOf is available only on a CFieldForm. The check fails the test when the factory
        // returns a form of another class for a listed type.
        auto* f = dynamic_cast<CFieldForm*>(form.get());
        QVERIFY(f);
        const FieldKind kind = f->values().kindOf(u.id);
        // Integers are read and written through GetInt / SetInt, which take flags too.
        if (kind != u.kind && !(u.kind == K::Int && kind == K::Flag))
            wrong << QStringLiteral("form %1 field %2 (kind %3)").arg(u.type).arg(u.id).arg(int(kind));
    }
    // The groups of fields read or written together.
    const std::pair<int, std::vector<int>> groups[] = {
        {FORM_SCH6, {TaxData_Sch6::SPOUSE_AMOUNT_1, TaxData_Sch6::SPOUSE_AMOUNT_2, TaxData_Sch6::SPOUSE_AMOUNT_3, TaxData_Sch6::SPOUSE_FURTHER,
                     TaxData_Sch6::OWN_AMOUNT_1, TaxData_Sch6::OWN_AMOUNT_2, TaxData_Sch6::OWN_AMOUNT_3, TaxData_Sch6::OWN_FURTHER,
                     TaxData_Sch6::SPOUSE_ANSWER, TaxData_Sch6::OWN_ANSWER, TaxData_Sch6::SPOUSE_WORKING_INCOME,
                     TaxData_Sch6::SPOUSE_FURTHER_INCOME, TaxData_Sch6::SPOUSE_SELF_EMPLOYMENT}},
        {FORM_T2209, {TaxData_T2209_2036::ADJUSTMENT, TaxData_T2209_2036::OWN_INCOME_FLAG, TaxData_T2209_2036::NET_INCOME, TaxData_T2209_2036::BASIC_FED_TAX,
                      TaxData_T2209_2036::INCOME, TaxData_T2209_2036::TAX_AFTER_CREDITS, TaxData_T2209_2036::TAX, TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME,
                      TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, TaxData_T2209_2036::FOREIGN_BUSINESS_INCOME, TaxData_T2209_2036::FOREIGN_BUSINESS_TAX, TaxData_T2209_2036::CREDIT,
                      TaxData_T2209_2036::MIN_TAX_VALUE_1, TaxData_T2209_2036::MIN_TAX_VALUE_2, TaxData_T2209_2036::MIN_TAX_NET_INCOME_COLUMN,
                      TaxData_T2209_2036::MIN_TAX_NET_INCOME}},
        {FORM_T691, {TaxData_T691New::FOREIGN_TAX_1, TaxData_T691New::FOREIGN_TAX_2, TaxData_T691New::FOREIGN_CREDIT, TaxData_T691New::MIN_TAX_APPLIES,
                     TaxData_T691New::ADJUSTED_NET_INCOME, TaxData_T691New::RESERVED_1, TaxData_T691New::FIRST_TRIGGER,
                     TaxData_T691New::RESERVED_2, TaxData_T691New::SECOND_TRIGGER}},
        {FORM_T1032, {TaxData_T1032_New::ROLE, TaxData_T1032_New::FLAG, TaxData_T1032_New::SPLIT_AMOUNT,
                      TaxData_T1032_New::PENSIONER_FIRST_NAME, TaxData_T1032_New::PENSIONER_LAST_NAME, TaxData_T1032_New::PENSIONER_SIN,
                      TaxData_T1032_New::PENSIONER_AGE, TaxData_T1032_New::PENSIONER_ADDRESS, TaxData_T1032_New::PENSIONER_FURTHER,
                      TaxData_T1032_New::TRANSFEREE_FIRST_NAME, TaxData_T1032_New::TRANSFEREE_LAST_NAME, TaxData_T1032_New::TRANSFEREE_SIN,
                      TaxData_T1032_New::TRANSFEREE_AGE, TaxData_T1032_New::TRANSFEREE_ADDRESS, TaxData_T1032_New::TRANSFEREE_FURTHER,
                      TaxData_T1032_New::ELIGIBLE_PENSION, TaxData_T1032_New::ELIGIBLE_2,
                      TaxData_T1032_New::TRANSFEREE_OWN_PENSION, TaxData_T1032_New::SPLIT_AMOUNT, TaxData_T1032_New::PENSIONER_PENSION,
                      TaxData_T1032_New::TRANSFEREE_PENSION, TaxData_T1032_New::TAX_TRANSFER, TaxData_T1032_New::PENSIONER_TAX,
                      TaxData_T1032_New::TRANSFEREE_TAX}},
    };
    // The groups are checked for presence only, not for kind. An id listed twice in a group, such
    // as SPLIT_AMOUNT of the T1032, is simply checked twice.
    for (const auto& g : groups) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::CreateForm(g.first));
        for (int id : g.second)
            if (!form->HasField(id))
                wrong << QStringLiteral("form %1 field %2").arg(g.first).arg(id);
    }
    // The message joins all the collected entries with "; ".
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestCalcDriver::singleHouseholdCalculatesSelfOnly()
{
    FamilyTaxData family;
    // The false argument makes a single household. The spouse record still exists and can hold
    // forms, which the test uses below.
    makeHousehold(family, false);
    t1Of(family.self)->SetText(TaxData_T1New::SIN, QStringLiteral("046 454 286"));
    // The spouse record of a single return holds a stray schedule and slip.
    CTaxData_Form* spouseSch9 = addForm(family.spouse, FORM_SCH9);
    spouseSch9->SetAmount(TaxData_Sch9::CURRENT_DONATIONS, 12.5);
    CTaxData_Form* spouseSlip = addSlip(family.spouse, SLIP_T5);
    spouseSlip->SetAmount(13, 80.0);
    // Snapshots taken before the calculation. After it, IsDifferent compares the spouse's schedule
    // and slip against them to prove both were left untouched.
    const auto sch9Before = copyOf(spouseSch9);
    const auto slipBefore = copyOf(spouseSlip);
    // The spouse is made the current person on purpose: even with the spouse shown, a single
    // return calculates only the self.
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);

    // CalculateReturns returns 0 here. On the self's T1 the blanks are removed from the SIN ("046
    // 454 286" becomes "046454286") and the calculation marker is set to 1.
    QCOMPARE(family.CalculateReturns(), 0);
    QCOMPARE(t1Of(family.self)->GetText(TaxData_T1New::SIN), QStringLiteral("046454286"));
    QCOMPARE(t1Of(family.self)->GetInt(TaxData_T1New::CALC_MARKER), 1);
    QVERIFY(!spouseSch9->IsDifferent(sch9Before.get()));
    QVERIFY(!spouseSlip->IsDifferent(slipBefore.get()));
    QCOMPARE(spouseSlip->GetAmount(13 + 2000), 0.0); // its own amounts were never calculated
    // The calculation adds no form to the spouse record; its form list keeps the size it had.
    QCOMPARE(family.spouse->forms.size(), 1);
}

void TestCalcDriver::coupledOrder_data()
{
    // shown is the index of the current person; first and second are the log prefixes expected for
    // the person calculated first and for the other person.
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
    // Makes a coupled household; the third argument is passed to the fixture as it stands.
    makeHousehold(family, true, true);
    family.SetCurrentPerson(shown);
    // Pass 0 sets the calculation marker; the exchange of pass 0 writes the
    // spouse names, the current person's T1 first.
    FakeForm::watched = {TaxData_T1New::CALC_MARKER, TaxData_T1New::SPOUSE_FIRST_NAME};
    family.CalculateReturns();

    const QString marker = QString::number(TaxData_T1New::CALC_MARKER);
    const QString name = QString::number(TaxData_T1New::SPOUSE_FIRST_NAME);
    // One sweep writes the marker for the shown person, then for the other, then the spouse first
    // name in the same order. With the spouse shown: spouse:marker, self:marker, spouse:name,
    // self:name.
    const QStringList sweep = {first + ':' + marker, second + ':' + marker, first + ':' + name, second + ':' + name};
    // CalculateReturns is expected to run the same sweep twice in a row, so the whole sequence
    // must appear exactly two times.
    QCOMPARE(FakeForm::log, sweep + sweep);
}

void TestCalcDriver::provincialOrder_data()
{
    // coupled selects a single or a coupled household, shown the current person, and sweep the
    // filtered provincial calls expected for one run of the sweep.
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
    // The mirror of the previous row: with the spouse shown, province 9 is prepared and finished
    // first and the exchange steps swap their managers.
    QTest::newRow("spouse shown") << true << int(FamilyTaxData::SpouseIndex)
                                  << QStringList{"9:PrepareCalc", "3:PrepareCalc", "3:Exchange2(9)", "3:Exchange4(9)",
                                                 "9:Exchange4(3)", "3:Exchange5(9)", "9:Exchange5(3)",
                                                 "9:FinishReturnInfo", "3:FinishReturnInfo"};
    // In a single return only the self's manager (3) is called, once to prepare and once to
    // finish, and no exchange step runs.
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
    // Each person gets its own recording manager, the self under province 3 and the spouse under
    // 9, so every logged line names the manager it was made on.
    loadRecordingManager(family.self, 3);
    loadRecordingManager(family.spouse, 9);
    family.SetCurrentPerson(shown);
    // Drops the lines logged while the managers were loaded, so only calls made by
    // CalculateReturns are compared.
    takeProvincialLog();
    family.CalculateReturns();

    QStringList calls;
    // The operation is the text before the first '('. PrepareCalc and FinishReturnInfo are
    // compared without their arguments, exchange calls with them, and every other call is ignored.
    // For example "9:Exchange2(3)" is kept whole, while "3:PrepareCalc(x)" becomes
    // "3:PrepareCalc".
    for (const QString& line : takeProvincialLog()) {
        const QString op = line.section(QLatin1Char('('), 0, 0);
        if (op.endsWith(QLatin1String(":PrepareCalc")) || op.endsWith(QLatin1String(":FinishReturnInfo")))
            calls << op;
        else if (op.contains(QLatin1String(":Exchange")))
            calls << line;
    }
    // As in coupledOrder, the filtered sweep must occur twice.
    QCOMPARE(calls, sweep + sweep);
}

void TestCalcDriver::sharedSchedule9Refresh()
{
    using S = TaxData_Sch9;
    FamilyTaxData family;
    makeHousehold(family, true);
    // The two schedules get crossed numbers (150/250 on the self's, 250/150 on the spouse's),
    // which pairs each with the other as its shared counterpart.
    CTaxData_Form* mine = addForm(family.self, FORM_SCH9, 150, 250);
    CTaxData_Form* theirs = addForm(family.spouse, FORM_SCH9, 250, 150);
    mine->SetText(S::FULL_NAME, QStringLiteral("Ann"));
    theirs->SetText(S::FULL_NAME, QStringLiteral("Bob"));
    mine->SetAmount(S::CURRENT_DONATIONS, 480.0);
    // Recalculating with the edited schedule passed in copies its shared amounts to the linked
    // counterpart. Here the donations go across (480), while the full name, which each person
    // keeps separately, does not.
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    QCOMPARE(theirs->GetAmount(S::CURRENT_DONATIONS), 480.0);
    QCOMPARE(theirs->GetText(S::FULL_NAME), QStringLiteral("Bob")); // each person's own name stays

    // The counterpart is deleted; another Schedule 9 of the spouse is not it.
    family.spouse->RemoveForm(theirs, true, false);
    CTaxData_Form* unrelated = addForm(family.spouse, FORM_SCH9, 300, 0);
    unrelated->SetAmount(S::CURRENT_DONATIONS, 7.0);
    mine->SetAmount(S::CURRENT_DONATIONS, 900.0);
    family.CalculateReturns(CTaxData_Form::KindForm, mine);
    // The recalculation clears the dangling link to 0, leaves the unrelated schedule's 7.0 alone
    // and creates no replacement, so the spouse still holds a single Schedule 9.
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
    // The spouse is current and its slip is the edited one, so the refresh goes from the spouse to
    // the self.
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);
    CTaxData_Form* mine = addSlip(family.spouse, SLIP_T5, 400, 410);
    CTaxData_Form* theirs = addSlip(family.self, SLIP_T5, 410, 400);
    // Each slip keeps its own share of the amounts, 60% here and 40% on the counterpart.
    mine->SetAmount(S::SHARE_PERCENT, 60.0);
    theirs->SetAmount(S::SHARE_PERCENT, 40.0);
    mine->SetAmount(S::BOX_13, 55.0);
    family.CalculateReturns(CTaxData_Form::KindSlip, mine);
    // Box 13 is copied across, while the share percent stays each slip's own.
    QCOMPARE(theirs->GetAmount(S::BOX_13), 55.0);
    QCOMPARE(theirs->GetAmount(S::SHARE_PERCENT), 40.0);
    // The calculated box is box 13 times the slip's share: 55 * 40% = 22 on the counterpart and 55
    // * 60% = 33 on the edited slip.
    QCOMPARE(theirs->GetAmount(S::CALC_BOX_13), 22.0);
    QCOMPARE(mine->GetAmount(S::CALC_BOX_13), 33.0);

    // A single return never refreshes a counterpart.
    FamilyTaxData single;
    makeHousehold(single, false);
    CTaxData_Form* a = addSlip(single.self, SLIP_T5, 400, 410);
    CTaxData_Form* b = addSlip(single.spouse, SLIP_T5, 410, 400);
    a->SetAmount(S::BOX_13, 9.0);
    single.CalculateReturns(CTaxData_Form::KindSlip, a);
    // The counterpart is not refreshed, yet the edited slip keeps its link to 410: a single return
    // neither copies nor unlinks.
    QCOMPARE(b->GetAmount(S::BOX_13), 0.0);
    QCOMPARE(single.self->GetSlipShareLink(a), 410);
}

void TestCalcDriver::sinDigits_data()
{
    QTest::addColumn<QString>("sin");
    QTest::addColumn<QString>("spouseSin");
    QTest::addColumn<QString>("expectedSin");
    QTest::addColumn<QString>("expectedSpouseSin");
    // Blanks are removed. An empty spouse SIN stays empty.
    QTest::newRow("blanks") << "046 454 286" << "" << "046454286" << "";
    // Dashes are removed and only the first nine digits are kept, so "046-454-2861" becomes
    // "046454286". A spouse SIN of two blanks is returned unchanged, not trimmed.
    QTest::newRow("dashes, extra digits") << "046-454-2861" << "  " << "046454286" << "  ";
    // A spouse SIN that has blanks gets the same treatment as the taxpayer's.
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
    t1->SetText(TaxData_T1New::SIN, sin);
    t1->SetText(TaxData_T1New::SPOUSE_SIN, spouseSin);
    family.self->CalculatePass(false, 0, 9, false); // a pass number above 6 runs the common steps only
    QCOMPARE(t1->GetText(TaxData_T1New::SIN), expectedSin);
    QCOMPARE(t1->GetText(TaxData_T1New::SPOUSE_SIN), expectedSpouseSin);
}

void TestCalcDriver::pass0PreparerForms()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    // REFILE 2 on the T1 must show as REFILING 1 on the T183.
    t1->SetInt(TaxData_T1New::REFILE, 2);
    t1->SetText(TaxData_T1New::EMAIL, QStringLiteral("a@b.ca"));
    t1->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Ann"));
    t1->SetText(TaxData_T1New::LAST_NAME, QStringLiteral("Roy"));
    t1->SetText(TaxData_T1New::SIN, QStringLiteral("046454286"));
    t1->SetText(TaxData_T1New::PHONE, QStringLiteral("6135550100"));
    t1->SetInt(TaxData_T1New::L_49000, 5);
    t1->SetAmount(TaxData_T1New::T2205_DEDUCTION, 10.0);
    t1->SetAmount(TaxData_T1New::T2205_INCOME_65, 10.0);
    CTaxData_Form* t183 = addForm(p, FORM_T183);
    t183->SetText(TaxData_T183New::EFILE_NUM, QStringLiteral("K1234"));
    // A representative id of blanks counts as empty and is replaced by the T1013RepID setting,
    // whereas a real id is kept.
    t183->SetText(TaxData_T183New::REP_ID, QStringLiteral("  "));
    CTaxData_Form* t185 = addForm(p, FORM_T185);
    t185->SetText(TaxData_T185::EFILE_NUM, QStringLiteral("K1234"));
    CTaxData_Form* t1013 = addForm(p, FORM_T1013);
    // Settings read by pass 0. BusinessEFileNum is not set yet, so the T183 keeps its own EFILE
    // number while the T185 receives the empty setting.
    CReturnSettings::setValue(QStringLiteral("BusinessName"), QStringLiteral("Roy Tax"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFilePassword"), QStringLiteral("pw"));
    CReturnSettings::setValue(QStringLiteral("T1013RepID"), QStringLiteral("RX1"));
    CReturnSettings::setValue(QStringLiteral("SoftwareCode"), QStringLiteral("0425"));

    // Pass 0 of this person returns 0 here.
    QCOMPARE(p->CalculatePass(false, 0, 0, false), 0);
    QCOMPARE(t183->GetInt(TaxData_T183New::REFILING), 1);
    QCOMPARE(t183->GetText(TaxData_T183New::TAXPAYER_EMAIL), QStringLiteral("a@b.ca"));
    QCOMPARE(t183->GetText(TaxData_T183New::BUSINESS_NAME), QStringLiteral("Roy Tax"));
    QCOMPARE(t183->GetText(TaxData_T183New::EFILE_NUM), QStringLiteral("K1234")); // setting empty: kept
    QCOMPARE(t183->GetText(TaxData_T183New::REP_ID), QStringLiteral("RX1"));
    QCOMPARE(t183->GetText(TaxData_T183New::EFILER_PASSWORD), QStringLiteral("pw"));
    QCOMPARE(t183->GetText(TaxData_T183New::SOFTWARE_CODE), QStringLiteral("0425"));
    QCOMPARE(t185->GetText(TaxData_T185::BUSINESS_NAME), QStringLiteral("Roy Tax"));
    QCOMPARE(t185->GetText(TaxData_T185::EFILE_NUM), QString()); // the T185 takes it unconditionally
    QCOMPARE(t185->GetText(TaxData_T185::EFILER_PASSWORD), QStringLiteral("pw"));
    QCOMPARE(t185->GetText(TaxData_T185::SOFTWARE_CODE), QStringLiteral("0425"));
    // The T1013 gets the software code setting with "H" appended ("0425" becomes "0425H"), unlike
    // the T183 and T185, which take it as it is.
    QCOMPARE(t1013->GetText(TaxData_T1013New::SOFTWARE_CODE), QStringLiteral("0425H"));
    // The T1013 identity fields are copied from the T1.
    QCOMPARE(t1013->GetText(TaxData_T1013New::FIRST_NAME), QStringLiteral("Ann"));
    QCOMPARE(t1013->GetText(TaxData_T1013New::LAST_NAME), QStringLiteral("Roy"));
    QCOMPARE(t1013->GetText(TaxData_T1013New::SIN), QStringLiteral("046454286"));
    QCOMPARE(t1013->GetText(TaxData_T1013New::PHONE), QStringLiteral("6135550100"));
    QCOMPARE(t1->GetInt(TaxData_T1New::L_49000), 0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::T2205_DEDUCTION), 0.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::T2205_INCOME_65), 0.0);
    QCOMPARE(t1->GetText(TaxData_T1New::PREP_NAME), QStringLiteral("Roy Tax")); // no override: from the settings

    // A representative id already on the T183 stays; an EFILER number setting replaces the form's.
    t183->SetText(TaxData_T183New::REP_ID, QStringLiteral("OWN"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNum"), QStringLiteral("K9999"));
    t1->SetInt(TaxData_T1New::L_49000, 1);
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t183->GetText(TaxData_T183New::REP_ID), QStringLiteral("OWN"));
    QCOMPARE(t183->GetText(TaxData_T183New::EFILE_NUM), QStringLiteral("K9999"));
    QCOMPARE(t185->GetText(TaxData_T185::EFILE_NUM), QStringLiteral("K9999"));
    QCOMPARE(t1->GetInt(TaxData_T1New::L_49000), 1);

    // Preparer details entered on the T1 by hand stay.
    t1->SetInt(TaxData_T1New::PREP_OVERRIDE, 1);
    t1->SetText(TaxData_T1New::PREP_NAME, QStringLiteral("Own"));
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t1->GetText(TaxData_T1New::PREP_NAME), QStringLiteral("Own"));
}

// The EFILER password that pass 0 puts into the T183 and the T185 stays in
// memory: it is neither written with the forms nor part of their comparison.
void TestCalcDriver::efilerPasswordNeverSaved()
{
    // The password exists only as a setting. Pass 0, run by CalculateReturns, copies it into both
    // preparer forms.
    const QString password = QStringLiteral("Secret-Pa55");
    CReturnSettings::setValue(QStringLiteral("BusinessEFilePassword"), password);
    FamilyTaxData family;
    makeHousehold(family, false);
    for (int type : {FORM_T183, FORM_T185})
        addForm(family.self, type);
    family.CalculateReturns();
    // For each form the password must be present in memory, absent from the saved bytes both as
    // UTF-8 and as its hex text, and empty after those bytes are read back.
    for (auto [type, id] : {std::pair<int, int>{FORM_T183, TaxData_T183New::EFILER_PASSWORD},
                            std::pair<int, int>{FORM_T185, TaxData_T185::EFILER_PASSWORD}}) {
        CTaxData_Form* form = family.self->FindForm(type);
        QCOMPARE(form->GetText(id), password);
        const QByteArray bytes = saved(form);
        QVERIFY(!bytes.contains(password.toUtf8()));
        QVERIFY(!bytes.contains(password.toUtf8().toHex()));
        std::unique_ptr<CTaxData_Form> back(IndividualTaxData::CreateForm(type));
        // QBuffer needs a non-const pointer; it is opened read-only, so the bytes are not changed.
        QBuffer buf(const_cast<QByteArray*>(&bytes));
        buf.open(QIODevice::ReadOnly);
        MyDataStream ar(&buf, MyDataStream::Loading);
        // Loading is called with an empty record marker and must succeed.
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
    // A direct deposit form with branch, institution and account set; pass 0 copies them into the
    // T1 deposit fields.
    CTaxData_Form* t1dd = addForm(p, FORM_T1DD);
    t1dd->SetText(CTaxData_T1DD::BRANCH, QStringLiteral("1"));
    t1dd->SetText(CTaxData_T1DD::INSTITUTION, QStringLiteral("2"));
    t1dd->SetText(CTaxData_T1DD::ACCOUNT, QStringLiteral("3"));
    CTaxData_Form* sch5 = addForm(p, FORM_SCH5);
    const QDate date(2025, 4, 2);
    sch5->SetDate(TaxData_Sch5::MARITAL_CHANGE_DATE, date);

    // The second argument names the edited form. With Schedule 9 edited, the deposit fields are
    // copied but the marital change date is not.
    p->CalculatePass(false, FORM_SCH9, 0, false);
    QCOMPARE(t1->GetText(TaxData_T1New::DEPOSIT_BRANCH), QStringLiteral("1"));
    QCOMPARE(t1->GetText(TaxData_T1New::DEPOSIT_ACCOUNT), QStringLiteral("3"));
    QVERIFY(t1->GetDate(TaxData_T1New::MARITAL_CHANGE_DATE).isNull()); // another form was edited
    // The first argument marks a wizard record: even with Schedule 5 named, the date is not taken.
    // Only the plain Schedule 5 edit copies it.
    p->CalculatePass(true, FORM_SCH5, 0, false);
    QVERIFY(t1->GetDate(TaxData_T1New::MARITAL_CHANGE_DATE).isNull()); // a wizard record, not Schedule 5
    p->CalculatePass(false, FORM_SCH5, 0, false);
    QCOMPARE(t1->GetDate(TaxData_T1New::MARITAL_CHANGE_DATE), date);

    // Once the deposit form is removed, pass 0 clears all three T1 deposit fields, the institution
    // included.
    p->RemoveForm(t1dd, true, false);
    p->CalculatePass(false, 0, 0, false);
    for (int id : {TaxData_T1New::DEPOSIT_BRANCH, TaxData_T1New::DEPOSIT_INSTITUTION, TaxData_T1New::DEPOSIT_ACCOUNT})
        QVERIFY(t1->GetText(id).isEmpty());
}

void TestCalcDriver::pass0ResidenceAndT1198()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    t1->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Ann"));
    t1->SetText(TaxData_T1New::LAST_NAME, QStringLiteral("Roy"));
    // The SIN is entered with dashes, so the T1198 can be checked for the digits-only form.
    t1->SetText(TaxData_T1New::SIN, QStringLiteral("046-454-286"));
    t1->SetInt(TaxData_T1New::FACTUAL_RESIDENT, 1);
    p->CalculatePass(false, 0, 0, false);
    // A factual-resident flag of 1 is reset to 0 when no T1248 Schedule D exists.
    QCOMPARE(t1->GetInt(TaxData_T1New::FACTUAL_RESIDENT), 0); // no Schedule D: not a factual resident

    CTaxData_Form* schD = addForm(p, FORM_T1248_SCHD);
    // Residency type 0 on Schedule D sets the flag to 1. The T1198 gets the first and last name
    // joined by one blank and the SIN with its dashes removed.
    schD->SetInt(TaxData_T1248SchD::RESIDENCY_TYPE, 0);
    CTaxData_Form* t1198 = addForm(p, FORM_T1198);
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t1->GetInt(TaxData_T1New::FACTUAL_RESIDENT), 1);
    QCOMPARE(t1198->GetText(TaxData_T1198::FULL_NAME), QStringLiteral("Ann Roy"));
    QCOMPARE(t1198->GetText(TaxData_T1198::SIN), QStringLiteral("046454286"));
    // Type 2 on Schedule D clears the flag again.
    schD->SetInt(TaxData_T1248SchD::RESIDENCY_TYPE, 2); // non-resident
    p->CalculatePass(false, 0, 0, false);
    QCOMPARE(t1->GetInt(TaxData_T1New::FACTUAL_RESIDENT), 0);
}

void TestCalcDriver::pass0CounterpartForms()
{
    // Ontario's library pairs Schedule 2 and Schedule 11 with its own forms.
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    // The main province's manager must load; the counterpart types come from it and both must be
    // positive.
    QVERIFY(p->LoadMainProvince());
    const int onS11 = p->GetProvCounterpartFormType(FORM_SCH11);
    const int onS2 = p->GetProvCounterpartFormType(FORM_SCH2);
    QVERIFY(onS11 > 0 && onS2 > 0);

    addForm(p, FORM_SCH11);
    // The return value counts the forms added: Schedule 11 alone brings in its provincial
    // counterpart (1). A second pass finds both present and adds nothing (0).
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
    // No provincial manager is loaded in this household, so syncing adds nothing and the form
    // count stays at 3.
    QCOMPARE(bare.self->SyncProvincialCounterparts(), 0);
    QCOMPARE(bare.self->forms.size(), 3);
}

void TestCalcDriver::exchangeIdentity()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    a->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Ann"));
    a->SetText(TaxData_T1New::SIN, QStringLiteral("046454286"));
    a->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1960, 3, 1));
    b->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Bob"));
    b->SetText(TaxData_T1New::LAST_NAME, QStringLiteral("Roy"));
    b->SetDate(TaxData_T1New::ENTRY_DATE, QDate(2025, 6, 1));
    // The pass 0 exchange copies identity both ways: the spouse's names and entry date into the
    // self's spouse fields, and the self's SIN and birth date into the spouse's.
    family.ExchangeSpouseData(0);
    QCOMPARE(a->GetText(TaxData_T1New::SPOUSE_FIRST_NAME), QStringLiteral("Bob"));
    QCOMPARE(a->GetText(TaxData_T1New::SPOUSE_LAST_NAME), QStringLiteral("Roy"));
    QCOMPARE(a->GetDate(TaxData_T1New::SPOUSE_ENTRY_DATE), QDate(2025, 6, 1));
    QCOMPARE(b->GetText(TaxData_T1New::SPOUSE_SIN), QStringLiteral("046454286"));
    QCOMPARE(b->GetDate(TaxData_T1New::SPOUSE_BIRTH_DATE), QDate(1960, 3, 1));

    // Nothing crosses in a single return or after pass 5.
    FamilyTaxData single;
    makeHousehold(single, false);
    t1Of(single.self)->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Ann"));
    // A single household copies nothing into the self's spouse fields.
    single.ExchangeSpouseData(0);
    QVERIFY(t1Of(single.self)->GetText(TaxData_T1New::SPOUSE_FIRST_NAME).isEmpty());
    // The spouse's first name changes, yet the pass 6 exchange leaves the self's copy at its
    // earlier value.
    b->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Zed"));
    family.ExchangeSpouseData(6);
    QCOMPARE(a->GetText(TaxData_T1New::SPOUSE_FIRST_NAME), QStringLiteral("Bob"));
}

void TestCalcDriver::exchangeIncomes()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    a->SetAmount(TaxData_T1New::L_11700, 11.0);
    b->SetAmount(TaxData_T1New::L_23200, 22.0);
    // A T2125 on the spouse sets SPOUSE_SELF_EMPLOYED to 1 on the self's T1; the spouse's flag
    // stays 0 because the self has no such form.
    addForm(family.spouse, FORM_T2125);
    family.ExchangeSpouseData(1);
    QCOMPARE(b->GetAmount(TaxData_T1New::SPOUSE_UCCB), 11.0);
    QCOMPARE(a->GetAmount(TaxData_T1New::SPOUSE_RDSP_REPAY), 22.0);
    QCOMPARE(a->GetInt(TaxData_T1New::SPOUSE_SELF_EMPLOYED), 1);
    QCOMPARE(b->GetInt(TaxData_T1New::SPOUSE_SELF_EMPLOYED), 0);

    // In pass 2 net income (23600) and taxable income (26000) cross to the other person's spouse
    // fields.
    a->SetAmount(TaxData_T1New::L_23600, 50000.0);
    b->SetAmount(TaxData_T1New::L_26000, 30000.0);
    a->SetAmount(TaxData_T1New::INCOME_FOR_T778, 48000.0);
    CTaxData_Form* t778a = addForm(family.self, FORM_T778);
    CTaxData_Form* t778b = addForm(family.spouse, FORM_T778);
    // The self's T778 is marked as the higher income. Its INCOME_FOR_T778 of 48000 goes into the
    // spouse's T778, and the self's own T778 spouse income stays 0.
    t778a->SetInt(TaxData_T778New::HIGHER_INCOME, 1);
    family.ExchangeSpouseData(2);
    QCOMPARE(b->GetAmount(TaxData_T1New::SPOUSE_NET_INCOME), 50000.0);
    QCOMPARE(a->GetAmount(TaxData_T1New::SPOUSE_TAXABLE_INCOME), 30000.0);
    QCOMPARE(t778b->GetAmount(TaxData_T778New::SPOUSE_INCOME), 48000.0);
    QCOMPARE(t778a->GetAmount(TaxData_T778New::SPOUSE_INCOME), 0.0);
}

void TestCalcDriver::exchangeT1032Roles_data()
{
    // bothHave says whether the self has a T1032 as well. shownRole is the role on the spouse's
    // (shown) form. otherRole is the role the self's form is expected to keep when not mirrored.
    // election says whose election data wins.
    QTest::addColumn<bool>("bothHave");
    QTest::addColumn<int>("shownRole");
    QTest::addColumn<int>("otherRole");
    QTest::addColumn<QString>("election");
    // Roles 0 and 1 mirror each other: a shown pensioner's data goes to the other form, a shown
    // transferee takes the other's data. A role outside 0 and 1 copies neither way.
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
    // The shown form sets this field to 1.0 and the other form to 2.0, so the value found
    // afterwards shows which way the election data was copied.
    const int data = TaxData_T1032_New::ELIGIBLE_PENSION; // part of the election data both forms share
    FamilyTaxData family;
    makeHousehold(family, true);
    family.SetCurrentPerson(FamilyTaxData::SpouseIndex);
    CTaxData_Form* shown = addForm(family.spouse, FORM_T1032);
    CTaxData_Form* other = bothHave ? addForm(family.self, FORM_T1032) : nullptr;
    shown->SetInt(TaxData_T1032_New::ROLE, shownRole);
    shown->SetAmount(data, 1.0);
    shown->SetInt(TaxData_T1032_New::FLAG, 1);
    shown->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, 3000.0);
    if (other) {
        other->SetInt(TaxData_T1032_New::ROLE, 3);
        other->SetAmount(data, 2.0);
    }
    family.ExchangeSpouseData(0);
    // With only the spouse holding a T1032 the exchange has no partner; the shown role must simply
    // stay as set.
    if (!other) {
        QCOMPARE(shown->GetInt(TaxData_T1032_New::ROLE), shownRole);
        return;
    }
    // Role 0 on the shown form makes the other 1, role 1 makes it 0, and any other role leaves the
    // other's 3 as set above. Example: shownRole 7 expects 3.
    const int expectedOtherRole = shownRole == 0 ? 1 : shownRole == 1 ? 0 : otherRole;
    QCOMPARE(other->GetInt(TaxData_T1032_New::ROLE), expectedOtherRole);
    QCOMPARE(shown->GetInt(TaxData_T1032_New::ROLE), shownRole);
    if (election == "shown")
        QCOMPARE(other->GetAmount(data), 1.0);
    else if (election == "other")
        QCOMPARE(shown->GetAmount(data), 2.0);
    else
        QCOMPARE(other->GetAmount(data), 2.0);
    // FLAG and SPLIT_AMOUNT reach the other form in every row where both forms exist, whatever the
    // roles.
    QCOMPARE(other->GetInt(TaxData_T1032_New::FLAG), 1);
    QCOMPARE(other->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT), 3000.0);
}

void TestCalcDriver::exchangeT2205()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    b->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Bob"));
    b->SetText(TaxData_T1New::LAST_NAME, QStringLiteral("Roy"));
    b->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1950, 1, 1));
    CTaxData_Form* t2205 = addForm(family.self, FORM_T2205);
    t2205->SetAmount(CTaxData_T2205::CONTRIBUTOR_AMOUNT, 1000.0);
    t2205->SetAmount(CTaxData_T2205::INCOME_AMOUNT, 250.0);
    b->SetAmount(TaxData_T1New::T2205_DEDUCTION, 99.0); // reset by the exchange
    // Pass 1 fills the self's T2205 with the spouse's name as "first last".
    family.ExchangeSpouseData(1);
    QCOMPARE(t2205->GetText(CTaxData_T2205::SPOUSE_NAME), QStringLiteral("Bob Roy"));
    // The contributor amount of 1000 goes to the spouse's T2205 deduction and its negative, -1000,
    // to the self's.
    QCOMPARE(b->GetAmount(TaxData_T1New::T2205_DEDUCTION), 1000.0);
    QCOMPARE(a->GetAmount(TaxData_T1New::T2205_DEDUCTION), -1000.0);
    // With the spouse born in 1950, the 250 of income lands in the 65 column and the under-65
    // column is 0.
    QCOMPARE(b->GetAmount(TaxData_T1New::T2205_INCOME_65), 250.0);
    QCOMPARE(b->GetAmount(TaxData_T1New::T2205_INCOME_UNDER_65), 0.0);
}

void TestCalcDriver::exchangeSchedule2Proration()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    b->SetDate(TaxData_T1New::ENTRY_DATE, QDate(2025, 7, 2)); // the spouse immigrated
    // The spouse was resident 183 of 365 days, which sets the proration factor for the amounts
    // that cross into the spouse's Schedule 2.
    b->SetAmount(TaxData_T1New::DAYS_IN_YEAR, 365.0);
    b->SetAmount(TaxData_T1New::RESIDENT_DAYS, 183.0);
    a->SetAmount(TaxData_T1New::L_30100, 9208.0);
    a->SetAmount(TaxData_T1New::L_31400, 2000.0);
    a->SetAmount(TaxData_T1New::L_31600, 500.0);
    CTaxData_Form* sch2 = addForm(family.spouse, FORM_SCH2);
    CTaxData_Form* sch11 = addForm(family.self, FORM_SCH11);
    sch11->SetAmount(TaxData_Sch11::L_32700, 800.0);
    family.ExchangeSpouseData(3);
    QCOMPARE(sch2->GetAmount(TaxData_Sch2::L_35100), 9208.0 * 183.0 / 365.0);
    QCOMPARE(sch2->GetAmount(TaxData_Sch2::L_35200), 2000.0 * 183.0 / 365.0);
    QCOMPARE(sch2->GetAmount(TaxData_Sch2::L_35300), 500.0);
    QCOMPARE(sch2->GetAmount(TaxData_Sch2::L_35400), 800.0);

    // The other way the taxpayer is not prorated.
    CTaxData_Form* ownSch2 = addForm(family.self, FORM_SCH2);
    b->SetAmount(TaxData_T1New::L_30100, 100.0);
    family.ExchangeSpouseData(3);
    QCOMPARE(ownSch2->GetAmount(TaxData_Sch2::L_35100), 100.0);
    QCOMPARE(ownSch2->GetAmount(TaxData_Sch2::L_35400), 0.0);
}

void TestCalcDriver::exchangeSchedule6AndT1032Tax()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    CTaxData_Form* a = t1Of(family.self);
    CTaxData_Form* b = t1Of(family.spouse);
    b->SetAmount(TaxData_T1New::L_10100, 9000.0);
    b->SetAmount(TaxData_T1New::L_10400, 500.0);
    b->SetAmount(TaxData_T1New::L_43700, 100.0);
    b->SetAmount(TaxData_T1New::PENSION_TAX_DEDUCTED, 20.0);
    CTaxData_Form* sch6a = addForm(family.self, FORM_SCH6);
    sch6a->SetAmount(TaxData_Sch6::OWN_AMOUNT_1, 77.0);
    family.ExchangeSpouseData(4);
    QCOMPARE(sch6a->GetInt(TaxData_Sch6::SPOUSE_ANSWER), 1); // only one Schedule 6
    QCOMPARE(sch6a->GetAmount(TaxData_Sch6::SPOUSE_WORKING_INCOME), 9500.0);

    CTaxData_Form* sch6b = addForm(family.spouse, FORM_SCH6);
    // Once the spouse has its own Schedule 6, its answer 2 and further amount 5 reach the self's
    // spouse fields, and the self's own amount 77 reaches the spouse's.
    sch6b->SetInt(TaxData_Sch6::OWN_ANSWER, 2);
    sch6b->SetAmount(TaxData_Sch6::OWN_FURTHER, 5.0);
    CTaxData_Form* t1032a = addForm(family.self, FORM_T1032);
    CTaxData_Form* t1032b = addForm(family.spouse, FORM_T1032);
    t1032a->SetInt(TaxData_T1032_New::ROLE, 0);
    t1032b->SetInt(TaxData_T1032_New::ROLE, 1);
    a->SetAmount(TaxData_T1New::L_43800, 40.0);
    family.ExchangeSpouseData(4);
    QCOMPARE(sch6a->GetInt(TaxData_Sch6::SPOUSE_ANSWER), 2);
    QCOMPARE(sch6b->GetAmount(TaxData_Sch6::SPOUSE_AMOUNT_1), 77.0);
    QCOMPARE(sch6a->GetAmount(TaxData_Sch6::SPOUSE_FURTHER), 5.0);
    QCOMPARE(t1032a->GetAmount(TaxData_T1032_New::TRANSFEREE_TAX), 120.0);
    QCOMPARE(t1032b->GetAmount(TaxData_T1032_New::PENSIONER_TAX), 40.0);
}

void TestCalcDriver::cppFormsByElection()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    addForm(p, FORM_RC381);
    addForm(p, FORM_SCH8);
    // Election kind 0 removes nothing; kind 1 removes the RC381, keeps Schedule 8 and reports one
    // removal.
    t1Of(p)->SetInt(TaxData_T1New::PENSION_ELECTION_KIND, 0);
    QCOMPARE(p->RemoveUnneededCppForm(), 0);
    t1Of(p)->SetInt(TaxData_T1New::PENSION_ELECTION_KIND, 1);
    QCOMPARE(p->RemoveUnneededCppForm(), 1);
    QVERIFY(!p->HasForm(FORM_RC381));
    QVERIFY(p->HasForm(FORM_SCH8));
    // Arguments 1 and 7 add nothing. Argument 2 adds the RC381 back and reports 1.
    QCOMPARE(p->EnsureCppForm(1), 0);
    QCOMPARE(p->EnsureCppForm(7), 0);
    QCOMPARE(p->EnsureCppForm(2), 1);
    QVERIFY(p->HasForm(FORM_RC381));
}

// Runs the tests with a QCoreApplication and no GUI; the qApp properties used by the recording
// library live on that instance. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestCalcDriver)
#include "tst_calcdriver.moc"
