// The person return: entries, factories and lookups, copy, compare, clear,
// removal, the prefill of new forms.

#include "ModelTestEnv.h"

#include <FixedClock.h>
#include <ReturnFixtureBuilder.h>

#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>

#include <CTaxData_RC71.h>
#include <CTaxData_T1ADJ.h>
#include <DependantInfoStruct.h>
#include <TaxData_Sch5.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1135New.h>
#include <TaxData_T183New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_TaxNote.h>
#include <TypeTables.h>

#include <QPointer>
#include <QtTest>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <TaxData_T1New.h>

using namespace ModelTestEnv;

namespace {

// Returns the demangled name of the object's dynamic type, so rows can be checked against the
// class a factory really built rather than the static pointer type. A null object gives an empty
// string, which is what the miss rows of factorySlips_data expect.
QString className(const CTaxData_Form* object)
{
    if (!object)
        return QString();
    int status = 0;
    // On success __cxa_demangle returns a malloc'd buffer and sets status to 0. On failure it
    // returns null, so the next line falls back to the raw typeid name, and std::free(nullptr)
    // below is a no-op.
    char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    const QString out = QString::fromLatin1(status == 0 ? name : typeid(*object).name());
    std::free(name);
    return out;
}

// A row of a factory table: the type code and the class it makes.
struct TypeClass
{
    // The code passed to CreateForm or CreateSlip.
    int type;
    // The expected demangled class name, compared against className of the built object.
    const char* cls;
};

// A person with a T1 named Ann Marie Lee, in Ontario.
struct PersonWithT1
{
    // Declared before p because members are built in declaration order. p's initializer takes the
    // address of deps, which must already exist.
    DependantInfoStruct deps;
    IndividualTaxData p { &deps };
    CTaxData_Form* t1 = nullptr;

    // GetForm with create set adds the T1 entry; on an empty person it gets the first id, 100. The
    // name, SIN and phone set here are what the prefill tests read back. The two-word first name
    // shows the split: the T1135 gets the first word as FIRST_NAME and the second as INITIAL.
    PersonWithT1()
    {
        p.province = 9;
        t1 = p.GetForm(1, 0, true);
        t1->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Ann Marie"));
        t1->SetText(TaxData_T1New::LAST_NAME, QStringLiteral("Lee"));
        t1->SetText(TaxData_T1New::SIN, QStringLiteral("046454286"));
        t1->SetText(TaxData_T1New::PHONE, QStringLiteral("416-555-0101"));
    }
};

}

// Each private slot is a QtTest case. A slot named with a _data suffix supplies the rows for the
// slot of the same name.
class TestPerson : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function. Clearing the settings store and debug mode
    // keeps the values written by one prefill row from reaching the next test.
    void init()
    {
        CReturnSettings::clearValues();
        CReturnSettings::setDebugMode(false);
    }

    void factoryForms_data();
    void factoryForms();
    void factoryFormMisses();
    void factorySlips_data();
    void factorySlips();
    void notesAndWizardRecords();

    void countsAndIds();
    void getFormEntry_data();
    void getFormEntry();
    void addFormRefusedAndDetached();
    void addFormGivesFlagsAndDependants();

    void sameness();
    void copyDataFrom();
    void clearKeepsNumbering();
    void assignment();
    void removal();
    void clearLeavesManagerObjects();

    void displayName();
    void prefill_data();
    void prefill();
    void prefillWithoutT1();
    void prefillDatesTheNewT1Adj();
};

// ---------------------------------------------------------------- factories

void TestPerson::factoryForms_data()
{
    // Each row pairs a form code with the class CreateForm must return. Several codes share a
    // class, for example 125 and 131 both build the same business form.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("cls");
    const TypeClass rows[] = {
        { 1, "TaxData_T1New" },
        { 2, "TaxData_UnusedForm" },
        { 3, "TaxData_Sch2" },
        { 4, "TaxData_Sch3" },
        { 5, "TaxData_UnusedForm" },
        { 6, "TaxData_Sch5" },
        { 7, "TaxData_Sch7" },
        { 9, "TaxData_Sch9" },
        { 10, "TaxData_Sch10" },
        { 11, "TaxData_Sch11" },
        { 12, "TaxData_T776New" },
        { 13, "TaxData_T778New" },
        { 14, "TaxData_T929New" },
        { 15, "TaxData_T1163New" },
        { 17, "TaxData_T1172New" },
        { 18, "TaxData_T1212New" },
        { 20, "TaxData_T2038New" },
        { 21, "TaxData_T2042New" },
        { 23, "TaxData_T2204_New" },
        { 28, "CTaxData_GST370" },
        { 29, "TaxData_T1206New" },
        { 30, "TaxData_T626_New" },
        { 31, "TaxData_T691New" },
        { 32, "TaxData_T936New" },
        { 35, "TaxData_T2209_2036" },
        { 37, "TaxData_T2017New" },
        { 38, "CTaxData_T5013" },
        { 39, "TaxData_T1ANew" },
        { 40, "TaxData_T657New" },
        { 49, "CTaxData_T2222" },
        { 51, "TaxData_T2121New" },
        { 52, "CTaxData_T1DD" },
        { 53, "CTaxData_RC71" },
        { 55, "TaxData_T5004" },
        { 57, "TaxData_CPT20_New" },
        { 59, "TaxData_T777New" },
        { 89, "CTaxData_T1219" },
        { 92, "TaxData_TL2_New" },
        { 93, "TaxData_T1KSNew" },
        { 96, "TaxData_T183New" },
        { 97, "CTaxData_T1153" },
        { 101, "TaxData_T1135New" },
        { 102, "TaxData_T1MNew" },
        { 103, "CTaxData_T1223" },
        { 105, "TaxData_T746New" },
        { 107, "CTaxData_T1229" },
        { 113, "TaxData_T1170" },
        { 116, "CTaxData_T1ADJ" },
        { 117, "TaxData_T1013New" },
        { 118, "TaxData_T1032_New" },
        { 119, "TaxData_Sch6" },
        { 124, "CTaxData_T2205" },
        { 125, "TaxData_T2125_New" },
        { 131, "TaxData_T2125_New" },
        { 133, "TaxData_Sch12_MultigHomeReno" },
        { 136, "TaxData_RC267New" },
        { 137, "TaxData_RC268New" },
        { 138, "TaxData_RC269" },
        { 139, "TaxData_Sch13" },
        { 145, "TaxData_RC359" },
        { 147, "TaxData_T2091" },
        { 148, "TaxData_RC381" },
        { 149, "TaxData_RC383" },
        { 150, "TaxData_Sch8_14" },
        { 151, "TaxData_UnusedForm" },
        { 157, "TaxData_Sch12_2016" },
        { 159, "TaxData_T1KSNew" },
        { 160, "TaxData_T2091" },
        { 165, "TaxData_T1KSNew" },
        { 166, "TaxData_UnusedForm" },
        { 171, "TaxData_T90" },
        { 173, "TaxData_T224" },
        { 174, "TaxData_T225" },
        { 179, "TaxData_T777Covid19" },
        { 181, "TaxData_T185" },
        { 184, "TaxData_RC59_e" },
        { 185, "TaxData_RC59X_e" },
        { 186, "TaxData_T1044" },
        { 193, "TaxData_T2043" },
        { 198, "TaxData_UnusedForm" },
        { 199, "TaxData_T2039" },
        { 205, "TaxData_Sch15" },
        { 207, "TaxData_T1248SchD" },
        { 209, "TaxData_InstalmentCalc" },
        { 210, "TaxData_WS_D1" },
        { 212, "TaxData_T2048" },
        { 213, "TaxData_T1198" },
    };
    // The table length is pinned so a row dropped by accident is caught. The same 87 codes must
    // appear in the made set of factoryFormMisses.
    QCOMPARE(int(sizeof rows / sizeof *rows), 87);
    for (const auto& r : rows)
        QTest::addRow("%d", r.type) << r.type << QString::fromLatin1(r.cls);
}

void TestPerson::factoryForms()
{
    QFETCH(int, type);
    QFETCH(QString, cls);
    // CreateForm hands back a new object that the test owns, so unique_ptr frees it even when a
    // QCOMPARE below returns early.
    std::unique_ptr<CTaxData_Form> form(IndividualTaxData::CreateForm(type));
    QVERIFY(form);
    QCOMPARE(className(form.get()), cls);
    // The classes made for several codes carry the code they were built with.
    QCOMPARE(int(form->getFormType()), type);
    // Forms from CreateForm report the form kind. Slips from CreateSlip report the slip kind, as
    // factorySlips checks.
    QCOMPARE(form->getKind(), int(CTaxData_Form::KindForm));
}

void TestPerson::factoryFormMisses()
{
    // Must list exactly the codes of factoryForms_data. Any code in 1 to 213 left out of both is
    // expected to make no form.
    static const QSet<int> made { 1,   2,   3,   4,   5,   6,   7,   9,   10,  11,  12,  13,  14,  15,  17,
                                  18,  20,  21,  23,  28,  29,  30,  31,  32,  35,  37,  38,  39,  40,  49,
                                  51,  52,  53,  55,  57,  59,  89,  92,  93,  96,  97,  101, 102, 103, 105,
                                  107, 113, 116, 117, 118, 119, 124, 125, 131, 133, 136, 137, 138, 139, 145,
                                  147, 148, 149, 150, 151, 157, 159, 160, 165, 166, 171, 173, 174, 179, 181,
                                  184, 185, 186, 193, 198, 199, 205, 207, 209, 210, 212, 213 };
    // Values outside 1 to 213, including negatives and a large value, must also give null.
    for (int type : { -1, 0, 8, 214, 300, 65535 })
        QVERIFY2(!IndividualTaxData::CreateForm(type), qPrintable(QString::number(type)));
    // Every code of 1 to 213 outside the table gives none (provincial forms
    // come from the provincial managers).
    for (int type = 1; type <= 213; ++type) {
        if (made.contains(type))
            continue;
        // Held in a unique_ptr so an unexpected object is freed before QVERIFY2 fails and returns.
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::CreateForm(type));
        QVERIFY2(!form, qPrintable(QString::number(type)));
    }
}

void TestPerson::factorySlips_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("cls");
    const TypeClass rows[] = {
        { 1, "TaxData_Slip_T4" },       { 2, "TaxData_Slip_T4A" },
        { 3, "TaxData_Slip_T4AP" },     { 4, "TaxData_Slip_T4RSP" },
        { 5, "TaxData_Slip_T4E" },      { 6, "CSlipData_T4AOAS" },
        { 7, "TaxData_Slip_T4RIF" },    { 8, "TaxData_Slip_T5" },
        { 9, "TaxData_Slip_T3" },       { 10, "CSlipData_T5003" },
        { 11, "CSlipData_T5007" },      { 13, "TaxData_Slip_T5013" },
        { 14, "TaxData_Slip_T4PS" },    { 15, "TaxData_Slip_T4ARCA" },
        { 16, "TaxData_Slip_T5006" },   { 17, "TaxData_Slip_RC62" },
        { 18, "TaxData_Slip_RC210" },   { 21, "TaxData_Slip_MBShelterAssist" },
        { 22, "TaxData_Slip_PRPP" },    { 23, "TaxData_Slip_T1204" },
        { 24, "TaxData_Slip_NR4" },     { 25, "TaxData_Slip_T2202" },
        { 26, "TaxData_Slip_T4FHSA" },
    };
    for (const auto& r : rows)
        QTest::addRow("slip %d", r.type) << r.type << QString::fromLatin1(r.cls);
    // Miss rows carry an empty class name. className of a null slip is also empty, so the same
    // comparison covers both hits and misses.
    for (int miss : { 0, 12, 19, 20, 27, -3 })
        QTest::addRow("slip %d", miss) << miss << QString();
}

void TestPerson::factorySlips()
{
    QFETCH(int, type);
    QFETCH(QString, cls);
    std::unique_ptr<CTaxData_Form> slip(IndividualTaxData::CreateSlip(type));
    QCOMPARE(className(slip.get()), cls);
    if (slip)
        QCOMPARE(slip->getKind(), int(CTaxData_Form::KindSlip));

    // AddSlip makes no entry for a type without a class.
    IndividualTaxData p;
    // An id of 0 lets the person assign the next id. For a miss row AddSlip must return null and
    // leave slips empty.
    const TaxFormEntry* e = p.AddSlip(type, 0, 0);
    QCOMPARE(e != nullptr, !cls.isEmpty());
    QCOMPARE(p.slips.size(), cls.isEmpty() ? 0 : 1);
}

void TestPerson::notesAndWizardRecords()
{
    IndividualTaxData p;
    // Notes are looked up by key. GetNote with create off returns null for an unknown key, while
    // create on adds a note, which is why the count reaches 2.
    TaxNoteEntry* n = p.AddNote(7);
    QVERIFY(n);
    QCOMPARE(n->key, 7);
    QCOMPARE(className(n->note), QStringLiteral("TaxData_TaxNote"));
    QCOMPARE(p.GetNote(7, false), n->note);
    QVERIFY(!p.GetNote(8, false));
    QVERIFY(p.GetNote(8, true));
    QCOMPARE(p.notes.size(), 2);

    // Indexed by type - 1: wizard type 1 builds the first class listed, type 5 the last.
    const char* records[] = { "TaxData_Wizard_General", "TaxData_LastYearAmounts", "CWizData_Dependant",
                              "CWizData_MedExp", "TaxData_RRSPContrib" };
    // Set before the records are made, so each new record must already report the coupled state.
    p.SetCoupledFlag(true);
    for (int type = 1; type <= 5; ++type) {
        TaxWizardEntry* w = p.AddWizardData(type);
        QVERIFY(w);
        QCOMPARE(w->type, type);
        QCOMPARE(className(w->record), QString::fromLatin1(records[type - 1]));
        QVERIFY(w->record->isCoupledReturn());
        QCOMPARE(p.GetWizardData(type, false), w->record);
    }
    // No provincial manager: no type-6 record; other types have none at all.
    QVERIFY(!p.AddWizardData(6));
    QVERIFY(!p.AddWizardData(0));
    QVERIFY(!p.AddWizardData(7));
    QVERIFY(!p.GetWizardData(7, true));
    QCOMPARE(p.wizardData.size(), 5);

    // With the province's library loaded the manager hands its record out.
    p.province = 9;
    // Loads the provincial library for the province set just above. The type-6 record then comes
    // from the manager rather than from a class table.
    QVERIFY(p.LoadMainProvince());
    TaxWizardEntry* prov = p.AddWizardData(6);
    QVERIFY(prov);
    QCOMPARE(prov->record, p.provMgr->GetProvWizardRecord());
}

// ---------------------------------------------------------------- entries

void TestPerson::countsAndIds()
{
    // A fresh person starts numbering at 100 and holds no forms.
    IndividualTaxData p;
    QCOMPARE(p.CountForms(0), 0);
    QCOMPARE(p.nextEntryId, 100);

    // The first T1 asked for with create gets id 100; asking again finds it.
    TaxFormEntry* t1 = p.GetFormEntry(1, 0, true);
    QVERIFY(t1);
    QCOMPARE(t1->id, 100);
    QCOMPARE(p.GetFormEntry(1, 0, true), t1);
    QCOMPARE(p.nextEntryId, 101);

    // These two T2125 entries take ids 101 and 102. CountForms with 0 or no argument counts every
    // form, while CountForms(125) and CountFormsOfType(125) count only that type.
    p.AddForm(125);
    p.AddForm(125);
    QCOMPARE(p.CountForms(0), 3);
    QCOMPARE(p.CountForms(), 3);
    QCOMPARE(p.CountForms(125), 2);
    QCOMPARE(p.CountFormsOfType(125), 2);
    QCOMPARE(p.CountFormsOfType(131), 0);
    QVERIFY(p.HasForm(125));
    QVERIFY(!p.HasForm(131));
    QCOMPARE(ids(p.forms), (QList<int> { 100, 101, 102 }));

    // A given id is kept and leaves the numbering alone.
    TaxFormEntry* s = p.AddSlip(8, 250, 0);
    QCOMPARE(s->id, 250);
    QCOMPARE(p.nextEntryId, 103);
    // Both 0 and a negative id mean "assign one": the first takes 103 and the second 104.
    QCOMPARE(p.AddSlip(8, 0, 0)->id, 103);
    QCOMPARE(p.AddSlip(8, -4, 0)->id, 104);
    QCOMPARE(p.CountSlipsOfType(8), 3);
    QCOMPARE(p.GetSlip(8, 250, false), s->object);
    QVERIFY(!p.GetSlip(8, 251, false));
    QCOMPARE(p.GetSlipId(s->object), 250);
    // GetNextId returns the current counter, 105, and advances it to 106.
    QCOMPARE(p.GetNextId(), 105);
    QCOMPARE(p.nextEntryId, 106);

    // Entry fields by object: the first entry holding it, 0 or false for none.
    QVERIFY(p.SetSlipShareLink(s->object, 7));
    QCOMPARE(p.GetSlipShareLink(s->object), 7);
    QVERIFY(p.SetFormShareLink(t1->object, 9));
    QCOMPARE(p.GetFormShareLink(t1->object), 9);
    QCOMPARE(p.GetFormId(t1->object), 100);
    // A form object that no entry of p holds. Lookups by object report 0 or false for it instead
    // of failing.
    ProbeForm stranger(1);
    QVERIFY(!p.SetFormShareLink(&stranger, 3));
    QCOMPARE(p.GetFormId(&stranger), 0);
    QCOMPARE(p.GetFormShareLink(nullptr), 0);
    // Slip lookups search only the slips list, so the T1 object is not found there.
    QVERIFY(!p.SetSlipShareLink(t1->object, 3)); // a form is no slip
}

void TestPerson::getFormEntry_data()
{
    QTest::addColumn<QList<int>>("t2125Ids"); // entries of type 125 present
    QTest::addColumn<int>("askId");
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("expectId"); // 0: none
    QTest::addColumn<int>("count");    // T2125 entries afterwards

    // With two T2125 entries an id of 0 is ambiguous and gives none, even with create set.
    QTest::newRow("two, id 0") << QList<int> { 120, 121 } << 0 << false << 0 << 2;
    QTest::newRow("two, id 0, create") << QList<int> { 120, 121 } << 0 << true << 0 << 2;
    QTest::newRow("two, id of the second") << QList<int> { 120, 121 } << 121 << false << 121 << 2;
    // An unknown id among several entries gives none and creates nothing.
    QTest::newRow("two, unknown id") << QList<int> { 120, 121 } << 300 << true << 0 << 2;
    // With a single entry of the type, an unknown id falls back to that entry.
    QTest::newRow("one, unknown id") << QList<int> { 120 } << 300 << false << 120 << 1;
    QTest::newRow("one, id 0") << QList<int> { 120 } << 0 << true << 120 << 1;
    QTest::newRow("none") << QList<int> {} << 0 << false << 0 << 0;
    // With no entry, create makes one. The given ids 150, 120 and 121 never advanced the counter,
    // so the new entry gets 100 even when id 300 was asked for.
    QTest::newRow("none, create") << QList<int> {} << 0 << true << 100 << 1;
    QTest::newRow("none, create with an id") << QList<int> {} << 300 << true << 100 << 1;
}

void TestPerson::getFormEntry()
{
    QFETCH(QList<int>, t2125Ids);
    QFETCH(int, askId);
    QFETCH(bool, create);
    QFETCH(int, expectId);
    QFETCH(int, count);

    IndividualTaxData p;
    // An entry of another type with its own id checks that lookups filter by type before they
    // match ids.
    p.AddForm(131, 150); // another type in between
    for (int id : t2125Ids)
        QVERIFY(p.AddForm(125, id));
    TaxFormEntry* e = p.GetFormEntry(125, askId, create);
    QCOMPARE(e ? e->id : 0, expectId);
    if (e)
        QCOMPARE(e->type, 125);
    // Only for rows without create, GetForm with create off must give the same object as the entry
    // found above, or null when none was found.
    if (!create)
        QCOMPARE(p.GetForm(125, askId, false), e ? e->object : nullptr);
    QCOMPARE(p.CountFormsOfType(125), count);
}

void TestPerson::addFormRefusedAndDetached()
{
    IndividualTaxData p;
    // Codes 177 and 178 are refused whether or not the fifth argument is set. A refused add must
    // not use up an id, so the counter stays at 100.
    QVERIFY(!p.AddForm(177));
    QVERIFY(!p.AddForm(178, 0, true, 0, true));
    QVERIFY(!p.AddForm(8)); // no class and no provincial manager
    QCOMPARE(p.forms.size(), 0);
    QCOMPARE(p.nextEntryId, 100);

    // Without the append flag the entry is the caller's.
    TaxFormEntry* loose = p.AddForm(12, 0, false, 5, false);
    QVERIFY(loose);
    QCOMPARE(loose->id, 100);
    QCOMPARE(loose->shareLink, 5);
    QCOMPARE(p.forms.size(), 0);
    // The detached entry and its object belong to the caller, so both are deleted here.
    delete loose->object;
    delete loose;
}

void TestPerson::addFormGivesFlagsAndDependants()
{
    DependantInfoStruct deps;
    IndividualTaxData p(&deps);
    p.SetCoupledFlag(true);
    // A form added while coupled starts out coupled. The following SetCoupledFlag(false) also
    // reaches that form, so the flag is pushed to existing forms, not only to new ones.
    TaxFormEntry* e = p.AddForm(4);
    QVERIFY(e->object->isCoupledReturn());
    p.SetCoupledFlag(false);
    QVERIFY(!e->object->isCoupledReturn());
    QVERIFY(!p.AddForm(9)->object->isCoupledReturn());

    // The other constructor order builds the same person.
    IndividualTaxData q(0, &deps);
    QCOMPARE(q.dependants, &deps);
    QCOMPARE(q.fileVersion, 66098);
    QCOMPARE(q.testPrintMarker, -100);
    QCOMPARE(q.nextEntryId, 100);
    QCOMPARE(q.province, 0);
}

// ---------------------------------------------------------------- copy and compare

void TestPerson::sameness()
{
    // The builder returns a family. Its self member is the individual under test, holding a T1
    // plus two T2125s with different business names, another form, two slips and two notes.
    std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9)
                                         .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                                         .form(125)
                                         .text(TaxData_T2125_New::BUSINESS_NAME, QStringLiteral("Shop"))
                                         .form(125)
                                         .text(TaxData_T2125_New::BUSINESS_NAME, QStringLiteral("Studio"))
                                         .form(4)
                                         .slip(8)
                                         .amount(13, 10.0)
                                         .slip(1)
                                         .note(3)
                                         .note(4)
                                         .build());
    IndividualTaxData& a = *h->self;
    IndividualTaxData b;
    // Assignment gives b its own copies. IsSameAs must then hold in both directions and agree with
    // IsDifferentFrom.
    b = a;
    QVERIFY(b.IsSameAs(a));
    QVERIFY(a.IsSameAs(b));
    QVERIFY(!b.IsDifferentFrom(a));

    // Order of the entries does not matter, share links do not count.
    std::reverse(b.forms.begin(), b.forms.end());
    std::reverse(b.slips.begin(), b.slips.end());
    std::reverse(b.notes.begin(), b.notes.end());
    b.forms.first()->shareLink = 321;
    QVERIFY(b.IsSameAs(a));
    QVERIFY(a.IsSameAs(b));

    // One amount of one form makes them differ.
    b.GetForm(125, a.forms[3]->id)->SetAmount(TaxData_T2125_New::GROSS_SALES, 1.0);
    QVERIFY(!b.IsSameAs(a));
    QVERIFY(b.IsDifferentFrom(a));
    b.GetForm(125, a.forms[3]->id)->SetAmount(TaxData_T2125_New::GROSS_SALES, 0.0);
    QVERIFY(b.IsSameAs(a));

    // A repeated form is matched by its id: swapped ids differ.
    TaxFormEntry* x = b.GetFormEntry(125, a.forms[2]->id);
    TaxFormEntry* y = b.GetFormEntry(125, a.forms[3]->id);
    // Swapping the ids pairs each T2125 with the other business name, so the compare must fail.
    // Swapping back restores the state for the checks below.
    std::swap(x->id, y->id);
    QVERIFY(!b.IsSameAs(a));
    std::swap(x->id, y->id);

    // Slips by type and id, notes by key.
    b.slips.first()->id += 1000;
    QVERIFY(!b.IsSameAs(a));
    b.slips.first()->id -= 1000;
    // After the reverse the first note has key 4. Changing the key breaks the match and setting it
    // back to 4 restores it.
    b.notes.first()->key = 99;
    QVERIFY(!b.IsSameAs(a));
    b.notes.first()->key = 4;

    // Counts first.
    b.AddNote(5);
    QVERIFY(!b.IsSameAs(a));
}

void TestPerson::copyDataFrom()
{
    std::unique_ptr<FamilyTaxData> h(
        ReturnFixtureBuilder(9).form(125).amount(TaxData_T2125_New::GROSS_SALES, 500).slip(8).note(1).build());
    IndividualTaxData& a = *h->self;
    IndividualTaxData b;
    // b now matches a's layout. CopyDataFrom then copies values into b's existing objects and also
    // takes a's counter and file version.
    b = a;
    a.GetForm(125)->SetAmount(TaxData_T2125_New::GROSS_SALES, 700);
    a.slips[0]->object->SetAmount(13, 12.5);
    a.notes[0]->note->SetText(TaxData_TaxNote::TEXT, QStringLiteral("hello"));
    a.nextEntryId = 400;
    a.fileVersion = 66050;
    QVERIFY(b.CopyDataFrom(a));
    QVERIFY(b.IsSameAs(a));
    QCOMPARE(b.nextEntryId, 400);
    QCOMPARE(b.fileVersion, 66050);

    // Another province: false, but the version and the next id are taken.
    IndividualTaxData c;
    c = a;
    // A different province makes CopyDataFrom return false. The counter and version are still
    // taken, but the amount stays at its earlier 700.
    c.province = 1;
    a.nextEntryId = 500;
    a.fileVersion = 66060;
    a.GetForm(125)->SetAmount(TaxData_T2125_New::GROSS_SALES, 900);
    QVERIFY(!c.CopyDataFrom(a));
    QCOMPARE(c.nextEntryId, 500);
    QCOMPARE(c.fileVersion, 66060);
    QCOMPARE(c.GetForm(125)->GetAmount(TaxData_T2125_New::GROSS_SALES), 700.0);

    // Types that differ at one pair: the pairs before it are copied, not after.
    IndividualTaxData d;
    d = a;
    // The pairs are walked in order and the walk stops at the first type mismatch. The T1 earlier
    // in the list gets the new first name, while the last form keeps 900 instead of 1100.
    d.forms.last()->type = 131; // the T2125 is last
    CTaxData_Form* dT1 = d.GetT1(); // the T1 comes before the T2125
    a.GetT1()->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("changed"));
    a.GetForm(125)->SetAmount(TaxData_T2125_New::GROSS_SALES, 1100);
    QVERIFY(!d.CopyDataFrom(a));
    QCOMPARE(dT1->GetText(TaxData_T1New::FIRST_NAME), QStringLiteral("changed"));
    QCOMPARE(d.forms.last()->object->GetAmount(TaxData_T2125_New::GROSS_SALES), 900.0);

    // Counts that differ: nothing is copied.
    IndividualTaxData e;
    e = a;
    // An extra note makes the counts differ, so nothing is copied and the amount stays 1100.
    e.AddNote(2);
    a.GetForm(125)->SetAmount(TaxData_T2125_New::GROSS_SALES, 1);
    QVERIFY(!e.CopyDataFrom(a));
    QCOMPARE(e.GetForm(125)->GetAmount(TaxData_T2125_New::GROSS_SALES), 1100.0);

    // A copy raises the next id above every id it holds.
    IndividualTaxData f;
    f = a;
    // The source counter is lowered to 100, yet the copy must end above the highest id it holds,
    // 102.
    a.nextEntryId = 100;
    QVERIFY(f.CopyDataFrom(a));
    QVERIFY(f.nextEntryId > 102);
}

void TestPerson::clearKeepsNumbering()
{
    IndividualTaxData p;
    p.province = 9;
    p.LoadMainProvince();
    p.password = QStringLiteral("pw");
    p.fileVersion = 66050;
    p.SetCoupledFlag(true);
    p.AddForm(1);
    p.AddForm(4);
    p.AddSlip(1);
    p.AddNote(1);
    p.AddWizardData(1);
    p.AddWizardData(6);
    // The two forms take ids 100 and 101 and the slip takes 102. Notes and wizard records take no
    // id, which leaves the counter at 103.
    QCOMPARE(p.nextEntryId, 103);
    // Clear empties every list and unloads the provinces, but keeps the province code, counter,
    // password, file version and coupled flag. The next form therefore gets 103 and no old id is
    // reused.
    p.Clear();
    QVERIFY(p.forms.isEmpty() && p.slips.isEmpty() && p.notes.isEmpty() && p.wizardData.isEmpty());
    QList<int> loaded;
    p.GetLoadedProvinces(loaded);
    QVERIFY(loaded.isEmpty());
    QCOMPARE(p.province, 9);
    QCOMPARE(p.nextEntryId, 103);
    QCOMPARE(p.password, CString("pw"));
    QCOMPARE(p.fileVersion, 66050);
    QVERIFY(p.coupled);
    QCOMPARE(p.AddForm(1)->id, 103);
}

void TestPerson::assignment()
{
    std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9)
                                         .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                                         .form(125, 180)
                                         .amount(TaxData_T2125_New::GROSS_SALES, 42)
                                         .slip(8, 260)
                                         .build());
    IndividualTaxData& a = *h->self;
    a.forms.last()->shareLink = 77;
    // The stored counter of 120 is below the ids 180 and 260. The copy must still raise its
    // counter above them.
    a.nextEntryId = 120; // below the ids in the lists (an older file)
    a.AddWizardData(1);
    a.AddWizardData(6);
    a.testPrintMarker = 1;
    a.password = QStringLiteral("secret");

    IndividualTaxData b;
    // This entry must be gone after the assignment; b's earlier contents are replaced, not merged.
    b.AddForm(7); // replaced
    b = a;
    QVERIFY(b.IsSameAs(a));
    QCOMPARE(ids(b.forms), ids(a.forms));
    QCOMPARE(b.forms.last()->shareLink, 77);
    QCOMPARE(b.slips.first()->id, 260);
    QCOMPARE(b.province, 9);
    QList<int> loaded;
    b.GetLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int> { 9 });
    QCOMPARE(b.wizardData.size(), 2);
    // Neither the password nor the test-print marker go with the data.
    QVERIFY(b.password.isEmpty());
    // The marker falls back to b's default of -100 rather than taking a's value of 1.
    QCOMPARE(b.testPrintMarker, -100);
    // New entries never reuse an id of the copy.
    QCOMPARE(b.nextEntryId, 261);
    QCOMPARE(b.AddForm(12)->id, 261);
    QVERIFY(!b.forms.contains(nullptr));
    // The objects are the copy's own.
    QVERIFY(b.forms.last()->object != a.forms.last()->object);

    // Assigning a person to itself keeps everything.
    IndividualTaxData& self = b;
    const int count = b.forms.size();
    // Self-assignment must keep the entries and their values rather than clear them first.
    b = self;
    QCOMPARE(b.forms.size(), count);
    QCOMPARE(b.GetForm(125, 180)->GetAmount(TaxData_T2125_New::GROSS_SALES), 42.0);

    // An entry whose object cannot be made again is left out, not followed.
    appendEntry(a, 8, 190, new ProbeForm(8));
    IndividualTaxData c;
    c = a;
    QCOMPARE(c.forms.size(), a.forms.size() - 1);
    QVERIFY(!c.HasForm(8));
}

void TestPerson::removal()
{
    IndividualTaxData p;
    p.province = 9;
    QVERIFY(p.LoadMainProvince());
    TaxFormEntry* sch11 = p.AddForm(11);
    // The provincial manager names the provincial form paired with schedule 11, and
    // GetProvCounterpartForm must find the object added for it.
    const int counterpartType = p.GetProvCounterpartFormType(11);
    QVERIFY(counterpartType > 0);
    TaxFormEntry* prov = p.AddForm(counterpartType);
    QVERIFY(prov && prov->object);
    QCOMPARE(p.GetProvCounterpartForm(sch11->object), prov->object);
    TaxFormEntry* t776 = p.AddForm(12);
    // QPointer becomes null when the object is deleted, which lets the test see deletion without
    // touching freed memory.
    QPointer<CTaxData_Form> t776Object = t776->object;

    // Not from the list: the object goes, the entry stays for the caller.
    p.RemoveForm(t776->object, false, false);
    QVERIFY(!t776Object);
    QCOMPARE(p.forms.size(), 3);
    p.forms.removeOne(t776);
    delete t776;

    // From the list with the counterpart: both entries and objects go.
    QPointer<CTaxData_Form> a = sch11->object, b = prov->object;
    // With both flags set, the schedule and its provincial counterpart lose both their entries and
    // their objects, leaving forms empty.
    p.RemoveForm(sch11->object, true, true);
    QVERIFY(p.forms.isEmpty());
    QVERIFY(!a && !b);

    // An object no entry holds is left alone.
    ProbeForm stranger(4);
    // Objects held by no entry, and null, must be ignored by every removal call. The
    // stack-allocated stranger must not be deleted.
    p.RemoveForm(&stranger, true, false);
    p.RemoveForm(nullptr, true, true);
    p.RemoveSlip(&stranger);
    p.RemoveNote(&stranger);
    p.RemoveSlip(nullptr);

    TaxFormEntry* s1 = p.AddSlip(8);
    TaxFormEntry* s2 = p.AddSlip(8);
    QPointer<CTaxData_Form> s1Object = s1->object;
    // Removing one slip deletes its object and drops its entry, while the other slip stays in
    // place.
    p.RemoveSlip(s1->object);
    QVERIFY(!s1Object);
    QCOMPARE(p.slips, QList<TaxFormEntry*> { s2 });
    TaxNoteEntry* n = p.AddNote(2);
    QPointer<CTaxData_Form> noteObject = n->note;
    p.RemoveNote(n->note);
    QVERIFY(!noteObject);
    QVERIFY(p.notes.isEmpty());
}

void TestPerson::clearLeavesManagerObjects()
{
    // Swaps in a recording provincial library whose calls are logged as strings. takeLog drains
    // the log so later checks see only new calls.
    useRecordingLibrary(5);
    takeLog();
    {
        IndividualTaxData p;
        p.province = 5;
        QVERIFY(p.LoadMainProvince());
        // Scripts the manager to claim forms of type 14 as its own.
        setScript(5, "owns", 14);
        auto* claimed = new ProbeForm(14);
        QPointer<CTaxData_Form> claimedPtr = claimed;
        appendEntry(p, 14, 150, claimed);
        TaxFormEntry* own = p.AddForm(4);
        QPointer<CTaxData_Form> ownPtr = own->object;
        takeLog();
        // Clear asks the manager about each form. The claimed form survives while the person's own
        // form is deleted, and the manager itself is destroyed.
        p.Clear();
        QVERIFY(claimedPtr); // the manager's
        QVERIFY(!ownPtr);
        const QStringList log = takeLog();
        QVERIFY2(log.contains(QStringLiteral("5:IsOwnedForm(14,1)")), qPrintable(log.join(QLatin1Char('\n'))));
        QVERIFY(log.contains(QStringLiteral("5:dtor()")));
        // Clear left the claimed object alive, so the test frees it.
        delete claimed;

        // The removal flag clear when the entry stays with the caller.
        QVERIFY(p.LoadMainProvince());
        TaxFormEntry* e = p.AddForm(4);
        takeLog();
        p.RemoveForm(e->object, false, false);
        // The second argument of IsOwnedForm follows the removal flag: 0 here with the flag off, 1
        // during Clear.
        QVERIFY(takeLog().contains(QStringLiteral("5:IsOwnedForm(4,0)")));
        p.forms.removeOne(e);
        delete e;
    }
    // Clears the script and restores the normal library so later tests see an unscripted province
    // 5.
    setScript(5, "owns", QVariant());
    useOwnLibrary(5);
}

// ---------------------------------------------------------------- names and prefill

void TestPerson::displayName()
{
    IndividualTaxData p;
    TaxFormEntry* shop = p.AddForm(125);
    CString text;
    IndividualTaxData::GetFormDisplayName(true, shop, text);
    // With no caption and share link 0, only the table name for the type is shown.
    QCOMPARE(QString(text), GetFormName(125)); // no caption, not shared

    shop->object->SetText(TaxData_T2125_New::BUSINESS_NAME, QStringLiteral("Shop"));
    shop->shareLink = 300;
    text.clear();
    IndividualTaxData::GetFormDisplayName(true, shop, text);
    // A nonzero share link with the first argument true adds an S- prefix. A multiple type adds
    // the caption and the entry id: here the business name and id 100, as the first entry.
    QCOMPARE(QString(text), QStringLiteral("S-%1 - Shop (100)").arg(GetFormName(125)));
    text.clear();
    // With the first argument false the prefix is dropped even though the share link is still set.
    IndividualTaxData::GetFormDisplayName(false, shop, text);
    QCOMPARE(QString(text), QStringLiteral("%1 - Shop (100)").arg(GetFormName(125)));

    // A type that is not multiple shows the table's name only.
    TaxFormEntry* t1032 = p.AddForm(118);
    t1032->shareLink = 5;
    text.clear();
    IndividualTaxData::GetFormDisplayName(true, t1032, text);
    // Type 118 is not multiple, so no caption or id is added, even though the prefix still is.
    QCOMPARE(QString(text), QStringLiteral("S-") + GetFormName(118));
    QVERIFY(!GetFormName(118).isEmpty());
}

void TestPerson::prefill_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("debug");
    // Each row names a form code whose prefill the switch below checks. The T183 debug row only
    // changes which settings key carries the EFILE number.
    QTest::newRow("T1135") << 101 << false;
    QTest::newRow("RC71") << 53 << false;
    QTest::newRow("T2125 commission") << 131 << false;
    QTest::newRow("T183") << 96 << false;
    QTest::newRow("T183 debug") << 96 << true;
    QTest::newRow("Schedule 5") << 6 << false;
    QTest::newRow("Schedule 6") << 119 << false;
}

void TestPerson::prefill()
{
    QFETCH(int, type);
    QFETCH(bool, debug);
    CReturnSettings::setValue(QStringLiteral("BusinessName"), QStringLiteral("Roy Tax"));
    CReturnSettings::setValue(QStringLiteral("BusinessAddr"), QStringLiteral("1 Main St"));
    CReturnSettings::setValue(QStringLiteral("BusinessCity"), QStringLiteral("Toronto"));
    CReturnSettings::setValue(QStringLiteral("BusinessProv"), QStringLiteral("ON"));
    CReturnSettings::setValue(QStringLiteral("BusinessPostcode"), QStringLiteral("M1M 1M1"));
    CReturnSettings::setValue(QStringLiteral("BusinessPhone"), QStringLiteral("416-555-0199"));
    CReturnSettings::setValue(QStringLiteral("DiscounterCode"), QStringLiteral("D77"));
    CReturnSettings::setValue(QStringLiteral("PreAssessment"), QStringLiteral("1"));
    // A negative post-assessment value is set to check below that the T183 leaves that field at 0.
    CReturnSettings::setValue(QStringLiteral("PostAssessment"), QStringLiteral("-1"));
    // The application publishes the EFILER number under the key of its mode.
    CReturnSettings::setValue(debug ? QStringLiteral("BusinessEFileNumDbg") : QStringLiteral("BusinessEFileNum"),
                              QStringLiteral("K1234"));
    // Debug mode decides which of the two keys the T183 reads the EFILE number from.
    CReturnSettings::setDebugMode(debug);

    PersonWithT1 w;
    w.t1->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    w.t1->SetText(TaxData_T1New::SPOUSE_FIRST_NAME, QStringLiteral("Bob"));
    w.t1->SetText(TaxData_T1New::MAIL_STREET, QStringLiteral("9 Bay St"));
    w.t1->SetText(TaxData_T1New::MAIL_CITY, QStringLiteral("Toronto"));
    w.t1->SetInt(TaxData_T1New::MAIL_PROVINCE, 9);
    w.t1->SetText(TaxData_T1New::MAIL_POSTCODE, QStringLiteral("M5J 2N8"));
    // AddForm with default arguments prefills the new form from the T1 and the settings.
    CTaxData_Form* f = w.p.AddForm(type)->object;

    switch (type) {
    case 101:
        QCOMPARE(f->GetText(TaxData_T1135New::FIRST_NAME), QStringLiteral("Ann"));
        // The T1 first name splits on the space: the first word becomes the first name and the
        // second becomes the initial.
        QCOMPARE(f->GetText(TaxData_T1135New::INITIAL), QStringLiteral("Marie"));
        QCOMPARE(f->GetText(TaxData_T1135New::LAST_NAME), QStringLiteral("Lee"));
        QCOMPARE(f->GetText(TaxData_T1135New::SIN), QStringLiteral("046454286"));
        QCOMPARE(f->GetText(TaxData_T1135New::STREET), QStringLiteral("9 Bay St"));
        QCOMPARE(f->GetText(TaxData_T1135New::CITY), QStringLiteral("Toronto"));
        QCOMPARE(f->GetInt(TaxData_T1135New::PROVINCE), 9);
        QCOMPARE(f->GetText(TaxData_T1135New::POSTCODE), QStringLiteral("M5J 2N8"));
        QCOMPARE(f->GetText(TaxData_T1135New::PHONE), QStringLiteral("416-555-0101"));
        QCOMPARE(f->GetText(TaxData_T1135New::COUNTRY), QStringLiteral("CAN"));
        QCOMPARE(f->GetDate(TaxData_T1135New::DATE), QDate(2025, 1, 1));
        // A foreign mailing address leaves the province out.
        w.t1->SetInt(TaxData_T1New::FOREIGN_ADDRESS, 1);
        // The T1 is changed after the first form was built, so a second T1135 is added to see the
        // change.
        QCOMPARE(w.p.AddForm(101)->object->GetInt(TaxData_T1135New::PROVINCE), 0);
        break;
    case 53:
        QCOMPARE(f->GetText(CTaxData_RC71::BUSINESS_NAME), QStringLiteral("Roy Tax"));
        QCOMPARE(f->GetText(CTaxData_RC71::DISCOUNTER_CODE), QStringLiteral("D77"));
        // The four address settings are joined with a comma and a space.
        QCOMPARE(f->GetText(CTaxData_RC71::BUSINESS_ADDRESS), QStringLiteral("1 Main St, Toronto, ON, M1M 1M1"));
        QCOMPARE(f->GetText(CTaxData_RC71::BUSINESS_PHONE), QStringLiteral("416-555-0199"));
        break;
    case 131:
        // The full name is built from the T1 first and last names, joined with a space.
        QCOMPARE(f->GetText(TaxData_T2125_New::FULL_NAME), QStringLiteral("Ann Marie Lee"));
        QCOMPARE(f->GetText(TaxData_T2125_New::SIN), QStringLiteral("046454286"));
        QCOMPARE(f->GetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL), 0);
        break;
    case 96:
        QCOMPARE(f->GetText(TaxData_T183New::BUSINESS_NAME), QStringLiteral("Roy Tax"));
        QCOMPARE(f->GetText(TaxData_T183New::EFILE_NUM), QStringLiteral("K1234"));
        QCOMPARE(f->GetInt(TaxData_T183New::PRE_ASSESSMENT), 1);
        QCOMPARE(f->GetInt(TaxData_T183New::POST_ASSESSMENT), 0); // no default chosen
        QVERIFY(!f->GetDate(TaxData_T183New::SIGN_DATE).isValid());
        break;
    case 6:
    case 119: {
        // Marital status 0 on the T1 gives 1 on the schedule 5 field and 0 on the schedule 6
        // field. Status 5 flips both, which the new form added below shows.
        const int field = type == 6 ? int(TaxData_Sch5::SPOUSE_CLAIM) : int(TaxData_Sch6::CLAIM_SPOUSE_NO);
        QCOMPARE(f->GetInt(field), type == 6 ? 1 : 0);
        // Without a spouse the schedules answer the other way.
        w.t1->SetInt(TaxData_T1New::MARITAL_STATUS, 5);
        QCOMPARE(w.p.AddForm(type)->object->GetInt(field), type == 6 ? 0 : 1);
        break;
    }
    default:
        // A row added to prefill_data without a matching case fails here instead of passing
        // unchecked.
        QFAIL("row without checks");
    }
}

void TestPerson::prefillWithoutT1()
{
    CReturnSettings::setValue(QStringLiteral("BusinessName"), QStringLiteral("Roy Tax"));
    IndividualTaxData p;
    // With no T1, each form must equal a fresh CreateForm object, including the forms whose
    // prefill reads the settings store.
    for (int type : { 53, 96, 101, 116, 117, 125, 6, 119 }) {
        TaxFormEntry* e = p.AddForm(type);
        std::unique_ptr<CTaxData_Form> fresh(IndividualTaxData::CreateForm(type));
        QVERIFY2(!e->object->IsDifferent(fresh.get()), qPrintable(QString::number(type)));
    }
    // The prefill flag clear leaves a form untouched with a T1 too.
    PersonWithT1 w;
    // The fifth argument turns prefill off. Even with a T1 present, the full name stays empty.
    TaxFormEntry* e = w.p.AddForm(125, 0, true, 0, false);
    QVERIFY(e->object->GetText(TaxData_T2125_New::FULL_NAME).isEmpty());
}

void TestPerson::prefillDatesTheNewT1Adj()
{
    // The test clock fixes what the T1ADJ takes as its date when it is created.
    FixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    PersonWithT1 w;
    CTaxData_Form* first = w.p.AddForm(116)->object;
    QCOMPARE(first->GetDate(CTaxData_T1ADJ::DATE), QDate(2026, 3, 2));
    clock.set(QDateTime(QDate(2026, 4, 15), QTime(8, 0)));
    // A form made after the clock moves takes the new date. The first form keeps the date it got
    // at creation.
    CTaxData_Form* second = w.p.AddForm(116)->object;
    QCOMPARE(second->GetDate(CTaxData_T1ADJ::DATE), QDate(2026, 4, 15));
    QCOMPARE(first->GetDate(CTaxData_T1ADJ::DATE), QDate(2026, 3, 2));
    CTaxData_Form* third = w.p.AddForm(116)->object;
    QCOMPARE(third->GetDate(CTaxData_T1ADJ::DATE), QDate(2026, 4, 15));
}

// Builds a main that runs TestPerson without a GUI application. The moc include is needed because
// a Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPerson)
#include "tst_person.moc"
