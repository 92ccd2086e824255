// The validation framework: groups, their kinds and counts, the couple
// group, the bankruptcy skip, slip-required forms, the provincial messages
// and the postal-code table the business rules ask.

#include "ReturnFixtureBuilder.h"
#include "ValidationTestEnv.h"

#include <CPostCodeInfo.h>
#include <CReturnSettings.h>
#include <CTaxData_Form.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <TaxData_Sch2.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_T1New.h>
#include <validation/ValidationMsgStruct.h>

#include <QtTest>

#include <memory>

using namespace ValTest;
using L = TaxData_T1New;

namespace {

// A form or slip whose own validation is scripted: the texts it appends and
// the value it returns; it counts the times it was asked.
class ScriptedForm : public CTaxData_Form
{
public:
    // Kind and type go to the CTaxData_Form base. result and texts are what every Validate call
    // reports.
    ScriptedForm(int kind, int type, int result, QStringList texts)
        : CTaxData_Form(kind, quint16(type)), result(result), texts(std::move(texts))
    {
    }
    // Appends the scripted texts whatever the answer. The tests check whether the framework keeps
    // them when the answer is 0.
    int Validate(int edition, QStringList& messages) const override
    {
        ++asked;
        lastEdition = edition;
        messages += texts;
        return result;
    }
    int result;
    QStringList texts;
    // These counters are mutable because Validate is const. asked counts calls, and lastEdition
    // holds the edition of the latest call, or -1 before any call.
    mutable int asked = 0;
    mutable int lastEdition = -1;
};

// Appends the object to the person's slips or forms under a fresh id from GetNextId(). The
// person's list then holds the entry. The object is returned so the test can read its counters.
ScriptedForm* addScripted(IndividualTaxData* person, bool slip, int type, int result,
                          const QStringList& texts = {})
{
    auto* object =
        new ScriptedForm(slip ? CTaxData_Form::KindSlip : CTaxData_Form::KindForm, type, result, texts);
    auto* entry = new TaxFormEntry;
    entry->type = type;
    entry->id = person->GetNextId();
    entry->object = object;
    (slip ? person->slips : person->forms).append(entry);
    return object;
}

// Removes the person's forms (the T1 too): only scripted entries report.
void clearForms(IndividualTaxData* person)
{
    // Deletes each entry and its object, then empties the list. Slips stay in place.
    for (TaxFormEntry* e : person->forms) {
        delete e->object;
        delete e;
    }
    person->forms.clear();
}

// Owns the records a validation appends and frees them when the slot returns, including after a
// failed QCOMPARE.
struct Results
{
    QList<ValidationMsgStruct*> list;
    ~Results() { ValidationMsgStruct::FreeList(list); }
    // Returns the first record of the kind, or null when there is none.
    const ValidationMsgStruct* ofKind(int kind) const
    {
        for (const ValidationMsgStruct* r : list)
            if (r->kind == kind)
                return r;
        return nullptr;
    }
};

const QString kSch2Limit = QStringLiteral("Field 36100 of Schedule 2 exceeds maximum amount allowed.");
const QString kT90 = QStringLiteral("Please add form [T90] into return to report tax-exempted income.");
const QString kT1032 = QStringLiteral(
    "Please make sure form T1032 (Election to Split Pension) is presented in both coupled returns.");

} // namespace

class TestValidationFramework : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetSettings(); }
    void cleanup() { useNoProvincialLibraries(); }

    void messageRecord()
    {
        ValidationMsgStruct record{ValidationMsgStruct::KindReturn, 0, {}};
        record.AddMessage(QStringLiteral("one"));
        // The %s placeholder is filled with the argument, as the expected second text shows.
        record.AddFormatted("There is no [%s] tax slip in the return.", "T4");
        QCOMPARE(record.messages, QStringList({QStringLiteral("one"),
                                               QStringLiteral("There is no [T4] tax slip in the return.")}));

        QList<ValidationMsgStruct*> list{new ValidationMsgStruct{1, 1, {QStringLiteral("x")}},
                                         new ValidationMsgStruct{5, 0, {}}};
        // FreeList empties the list as well as freeing its records.
        ValidationMsgStruct::FreeList(list);
        QVERIFY(list.isEmpty());
    }

    void spouseOfSingleHouseholdGivesNothing()
    {
        std::unique_ptr<FamilyTaxData> h(build(nullptr));
        QVERIFY(!h->IsCoupled());
        Results r;
        CString name("unchanged");
        // Asking for the spouse of a single household returns 0, appends nothing and leaves the
        // name untouched.
        QCOMPARE(h->ValidatePerson(Netfile, r.list, name, true, true), 0);
        QVERIFY(r.list.isEmpty());
        QCOMPARE(QString(name), QStringLiteral("unchanged"));

        QStringList texts;
        // CrossCheckSpouses also returns 0 and adds no text when there is no spouse.
        QCOMPARE(h->CrossCheckSpouses(Netfile, texts, false), 0);
        QVERIFY(texts.isEmpty());
    }

    void coupleGroupIsListedEvenWhenEmpty()
    {
        std::unique_ptr<FamilyTaxData> h(
            build([](ReturnFixtureBuilder& b) { b.spouse().name("Bob", "Lee"); }));
        Results r;
        CString name;
        // With the couple flag, the couple group (kind 5, formType 0) is appended last even when
        // it holds no messages.
        const int n = h->ValidatePerson(Netfile, r.list, name, false, true);
        QCOMPARE(QString(name), QStringLiteral("Ann Lee"));
        QVERIFY(!r.list.isEmpty());
        QCOMPARE(r.list.last()->kind, 5);
        QCOMPARE(r.list.last()->formType, 0);
        QVERIFY(r.list.last()->messages.isEmpty());
        // The person's groups count one each; the empty couple group adds nothing.
        QCOMPARE(n, r.list.size() - 1);
    }

    void coupleGroupCountsByItsMessages()
    {
        std::unique_ptr<FamilyTaxData> h(build([](ReturnFixtureBuilder& b) {
            b.integer(L::MARITAL_STATUS, 0).text(L::SPOUSE_SIN, "046454286").form(FORM_T1032);
            b.spouse().name("Bob", "Lee");
        }));
        Results r;
        CString name;
        const int n = h->ValidatePerson(Netfile, r.list, name, false, true);
        QCOMPARE(r.list.last()->kind, 5);
        QCOMPARE(r.list.last()->messages, QStringList{kT1032});
        // The couple group counts one per message rather than one for itself. One T1032 text gives
        // the earlier records plus 1.
        QCOMPARE(n, r.list.size() - 1 + 1);
    }

    void workspaceSequenceForACouple()
    {
        std::unique_ptr<FamilyTaxData> h(build([](ReturnFixtureBuilder& b) {
            b.integer(L::MARITAL_STATUS, 0).form(FORM_SCH2).amount(TaxData_Sch2::L_36100, 60000);
            b.spouse().name("Bob", "Lee").form(FORM_T1032);
        }));
        // Spouse shown: the spouse with the couple checks, then self without.
        Results first, second;
        CString firstName, secondName;
        // The sequence followed here: the spouse is validated first with the couple checks, then
        // self without them.
        const int a = h->ValidatePerson(Netfile, first.list, firstName, true, true);
        const int b = h->ValidatePerson(Netfile, second.list, secondName, false, false);
        QCOMPARE(QString(firstName), QStringLiteral("Bob Lee"));
        QCOMPARE(QString(secondName), QStringLiteral("Ann Lee"));
        QCOMPARE(first.list.last()->messages, QStringList{kT1032});
        QVERIFY(!second.ofKind(5));
        QCOMPARE(second.ofKind(4)->messages, QStringList{kSch2Limit});
        QVERIFY(a > 0 && b > 0);
        // Each non-couple record in either list counts one, and the couple group contributes its
        // single message instead of itself.
        QCOMPARE(a + b, first.list.size() - 1 + 1 + second.list.size());
    }

    void ownValidationMakesGroups()
    {
        std::unique_ptr<FamilyTaxData> h(build(nullptr));
        IndividualTaxData* p = h->self;
        clearForms(p);
        // An answer of 0 adds no record, so this form's text is lost.
        ScriptedForm* silentText = addScripted(p, false, FORM_SCH9, 0, {QStringLiteral("lost")});
        addScripted(p, false, FORM_SCH7, 1);
        addScripted(p, true, SLIP_T5, 1, {QStringLiteral("slip problem")});
        addScripted(p, false, FORM_SCH11, 2, {QStringLiteral("a"), QStringLiteral("b")});

        Results r;
        // Expected: the slip and the two forms that answered nonzero. SCH7 gets a record even
        // though it has no texts.
        QCOMPARE(p->ValidateReturn(Efile, r.list), 3);
        // The edition reaches each form unchanged.
        QCOMPARE(silentText->lastEdition, Efile);
        // Slips first, then forms in list order; a 0 answer drops its texts.
        QCOMPARE(r.list[0]->kind, 1);
        QCOMPARE(r.list[0]->formType, int(SLIP_T5));
        QCOMPARE(r.list[0]->messages, QStringList{QStringLiteral("slip problem")});
        QCOMPARE(r.list[1]->kind, 2);
        QCOMPARE(r.list[1]->formType, int(FORM_SCH7));
        QVERIFY(r.list[1]->messages.isEmpty());
        QCOMPARE(r.list[2]->formType, int(FORM_SCH11));
        QCOMPARE(r.list[2]->messages, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(!r.ofKind(4));
    }

    void countIncludesEarlierRecords()
    {
        std::unique_ptr<FamilyTaxData> h(build(nullptr));
        IndividualTaxData* p = h->self;
        clearForms(p);
        addScripted(p, false, FORM_SCH7, 1);
        Results r;
        r.list << new ValidationMsgStruct{2, 9, {}} << new ValidationMsgStruct{1, 8, {}};
        // The returned count includes the two records already in the list: 2 plus SCH7's record
        // gives 3.
        QCOMPARE(p->ValidateReturn(Netfile, r.list), 3);
    }

    void bankruptSkipsFinancialStatements_data()
    {
        QTest::addColumn<int>("bankruptReturn"); // 0 none, 1 pre-bankruptcy, 2 post-bankruptcy
        QTest::addColumn<bool>("asked");
        QTest::newRow("not bankrupt") << 0 << true;
        QTest::newRow("pre-bankruptcy return") << 1 << false;
        QTest::newRow("post-bankruptcy return") << 2 << true;
    }
    void bankruptSkipsFinancialStatements()
    {
        QFETCH(int, bankruptReturn);
        QFETCH(bool, asked);
        // The capture by reference is used only while build() runs, inside this slot.
        std::unique_ptr<FamilyTaxData> h(build([&](ReturnFixtureBuilder& b) {
            if (bankruptReturn)
                b.date(L::BANKRUPTCY_DATE, QDate(2025, 5, 1)).integer(L::BANKRUPT_RETURN, bankruptReturn);
        }));
        IndividualTaxData* p = h->self;
        ScriptedForm* t2125 = addScripted(p, false, FORM_T2125, 1);
        ScriptedForm* t776 = addScripted(p, false, FORM_T776, 1);
        ScriptedForm* t2091ws = addScripted(p, false, FORM_T2091_WS, 1);
        ScriptedForm* t2091 = addScripted(p, false, FORM_T2091, 1);
        ScriptedForm* sch7 = addScripted(p, false, FORM_SCH7, 1);
        Results r;
        p->ValidateReturn(Netfile, r.list);
        // Only the pre-bankruptcy return skips T2125 and T776. The T2091 forms and Schedule 7 are
        // validated in every row.
        QCOMPARE(t2125->asked, asked ? 1 : 0);
        QCOMPARE(t776->asked, asked ? 1 : 0);
        QCOMPARE(t2091ws->asked, 1);
        QCOMPARE(t2091->asked, 1);
        QCOMPARE(sch7->asked, 1);
    }

    void slipRequiredFormsAreAdded()
    {
        std::unique_ptr<FamilyTaxData> h(
            build([](ReturnFixtureBuilder& b) { b.slip(SLIP_T3).amount(TaxData_Slip_T3::BOX_21, 500); }));
        QVERIFY(!h->self->HasForm(FORM_SCH3));
        Results r;
        CString name;
        h->ValidatePerson(Netfile, r.list, name, false, false);
        // Validation adds forms to the return: after a T3 with box 21, Schedule 3 and T936 are
        // present.
        QVERIFY(h->self->HasForm(FORM_SCH3));
        QVERIFY(h->self->HasForm(FORM_T936));
    }

    void noReturnGroupWithoutFindings()
    {
        std::unique_ptr<FamilyTaxData> h(build(nullptr));
        Results r;
        CString name;
        h->ValidatePerson(Netfile, r.list, name, false, false);
        // A household without findings gets no kind-4 record.
        QVERIFY(!r.ofKind(4));
    }

    void provincialMessagesTakeRule29sPlace()
    {
        // cleanup() restores the entry-less library after each test, so this override lasts only
        // for this test.
        useRecordingLibrary(9);
        std::unique_ptr<FamilyTaxData> h(build([](ReturnFixtureBuilder& b) {
            b.integer(L::MARITAL_STATUS, 0).integer(L::TAX_EXEMPT_SLIP_INCOME, 1);
            b.form(FORM_SCH2).amount(TaxData_Sch2::L_36100, 60000);
        }));
        // The provincial text sits between the Schedule 2 limit message and the T90 message.
        QCOMPARE(returnGroup(*h, Netfile), QStringList({kSch2Limit, QStringLiteral("message from 9"), kT90}));
        // The managers get the T1 and the forms the person holds.
        const QStringList log = qApp->property("provrec.log").toStringList();
        // The recording library logs its calls in the provrec.log application property. Province
        // 9's ValidateForms entry must appear there.
        QVERIFY(log.contains(QStringLiteral("9:ValidateForms(1,3,-,-,-,-,-)")));
    }

    void provincialMessageAloneMakesTheReturnGroup()
    {
        useRecordingLibrary(9);
        std::unique_ptr<FamilyTaxData> h(build(nullptr));
        QCOMPARE(returnGroup(*h, Netfile), QStringList{QStringLiteral("message from 9")});
    }

    void provincialCoupleMessagesCloseTheCoupleGroup()
    {
        useRecordingLibrary(9);
        std::unique_ptr<FamilyTaxData> h(build([](ReturnFixtureBuilder& b) {
            b.form(FORM_T1032);
            b.spouse().name("Bob", "Lee");
        }));
        // The library's couple text follows the built-in T1032 message. Both spouses kept the
        // default province 9.
        QCOMPARE(coupleGroup(*h), QStringList({kT1032, QStringLiteral("couple 9/9")}));
        Results r;
        CString name;
        h->ValidatePerson(Netfile, r.list, name, false, true);
        QCOMPARE(r.list.last()->kind, 5);
        // ValidatePerson's couple group holds the same texts that CrossCheckSpouses returns, in
        // the same order.
        QCOMPARE(r.list.last()->messages, QStringList({kT1032, QStringLiteral("couple 9/9")}));
    }

    void postcodeTable_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("belongs");
        // Lower case matches. X0A matches 8 but not 7, and X1A matches 7. An empty prefix, a digit
        // first, a letter second or province 0 never matches.
        QTest::newRow("Ontario") << "K1A" << 9 << true;
        QTest::newRow("lower case") << "m5v" << 9 << true;
        QTest::newRow("other province") << "V6B" << 9 << false;
        QTest::newRow("Quebec H") << "H2X" << 11 << true;
        QTest::newRow("Nunavut X0A") << "X0A" << 8 << true;
        QTest::newRow("X0A not NWT") << "X0A" << 7 << false;
        QTest::newRow("NWT X1A") << "X1A" << 7 << true;
        QTest::newRow("empty") << "" << 9 << false;
        QTest::newRow("digit first") << "1AB" << 9 << false;
        QTest::newRow("letter second") << "KAA" << 9 << false;
        QTest::newRow("no province") << "K1A" << 0 << false;
    }
    void postcodeTable()
    {
        QFETCH(QString, prefix);
        QFETCH(int, province);
        QFETCH(bool, belongs);
        // The prefix is passed as UTF-8 bytes.
        QCOMPARE(CPostCodeInfo::GetInstance().IsPostCodeFromProv(prefix.toUtf8(), province), belongs);
    }

    void farmProgrammeStatements()
    {
        // Provinces 1 and 9 map to T1273, 2 and 3 to T1163, and 11 and 14 to 0, meaning no form.
        QCOMPARE(GetCAISFormTypeFromProv(1), int(FORM_T1273));
        QCOMPARE(GetCAISFormTypeFromProv(9), int(FORM_T1273));
        QCOMPARE(GetCAISFormTypeFromProv(3), int(FORM_T1163));
        QCOMPARE(GetCAISFormTypeFromProv(2), int(FORM_T1163));
        QCOMPARE(GetCAISFormTypeFromProv(11), 0);
        QCOMPARE(GetCAISFormTypeFromProv(14), 0);
    }
};

int runFrameworkTests(int argc, char** argv)
{
    TestValidationFramework t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_framework.moc"
