// Sharing between spouses, the visitors over a person's lists, the form
// queries and the barcode block of the return file.

#include "ModelTestEnv.h"

#include <ReturnFixtureBuilder.h>

#include <CEnumTaxFormObj.h>
#include <CEnumTaxNoteObj.h>
#include <CEnumTaxSlipObj.h>
#include <CEnumTaxWizardObj.h>
#include <CNetfileGenObj.h>
#include <CSetCoupledFlagObj.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T1New.h>

#include <CTaxData_T5013.h>
#include <DependantInfoStruct.h>
#include <MyDataStream.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TypeTables.h>

#include <QBuffer>
#include <QtTest>

#include <memory>

using namespace ModelTestEnv;

namespace {

using Household = std::unique_ptr<FamilyTaxData>;

// Builds a two-person household: the self first, then a spouse added through spouse(). The
// unique_ptr frees the whole family when the test ends.
Household makeCouple()
{
    return Household(ReturnFixtureBuilder(9)
                         .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                         .spouse(9)
                         .name(QStringLiteral("Bob"), QStringLiteral("Ray"))
                         .build());
}

// One T5013 section: its kind (1 business ... 6 rental), net income and SFD mark.
void setSection(CTaxData_Form* form, int index, int kind, double net = 0.0, bool sfd = false)
{
    // The cast is null for any form that is not a T5013. QVERIFY then fails the test and returns
    // from this helper only, so the calling test keeps running.
    auto* t = dynamic_cast<CTaxData_T5013*>(form);
    QVERIFY(t);
    // The row can be null for an index the form does not hold. The QVERIFY stops before the
    // setters would be called on it.
    FieldValues* row = t->GetRow(CTaxData_T5013::SECTIONS, index);
    QVERIFY(row);
    row->setInt(CTaxData_T5013::SEC_MARKER, kind);
    row->setAmount(CTaxData_T5013::SEC_NET, net);
    row->setFlag(CTaxData_T5013::SEC_SFD, sfd);
}

// A visitor that records its calls and answers false at a chosen visit.
template <typename Base, typename Entry>
class Recorder : public Base
{
public:
    // With the default stopAt of 0 the walk is never stopped. The base has already counted the
    // entry when the comparison runs, so count is at least 1 by then.
    explicit Recorder(int stopAt = 0)
        : m_stopAt(stopAt)
    {
    }
    bool visit(Entry* entry, void* param) override
    {
        // The base visit runs first because it is what increments count. The stop test below
        // depends on that count including this entry.
        Base::visit(entry, param);
        calls << QStringLiteral("visit");
        params << param;
        // Answers false exactly when count reaches m_stopAt. For example, with stopAt 2 the second
        // visit returns false and a third entry is never visited.
        return this->count != m_stopAt;
    }
    // The order of calls the walk made, as "begin", "visit" and "end" strings.
    QStringList calls;
    // The param pointer received by each call, in call order, so a test can check that every call
    // got the same context.
    QList<void*> params;

private:
    int m_stopAt;
};

// Adds recording of the begin and end calls, so a test can see that the walk frames its visits
// even when a visit stops it early.
template <typename Base, typename Entry>
class FramedRecorder : public Recorder<Base, Entry>
{
public:
    using Recorder<Base, Entry>::Recorder;
    bool begin(void* param) override
    {
        this->calls << QStringLiteral("begin");
        this->params << param;
        return false; // not used by the walk
    }
    bool end(void* param) override
    {
        this->calls << QStringLiteral("end");
        this->params << param;
        return false;
    }
};

// The bytes of a barcode block as a record would hold them, followed by the
// record's closing run and a marker.
struct Block
{
    // Declared before out: members are built in declaration order, so the array exists before the
    // stream takes its address.
    QByteArray bytes;
    QDataStream out { &bytes, QIODevice::WriteOnly };
    // Pins the stream version so the encoding does not follow whatever Qt defaults to.
    Block() { out.setVersion(QDataStream::Qt_5_15); }
    // Appends a four-byte integer, the form the reader takes lengths and counts in. It returns the
    // block so writes can be chained.
    Block& i32(qint32 v)
    {
        out << v;
        return *this;
    }
    // Writes the bytes with no length prefix, unlike streaming a QByteArray, so the block holds
    // exactly the page contents given.
    Block& raw(const QByteArray& b)
    {
        out.writeRawData(b.constData(), b.size());
        return *this;
    }
};

// The run that barcodeSkip appends after each intact block, followed by a marker. The old-record
// rows also plant it inside blocks for the reader to find.
const QByteArray closingRun("bbbbbbbb");

}

// Drives the household model through sharing, list walks, queries and barcode skipping. Each slot
// builds its own data.
class TestSharing : public QObject
{
    Q_OBJECT

private slots:
    void shareSingleForm();
    void shareWhenTheOtherHoldsSeveral();
    void shareSfdFormTwice();
    void shareRefusals();
    void unshareForm();
    void unshareTouchesOnlyTheLinkedForm();
    void shareSlip();
    void sharedSlipPart();

    void walks();
    void wizardWalkReachesTheEnd();
    void coupledFlagVisitor();
    void netfileVisitor();

    void incomeQueries_data();
    void incomeQueries();
    void selfEmploymentForms();
    void nonLossSelfEmploymentIncome();
    void listQueries();
    void provinceQueries();

    void barcodeWrite();
    void barcodeSkip_data();
    void barcodeSkip();
};

// ---------------------------------------------------------------- sharing

void TestSharing::shareSingleForm()
{
    // After one share, each entry's shareLink holds the other's id.
    Household h = makeCouple();
    TaxFormEntry* mine = h->self->AddForm(118);
    QVERIFY(!h->spouse->HasForm(118));
    h->ShareForm(mine->object);
    TaxFormEntry* theirs = h->spouse->GetFormEntry(118);
    QVERIFY(theirs);
    QCOMPARE(mine->shareLink, theirs->id);
    QCOMPARE(theirs->shareLink, mine->id);
    QVERIFY(h->IsFormShared(mine->object));
    // After switching with -1, the shared query answers for the spouse's entry and no longer for
    // Ann's.
    h->SetCurrentPerson(-1);
    QVERIFY(h->IsFormShared(theirs->object));
    QVERIFY(!h->IsFormShared(mine->object)); // not the spouse's entry

    // Sharing again links the same pair.
    h->SetCurrentPerson(-2);
    // Sharing this type again must neither add a second copy nor relink. Contrast
    // shareSfdFormTwice, where type 125 makes a copy each time.
    h->ShareForm(mine->object, 0);
    QCOMPARE(h->spouse->CountFormsOfType(118), 1);
    QCOMPARE(mine->shareLink, theirs->id);
}

void TestSharing::shareWhenTheOtherHoldsSeveral()
{
    // The spouse already holds two forms of the type, so there is no single counterpart to link.
    Household h = makeCouple();
    TaxFormEntry* mine = h->self->AddForm(118);
    mine->shareLink = 999;
    TaxFormEntry* a = h->spouse->AddForm(118);
    TaxFormEntry* b = h->spouse->AddForm(118);
    h->ShareForm(mine->object);
    // The share gives up: the stale link 999 is cleared, neither spouse form is linked, and no
    // copy is added.
    QCOMPARE(mine->shareLink, 0);
    QCOMPARE(a->shareLink, 0);
    QCOMPARE(b->shareLink, 0);
    QCOMPARE(h->spouse->CountFormsOfType(118), 2);
}

void TestSharing::shareSfdFormTwice()
{
    // Type 125 is filled in first so the test can check that the copies carry the values.
    Household h = makeCouple();
    TaxFormEntry* mine = h->self->AddForm(125);
    mine->object->SetText(TaxData_T2125_New::BUSINESS_NAME, QStringLiteral("Shop"));
    mine->object->SetAmount(TaxData_T2125_New::GROSS_SALES, 1000);
    // Copies take their ids from the spouse's nextEntryId in order. Both shares consume one id
    // each, so the ids are spouseNext and spouseNext + 1.
    const int spouseNext = h->spouse->nextEntryId;
    h->ShareForm(mine->object);
    h->ShareForm(mine->object);
    QList<TaxFormEntry*> copies;
    h->spouse->GetFormEntriesOfType(125, copies);
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies[0]->id, spouseNext);
    QCOMPARE(copies[1]->id, spouseNext + 1);
    QCOMPARE(h->spouse->nextEntryId, spouseNext + 2);
    // Each copy links back to Ann's entry and is a separate object holding the same values.
    for (TaxFormEntry* c : copies) {
        QCOMPARE(c->shareLink, mine->id);
        QVERIFY(c->object != mine->object);
        QCOMPARE(c->object->GetAmount(TaxData_T2125_New::GROSS_SALES), 1000.0);
        QCOMPARE(c->object->GetText(TaxData_T2125_New::BUSINESS_NAME), QStringLiteral("Shop"));
    }
    // Ann's entry can hold only one link, and it ends up on the later copy.
    QCOMPARE(mine->shareLink, copies[1]->id);
}

void TestSharing::shareRefusals()
{
    Household h = makeCouple();
    // The refusals below must leave the spouse's form count unchanged.
    const int before = h->spouse->forms.size();
    // Not sharable.
    CTaxData_Form* t1 = h->self->GetT1();
    // The T1 itself and type 59 are refused; their links stay 0.
    h->ShareForm(t1);
    QCOMPARE(h->self->GetFormShareLink(t1), 0);
    TaxFormEntry* t777 = h->self->AddForm(59); // an SFD form kept to one employee
    h->ShareForm(t777->object);
    QCOMPARE(t777->shareLink, 0);
    // No entry for the object.
    ProbeForm stranger(125);
    // An object with no entry in the person's lists, and a null pointer, add nothing. UnshareForm
    // returns false for both.
    h->ShareForm(&stranger);
    h->ShareForm(nullptr);
    QCOMPARE(h->spouse->forms.size(), before);
    QVERIFY(!h->UnshareForm(&stranger));
    QVERIFY(!h->UnshareForm(nullptr));

    // A single household shows nothing as shared, links or not.
    Household s(ReturnFixtureBuilder(9).form(125).slip(8).build());
    // Links are set by hand on a household with no spouse; the shared queries still answer false.
    s->self->forms.last()->shareLink = 5;
    s->self->slips.last()->shareLink = 6;
    QVERIFY(!s->IsFormShared(s->self->forms.last()->object));
    QVERIFY(!s->IsSlipShared(s->self->slips.last()->object));
}

void TestSharing::unshareForm()
{
    Household h = makeCouple();
    // Unsharing clears both links but leaves the spouse's copy in place.
    TaxFormEntry* mine = h->self->AddForm(125);
    h->ShareForm(mine->object);
    TaxFormEntry* theirs = h->spouse->GetFormEntry(125);
    QVERIFY(theirs && theirs->shareLink == mine->id);
    const int spouseForms = h->spouse->forms.size();
    QVERIFY(h->UnshareForm(mine->object));
    QCOMPARE(mine->shareLink, 0);
    QCOMPARE(theirs->shareLink, 0);
    QCOMPARE(h->spouse->forms.size(), spouseForms);

    // The counterpart gone: the current link is still cleared, nothing added.
    TaxFormEntry* t1032 = h->self->AddForm(118);
    t1032->shareLink = 4321;
    QVERIFY(h->UnshareForm(t1032->object));
    QCOMPARE(t1032->shareLink, 0);
    QVERIFY(!h->spouse->HasForm(118));
}

void TestSharing::unshareTouchesOnlyTheLinkedForm()
{
    // Ann's T2125 points at an entry the spouse no longer has; the spouse's
    // only T2125 is shared with another of Ann's forms.
    Household h = makeCouple();
    // stale points at a missing id, while partner and theirs form a real pair that must survive.
    TaxFormEntry* stale = h->self->AddForm(125);
    TaxFormEntry* partner = h->self->AddForm(125);
    TaxFormEntry* theirs = h->spouse->AddForm(125);
    stale->shareLink = 555;
    partner->shareLink = theirs->id;
    theirs->shareLink = partner->id;
    // Only the stale link is cleared. The spouse's entry is not matched by type, so the pair stays
    // linked.
    QVERIFY(h->UnshareForm(stale->object));
    QCOMPARE(stale->shareLink, 0);
    QCOMPARE(theirs->shareLink, partner->id);
    QCOMPARE(partner->shareLink, theirs->id);

    // The same for slips.
    TaxFormEntry* s1 = h->self->AddSlip(8);
    TaxFormEntry* s2 = h->spouse->AddSlip(8);
    // The slip links point at different ids that do not match each other, so unsharing s1 must
    // leave s2 alone.
    s1->shareLink = 777;
    s2->shareLink = 778;
    QVERIFY(h->UnshareSlip(s1->object));
    QCOMPARE(s1->shareLink, 0);
    QCOMPARE(s2->shareLink, 778);
}

void TestSharing::shareSlip()
{
    Household h = makeCouple();
    TaxFormEntry* mine = h->self->AddSlip(8);
    mine->object->SetAmount(TaxData_Slip_T5::BOX_13, 120.5);
    // A type 8 slip is copied to the spouse with mutual links, like a form.
    h->ShareSlip(mine->object);
    QCOMPARE(h->spouse->slips.size(), 1);
    TaxFormEntry* theirs = h->spouse->slips.first();
    QCOMPARE(theirs->type, 8);
    QCOMPARE(theirs->shareLink, mine->id);
    QCOMPARE(mine->shareLink, theirs->id);
    QVERIFY(h->IsSlipShared(mine->object));
    QCOMPARE(theirs->object->GetAmount(TaxData_Slip_T5::BOX_13), 120.5);
    // The copy is a slip of its own.
    theirs->object->SetAmount(TaxData_Slip_T5::BOX_13, 99);
    QCOMPARE(mine->object->GetAmount(TaxData_Slip_T5::BOX_13), 120.5);

    // Unsharing clears both links and keeps the spouse's copy.
    QVERIFY(h->UnshareSlip(mine->object));
    QCOMPARE(mine->shareLink, 0);
    QCOMPARE(theirs->shareLink, 0);
    QCOMPARE(h->spouse->slips.size(), 1);

    // A slip kind that is not shared, and a slip with no entry.
    TaxFormEntry* t4 = h->self->AddSlip(1);
    h->ShareSlip(t4->object);
    ProbeForm stranger(8);
    h->ShareSlip(&stranger);
    QCOMPARE(t4->shareLink, 0);
    QCOMPARE(h->spouse->slips.size(), 1);
    QVERIFY(!h->UnshareSlip(&stranger));
}

void TestSharing::sharedSlipPart()
{
    // A person made on its own, outside a household.
    IndividualTaxData p;
    QVERIFY(!p.HasSharedSlip());
    TaxFormEntry* t5 = p.AddSlip(8);
    p.AddSlip(1);
    // Neither a type 1 slip nor a type 8 slip with no share percent counts as shared.
    QVERIFY(!p.HasSharedSlip());
    t5->object->SetAmount(TaxData_Slip_T5::SHARE_PERCENT, 50);
    // A nonzero SHARE_PERCENT on the type 8 slip is enough to make it count.
    QVERIFY(p.HasSharedSlip());
}

// ---------------------------------------------------------------- visitors

void TestSharing::walks()
{
    // The builder adds forms 4 and 7, three slips and three notes. The person then holds four
    // forms, as the trailing comment lists.
    Household h(ReturnFixtureBuilder(9).form(4).form(7).slip(1).slip(8).slip(9).note(1).note(2).note(3).build());
    IndividualTaxData& p = *h->self; // forms 93, 1, 4, 7
    int context = 0;

    // Stops at the second of four forms. The end call is still made after the visit that returned
    // false.
    FramedRecorder<CEnumTaxFormObj, TaxFormEntry> forms(2);
    p.EnumForms(forms, &context);
    QCOMPARE(forms.calls, (QStringList { "begin", "visit", "visit", "end" }));
    QCOMPARE(forms.count, 2);
    for (void* param : forms.params)
        QCOMPARE(param, static_cast<void*>(&context));

    // With no stop value, all four forms are visited and the walk closes with end.
    FramedRecorder<CEnumTaxFormObj, TaxFormEntry> all;
    p.EnumForms(all);
    QCOMPARE(all.count, 4);
    QCOMPARE(all.calls.last(), QStringLiteral("end"));

    FramedRecorder<CEnumTaxSlipObj, TaxFormEntry> slips(1);
    p.EnumSlips(slips, &context);
    QCOMPARE(slips.calls, (QStringList { "begin", "visit", "end" }));

    // Notes are walked without begin and end overrides; the stop at 2 still holds.
    Recorder<CEnumTaxNoteObj, TaxNoteEntry> notes(2);
    p.EnumNotes(notes, &context);
    QCOMPARE(notes.count, 2);

    // The bases count every entry and go on.
    CEnumTaxFormObj plainForms;
    CEnumTaxSlipObj plainSlips;
    CEnumTaxNoteObj plainNotes;
    QCOMPARE(plainForms.count, 0);
    p.EnumForms(plainForms);
    p.EnumSlips(plainSlips);
    p.EnumNotes(plainNotes);
    QCOMPARE(plainForms.count, 4);
    QCOMPARE(plainSlips.count, 3);
    QCOMPARE(plainNotes.count, 3);
    // The base begin and end answer true and need no param.
    QVERIFY(plainForms.begin(nullptr) && plainForms.end(nullptr));
}

void TestSharing::wizardWalkReachesTheEnd()
{
    IndividualTaxData p;
    // Five wizard entries, of types 1 to 5.
    for (int type = 1; type <= 5; ++type)
        p.AddWizardData(type);
    // The stopper returns false at the first visit, yet count reaches 5. The wizard walk goes on
    // through every entry.
    Recorder<CEnumTaxWizardObj, TaxWizardEntry> stopper(1);
    p.EnumWizardData(stopper);
    QCOMPARE(stopper.count, 5);
    CEnumTaxWizardObj plain;
    p.EnumWizardData(plain);
    QCOMPARE(plain.count, 5);
}

void TestSharing::coupledFlagVisitor()
{
    Household h(ReturnFixtureBuilder(9).form(4).form(125).build());
    IndividualTaxData& p = *h->self;
    CSetCoupledFlagObj v;
    QCOMPARE(v.count, 0);
    // The visitor reads the bool behind param and writes it into each form's coupled flag. It
    // counts all four forms.
    bool coupled = true;
    p.EnumForms(v, &coupled);
    QCOMPARE(v.count, 4);
    for (const TaxFormEntry* e : p.forms)
        QVERIFY(e->object->isCoupledReturn());
    // A second, fresh visitor with false turns every flag back off.
    coupled = false;
    CSetCoupledFlagObj off;
    p.EnumForms(off, &coupled);
    for (const TaxFormEntry* e : p.forms)
        QVERIFY(!e->object->isCoupledReturn());
}

void TestSharing::netfileVisitor()
{
    IndividualTaxData p;
    // Each ProbeForm bumps writes when it is written out, so the count shows which entries the
    // visitor wrote.
    int writes = 0;
    for (int type : { 1, 19, 35 })
        appendEntry(p, type, 100 + type, new ProbeForm(quint16(type), &writes));
    NetfileGenObjParamStru param;
    CNetfileGenObj v;
    QCOMPARE(v.count, 0);
    // Only two of the three forms are written and one is counted as a T2209. count still covers
    // all three entries, written or not.
    p.EnumForms(v, &param);
    QCOMPARE(writes, 2);
    QCOMPARE(param.t2209Count, 1);
    QCOMPARE(v.count, 3);

    // The other skipped types and the selected-financial-data statements.
    writes = 0;
    IndividualTaxData q;
    // Of these eight types, two are written and one is counted as a T2209. The visitor still
    // visits all eight.
    for (int type : { 22, 33, 109, 125, 12, 92, 35, 4 })
        appendEntry(q, type, 200 + type, new ProbeForm(quint16(type), &writes));
    NetfileGenObjParamStru param2;
    CNetfileGenObj v2;
    q.EnumForms(v2, &param2);
    QCOMPARE(writes, 2); // the T2209 and Schedule 3
    QCOMPARE(param2.t2209Count, 1);
    QCOMPARE(v2.count, 8);
}

// ---------------------------------------------------------------- queries

void TestSharing::incomeQueries_data()
{
    // A negative type adds a raw entry under id 150: with a ProbeForm, or with no object for -38.
    QTest::addColumn<int>("type");   // form added (38: a T5013)
    QTest::addColumn<int>("choice"); // T2125 choice, or the T5013 section kind
    QTest::addColumn<QString>("expect"); // the queries that answer true: R B P C F A

    // An empty person answers false to every income query.
    QTest::newRow("nothing") << 0 << 0 << QString();
    QTest::newRow("T776") << 12 << 0 << QStringLiteral("R");
    QTest::newRow("T2125 business") << 125 << 0 << QStringLiteral("B");
    QTest::newRow("T2125 professional") << 125 << 1 << QStringLiteral("P");
    // Choice 2 on a T2125 answers no query. Commission income shows only through form 131.
    QTest::newRow("T2125 commission choice") << 125 << 2 << QString();
    QTest::newRow("T2125 commission form") << 131 << 0 << QStringLiteral("C");
    QTest::newRow("T2121") << 51 << 0 << QStringLiteral("F");
    QTest::newRow("T1163") << 15 << 0 << QStringLiteral("A");
    QTest::newRow("T2042") << 21 << 0 << QStringLiteral("A");
    QTest::newRow("T5013 business") << 38 << 1 << QStringLiteral("B");
    QTest::newRow("T5013 professional") << 38 << 2 << QStringLiteral("P");
    QTest::newRow("T5013 commission") << 38 << 3 << QStringLiteral("C");
    QTest::newRow("T5013 farming") << 38 << 4 << QStringLiteral("A");
    QTest::newRow("T5013 fishing") << 38 << 5 << QStringLiteral("F");
    QTest::newRow("T5013 rental") << 38 << 6 << QStringLiteral("R");
    // A T5013 whose section kind is 0 gives no income of any kind.
    QTest::newRow("T5013 empty") << 38 << 0 << QString();
    QTest::newRow("T5013 without object") << -38 << 0 << QString();
    // Type 109 counts as farming even with only a ProbeForm behind it.
    QTest::newRow("T1273") << -109 << 0 << QStringLiteral("A");
}

void TestSharing::incomeQueries()
{
    QFETCH(int, type);
    QFETCH(int, choice);
    QFETCH(QString, expect);
    IndividualTaxData p;
    // The raw entry has no form-specific fields, so only its type can drive the answers.
    if (type < 0) {
        appendEntry(p, -type, 150, type == -38 ? nullptr : new ProbeForm(quint16(-type)));
    } else if (type > 0) {
        CTaxData_Form* f = p.AddForm(type)->object;
        if (type == 125)
            f->SetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL, choice);
        if (type == 38)
            setSection(f, 1, choice);
    }
    // Letters are added in the same fixed order as the expect column, so an extra or missing
    // answer changes the string.
    QString got;
    got += p.HasRentalIncome() ? QStringLiteral("R") : QString();
    got += p.HasBusinessIncome() ? QStringLiteral("B") : QString();
    got += p.HasProfessionalIncome() ? QStringLiteral("P") : QString();
    got += p.HasCommissionIncome() ? QStringLiteral("C") : QString();
    got += p.HasFishingIncome() ? QStringLiteral("F") : QString();
    got += p.HasFarmingIncome() ? QStringLiteral("A") : QString();
    QCOMPARE(got, expect);
}

void TestSharing::selfEmploymentForms()
{
    IndividualTaxData p;
    QVERIFY(!p.HasSelfEmploymentForms());
    QCOMPARE(p.CountSFDPages(), 0);
    CTaxData_Form* t5013 = p.AddForm(38)->object;
    // A T5013 with sections but no SFD mark does not count as a self-employment form.
    setSection(t5013, 0, 1, 100.0, false);
    QVERIFY(!p.HasSelfEmploymentForms()); // a T5013 without an SFD part
    // Each SFD-marked section adds one SFD page: one after this call, two after the next.
    setSection(t5013, 2, 6, 50.0, true);
    QVERIFY(p.HasSelfEmploymentForms());
    QCOMPARE(p.CountSFDPages(), 1);
    setSection(t5013, 3, 4, 10.0, true);
    QCOMPARE(p.CountSFDPages(), 2);

    IndividualTaxData q;
    // Type 109 alone counts as self-employment and gives two pages.
    appendEntry(q, 109, 150, new ProbeForm(109));
    QVERIFY(q.HasSelfEmploymentForms());
    QCOMPARE(q.CountSFDPages(), 2);
    // Forms 12 and 125 add one page each (2 + 1 + 1 = 4); form 4 adds none.
    q.AddForm(12);
    q.AddForm(125);
    q.AddForm(4); // no statement
    QCOMPARE(q.CountSFDPages(), 4);
    IndividualTaxData r;
    r.AddForm(125);
    QVERIFY(r.HasSelfEmploymentForms());
}

void TestSharing::nonLossSelfEmploymentIncome()
{
    IndividualTaxData p;
    // With no forms the total is 0.
    QCOMPARE(p.GetNonLossSelfEmploymentIncome(), 0.0);
    p.AddForm(125)->object->SetAmount(TaxData_T2125_New::NET_INCOME, -500); // a loss: left out
    p.AddForm(21)->object->SetAmount(TaxData_T2042New::NET_INCOME, 1000);
    CTaxData_Form* t5013 = p.AddForm(38)->object;
    // The sections sum to -300 + 100 = -200. The T5013 is added whatever its sign, so the total is
    // 1000 - 200 = 800, with the T2125 loss left out.
    setSection(t5013, 0, 1, -300);
    setSection(t5013, 1, 6, 100);
    // The T5013's total counts whatever its sign.
    QCOMPARE(p.GetNonLossSelfEmploymentIncome(), 800.0);

    // A partner's T2125 counts the partner's share.
    CTaxData_Form* partner = p.AddForm(131)->object;
    partner->SetAmount(TaxData_T2125_New::PARTNERSHIP_PERCENT, 50);
    partner->SetAmount(TaxData_T2125_New::NET_INCOME, 600);
    partner->SetAmount(TaxData_T2125_New::YOUR_SHARE, 300);
    QCOMPARE(p.GetNonLossSelfEmploymentIncome(), 1100.0);
    // Below the 0.009 threshold a statement adds nothing.
    p.AddForm(51)->object->SetAmount(TaxData_T2121New::NET_INCOME, 0.005);
    QCOMPARE(p.GetNonLossSelfEmploymentIncome(), 1100.0);
}

void TestSharing::listQueries()
{
    DependantInfoStruct deps;
    IndividualTaxData p(&deps);
    // Two type 35 forms around a type 4 form, then a raw type 35 entry with no object.
    TaxFormEntry* a = p.AddForm(35);
    p.AddForm(4);
    TaxFormEntry* b = p.AddForm(35);
    appendEntry(p, 35, 170, nullptr);
    // The list starts with a null so the test can show that results are appended, not replaced.
    QList<TaxFormEntry*> entries { nullptr };
    p.GetFormEntriesOfType(35, entries);
    // The null, a, b and the object-less entry make four.
    QCOMPARE(entries.size(), 4); // appended to what was there
    QCOMPARE(entries.mid(1, 2), (QList<TaxFormEntry*> { a, b }));
    QList<CTaxData_Form*> t2209;
    p.GetT2209Forms(t2209);
    // The T2209 list holds objects and leaves out the entry with no object.
    QCOMPARE(t2209, (QList<CTaxData_Form*> { a->object, b->object }));
    TaxFormEntry* s = p.AddSlip(8);
    p.AddSlip(1);
    QList<TaxFormEntry*> slips;
    p.GetSlipEntriesOfType(8, slips);
    QCOMPARE(slips, QList<TaxFormEntry*> { s });

    // With no dependant data, the answer is false.
    QVERIFY(!p.HasYoungDependant());
    deps.AllocData(2);
    deps.pData[0].birthDate = QDate(1950, 1, 1);
    deps.pData[0].code = DEP_REL_PARENT;
    // The parent entry does not count; the child entry set next does.
    QVERIFY(!p.HasYoungDependant());
    deps.pData[1].birthDate = QDate(2015, 6, 1);
    deps.pData[1].code = DEP_REL_CHILD;
    QVERIFY(p.HasYoungDependant());

    const int codes[] = { 3, 7, 9 };
    // The last argument limits how many codes are checked. 9 sits third, so a limit of 2 misses
    // it. A limit of 0 or below finds nothing.
    QVERIFY(IndividualTaxData::SetContainsAny(QSet<int> { 9 }, codes, 3));
    QVERIFY(!IndividualTaxData::SetContainsAny(QSet<int> { 9 }, codes, 2));
    QVERIFY(!IndividualTaxData::SetContainsAny(QSet<int> { 3 }, codes, 0));
    QVERIFY(!IndividualTaxData::SetContainsAny(QSet<int> { 3 }, codes, -1));
}

void TestSharing::provinceQueries()
{
    Household h(ReturnFixtureBuilder(9).form(4).build());
    IndividualTaxData& p = *h->self;
    // GetMissingProvinceForms creates a new entry for each missing form, with no object, link 0
    // and an id from nextEntryId. The caller owns these entries and frees them.
    const int next = p.nextEntryId;
    QList<TaxFormEntry*> missing;
    p.GetMissingProvinceForms(9, missing);
    QCOMPARE(types(missing), QList<int> { FORM_ON428 });
    QCOMPARE(missing[0]->id, next);
    QVERIFY(!missing[0]->object && missing[0]->shareLink == 0);
    QCOMPARE(p.nextEntryId, next + 1);
    qDeleteAll(missing);
    missing.clear();

    // Once the form is present, with any link, nothing is missing.
    TaxFormEntry* on428 = p.AddForm(FORM_ON428);
    on428->shareLink = 3;
    p.GetMissingProvinceForms(9, missing);
    QVERIFY(missing.isEmpty());

    QList<TaxFormEntry*> ofProvince;
    // The result holds new entries that copy id, link and object pointer. The caller frees the
    // entries, while the form object stays with on428.
    p.GetFormsOfProvince(9, ofProvince);
    QCOMPARE(types(ofProvince), QList<int> { FORM_ON428 });
    QVERIFY(ofProvince[0] != on428);
    QCOMPARE(ofProvince[0]->id, on428->id);
    QCOMPARE(ofProvince[0]->shareLink, 3);
    QCOMPARE(ofProvince[0]->object, on428->object);
    qDeleteAll(ofProvince);
    ofProvince.clear();
    // A different province returns no forms.
    p.GetFormsOfProvince(1, ofProvince);
    QVERIFY(ofProvince.isEmpty());

    QVERIFY(!p.HasInvalidProvince());
    // 13 is still accepted and 14 is not.
    p.province = 13;
    QVERIFY(!p.HasInvalidProvince());
    p.province = 14;
    QVERIFY(p.HasInvalidProvince());
}

// ---------------------------------------------------------------- barcode block

void TestSharing::barcodeWrite()
{
    Household h = makeCouple();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    // For this couple the block is four zero bytes: a zero length with nothing after it.
    h->self->WriteBarcodeArchive(ar);
    QCOMPARE(bytes, QByteArray(4, '\0'));

    // What is written is read back to the byte.
    buf.close();
    buf.open(QIODevice::ReadOnly);
    MyDataStream in(&buf, MyDataStream::Loading);
    // Skipping must consume exactly the bytes written, with no failure.
    h->self->SkipBarcodeArchive(in);
    QVERIFY(!in.failed());
    QVERIFY(buf.atEnd());
}

void TestSharing::barcodeSkip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("block");
    // A position in the combined bytes, counted from the start of the block.
    QTest::addColumn<int>("stopAt"); // where the reader leaves the device
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("more"); // the record goes on after the block

    // Damaged rows force more to false, so nothing follows a damaged block and only the block's
    // own bytes are left to read.
    auto row = [](const char* name, int version, const Block& b, int stopAt, bool damaged, bool more = true) {
        QTest::newRow(name) << version << b.bytes << stopAt << damaged << (more && !damaged);
    };
    // The block's size so far, which is where the reader should stop when it reads every part.
    auto tail = [](Block& b) { return int(b.bytes.size()); };

    Block empty;
    empty.i32(0);
    // The layout is a T1 page length and its bytes, then a page count, then a length and bytes for
    // each page. A zero T1 length ends the block after 4 bytes.
    row("empty block", 66098, empty, 4, false);
    Block negative;
    negative.i32(-7).raw("junk");
    // A negative T1 length also ends the block after 4 bytes, without damage, leaving the junk
    // unread.
    row("negative length", 66098, negative, 4, false);

    Block onePage;
    onePage.i32(5).raw("T1pg.").i32(0);
    row("T1 page, no SFD page", 66098, onePage, tail(onePage), false);

    Block twoPages;
    twoPages.i32(3).raw("abc").i32(2).i32(4).raw("dddd").i32(1).raw("e");
    row("two pages", 66098, twoPages, tail(twoPages), false);
    // At version 66064 the page-by-page layout is read, as at 66098.
    row("two pages at 66064", 66064, twoPages, tail(twoPages), false);

    Block zeroPage;
    zeroPage.i32(3).raw("abc").i32(2).i32(0).i32(2).raw("zz");
    row("a page of length 0", 66098, zeroPage, tail(zeroPage), false);

    Block negativeCount;
    // A negative page count ends the block right after the count.
    negativeCount.i32(3).raw("abc").i32(-1);
    row("negative page count", 66098, negativeCount, tail(negativeCount), false);

    // Older records: the reader looks for the record's closing run.
    Block old;
    // For version 66063 the reader searches the bytes after the page count for the closing run and
    // stops at its first byte.
    old.i32(3).raw("abc").i32(2).raw(QByteArray(50, 'x'));
    const int runAt = tail(old);
    old.raw(closingRun);
    row("old record, run found", 66063, old, runAt, false);

    Block oldEdge;
    oldEdge.i32(3).raw("abc").i32(2);
    const int peekFrom = tail(oldEdge);
    oldEdge.raw(QByteArray(3100 - 8, 'x'));
    const int edgeRun = tail(oldEdge);
    oldEdge.raw(closingRun).raw("tail");
    // Counted from peekFrom, the run occupies bytes 3092 to 3099, so it ends at byte 3100.
    QCOMPARE(edgeRun - peekFrom, 3092); // the run ends at the last byte peeked
    row("old record, run at the end of the look-ahead", 66063, oldEdge, edgeRun, false);

    Block oldFar;
    oldFar.i32(3).raw("abc").i32(2);
    const int farFrom = tail(oldFar);
    // One more filler byte puts the run's end at 3101, past the look-ahead. The reader then stays
    // just after the page count.
    oldFar.raw(QByteArray(3100 - 7, 'x')).raw(closingRun);
    row("old record, run beyond the look-ahead", 66063, oldFar, farFrom, false);

    Block oldShort;
    oldShort.i32(3).raw("abc").i32(1);
    const int shortFrom = tail(oldShort);
    oldShort.raw("bbbbbbb");
    // With only seven bytes left the run cannot fit. The reader stays after the count, and no
    // closing run is appended.
    row("old record, fewer than 8 bytes left", 66000, oldShort, shortFrom, false, false);

    // Lengths beyond the bytes left are damage, never an allocation.
    Block bigT1;
    // The T1 length is far more than the three bytes left. Reading fails after the length field,
    // at 4.
    bigT1.i32(0x7fffffff).raw("abc");
    row("oversized T1 page", 66098, bigT1, 4, true);
    Block bigCount;
    bigCount.i32(1).raw("a").i32(100000).i32(0);
    // The count is read at 4 + 1 + 4 = 9 and fails there.
    row("oversized page count", 66098, bigCount, 9, true);
    Block bigPage;
    bigPage.i32(1).raw("a").i32(1).i32(2000000000).raw("zz");
    // The page length ends at 4 + 1 + 4 + 4 = 13, and the two bytes left are fewer than it claims.
    row("oversized page", 66098, bigPage, 13, true);
    Block cut;
    // The second page claims 5 bytes but only 2 follow. The reader stops after that length field.
    cut.i32(1).raw("a").i32(2).i32(1).raw("b").i32(5).raw("xy");
    row("cut in the second page", 66098, cut, tail(cut) - 2, true);
}

void TestSharing::barcodeSkip()
{
    QFETCH(int, version);
    QFETCH(QByteArray, block);
    QFETCH(int, stopAt);
    QFETCH(bool, damaged);
    QFETCH(bool, more);

    // The block as a record holds it: then the closing run and a marker.
    QByteArray bytes = block;
    if (more)
        bytes += closingRun + QByteArray("MARK");
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    IndividualTaxData p;
    // The file version chooses between the page-by-page layout and the closing-run search.
    p.fileVersion = version;
    p.SkipBarcodeArchive(ar);
    QCOMPARE(ar.failed(), damaged);
    QCOMPARE(int(buf.pos()), stopAt);
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSharing)
#include "tst_sharing.moc"
