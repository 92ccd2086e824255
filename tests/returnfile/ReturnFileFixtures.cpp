/*
 * Produces return-file bytes and households for the reader's tests. write and read go through the
 * household's own WriteTo and Serialize over an in-memory QBuffer. writeLegacyPerson and
 * writeLegacy lay out each person record by hand, and emit only the fields whose version gate the
 * chosen version passes. coupledHousehold and singleHousehold build households through
 * ReturnFixtureBuilder, add links, password, view state and dependants, and finish with
 * CompleteAfterLoad on both persons. isEmpty tells whether a failed read left nothing behind.
 */
#include "ReturnFileFixtures.h"

#include "ReturnFixtureBuilder.h"

#include <CReservedArea.h>
#include <CTaxData_Form.h>
#include <DependantInfoStruct.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>
#include <TaxData_TaxNote.h>

#include <QBuffer>
#include <QDate>

namespace ReturnFileFixtures {

// Writes with the household's own writer into an in-memory buffer at the given edition and returns
// the bytes.
QByteArray write(FamilyTaxData& household, int edition)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    household.WriteTo(&buffer, edition);
    return buffer.data();
}

// The buffer reads from a private copy because QBuffer needs a non-const array. The household's
// Serialize result is returned as the read code, and the tests treat 0 as success.
int read(const QByteArray& bytes, FamilyTaxData& household, int edition)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, MyDataStream::Loading);
    return household.Serialize(edition, ar);
}

// Lays out one person record for o.version by hand, writing each gated field only when the version
// passes its gate. This lets a record of an older version be made from a current household.
void writeLegacyPerson(const IndividualTaxData& p, const LegacyOptions& o, MyDataStream& ar)
{
    const int v = o.version;
    // The record marker is handed to every entry object's Serialize.
    const CString marker(IndividualTaxData::RecordMarker);
    ar << qint32(v) << qint32(o.taxYear);
    // For example, version 65855 writes neither this constant 1 nor the test print marker, while
    // 66098 writes both.
    if (v > 65988)
        ar << qint32(1);
    if (v > 65865)
        ar << qint32(p.testPrintMarker);
    // Slot 1 holds the password and slot 2 the record marker.
    CReservedArea area;
    area.SetString(1, o.password);
    area.SetString(2, QString::fromLatin1(IndividualTaxData::RecordMarker));
    area.writeToArchive(ar);
    ar << qint32(p.nextEntryId) << qint32(p.province);
    ar << qint32(p.forms.size());
    for (const TaxFormEntry* e : p.forms) {
        ar << qint32(e->type);
        // Up to 65855 a form is only its type and its object, so the reader has to give it an id.
        if (v > 65855)
            ar << qint32(e->id) << qint32(e->shareLink);
        e->object->Serialize(v, marker, ar);
    }
    ar << qint32(p.slips.size());
    for (const TaxFormEntry* e : p.slips) {
        ar << qint32(e->type) << qint32(e->id);
        // Slips carry their id at every version; the share link follows only from 65857 on.
        if (v > 65856)
            ar << qint32(e->shareLink);
        e->object->Serialize(v, marker, ar);
    }
    // Records up to 65715 have no notes block.
    if (v > 65715) {
        ar << qint32(p.notes.size());
        for (const TaxNoteEntry* e : p.notes) {
            // Each note is written as a constant 1 and its key, ahead of its object.
            ar << qint32(1) << qint32(e->key);
            e->note->Serialize(v, marker, ar);
        }
    }
    // Above 65776 a barcode block follows, opened and closed by the same run of eight 'b' bytes.
    if (v > 65776) {
        const QByteArray run(8, 'b');
        ar.writeRawData(run.constData(), run.size());
        // A zero length means no T1 page, and then no page count follows.
        if (o.barcodePages <= 0) {
            ar << qint32(0);
        } else {
            // With pages, the writer puts a 484-byte T1 page, the page count and each 564-byte
            // page, each behind its length. Page i is filled with '0' + i so the pages differ.
            const QByteArray t1Page(484, 'T');
            ar << qint32(t1Page.size());
            ar.writeRawData(t1Page.constData(), t1Page.size());
            ar << qint32(o.barcodePages);
            for (int i = 0; i < o.barcodePages; ++i) {
                const QByteArray page(564, char('0' + i));
                ar << qint32(page.size());
                ar.writeRawData(page.constData(), page.size());
            }
        }
        ar.writeRawData(run.constData(), run.size());
    }
}

// Writes the whole household in the older layout: taxpayer, spouse, dependants at the same
// version, a trailer of 1 and 0, then the view state.
QByteArray writeLegacy(const FamilyTaxData& household, const LegacyOptions& options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, MyDataStream::Storing);
    writeLegacyPerson(*household.self, options, ar);
    LegacyOptions spouseOptions = options;
    // The spouse record gets an empty password slot and the zero-length barcode block.
    spouseOptions.password.clear();
    spouseOptions.barcodePages = 0;
    writeLegacyPerson(*household.spouse, spouseOptions, ar);
    household.dependants->serilize(options.version, ar);
    ar << qint32(1) << qint32(0);
    // Serialize is not const, so the view state is cast to call it; it is only written here.
    const_cast<CPersonalSettings&>(household.viewState).Serialize(ar);
    return buffer.data();
}

namespace {

// Completes both persons at the given edition and sizes the dependant block to twelve slots, the
// count the read tests expect after a read.
void complete(FamilyTaxData* h, int edition)
{
    h->self->CompleteAfterLoad(edition);
    h->spouse->CompleteAfterLoad(edition);
    h->dependants->AllocData(12);
}

// Fills slots 0 and 1 of twelve. The first has an accented first name, to carry UTF-8 through the
// block. The second is a parent with an amount and text but no last name.
void addDependants(FamilyTaxData* h)
{
    h->dependants->AllocData(12);
    DependantInfo& a = h->dependants->pData[0];
    a.SetFirstName(QStringLiteral("Émilie"));
    a.SetLastName(QStringLiteral("Lee"));
    a.birthDate = QDate(2015, 4, 2);
    a.code = DEP_REL_CHILD;
    a.flag = DEP_FLAG_LIVES_WITH;
    a.count = 12;
    DependantInfo& b = h->dependants->pData[1];
    b.SetFirstName(QStringLiteral("Tom"));
    b.birthDate = QDate(1950, 1, 30);
    b.code = DEP_REL_PARENT;
    b.amount = 14250.5;
    b.text1 = QStringLiteral("046 454 286");
}

}

// Calls after spouse(9) go to the spouse, as the links below find spouse entries of types 12 and
// 8. Two type-125 forms give the taxpayer a repeated form. Both persons get a type-12 form and a
// type-8 slip with equal amounts so those can be linked.
FamilyTaxData* coupledHousehold(int edition)
{
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee")).amount(TaxData_T1New::L_10100, 52000);
    b.form(125).text(TaxData_T2125_New::BUSINESS_NAME, QStringLiteral("Ann's Bakery"))
        .amount(TaxData_T2125_New::GROSS_SALES, 81000.25);
    b.form(125).text(TaxData_T2125_New::BUSINESS_NAME, QStringLiteral("Ann's Catering"))
        .amount(TaxData_T2125_New::GROSS_SALES, 12000);
    b.form(12).amount(TaxData_T776New::GROSS_INCOME, 18000).amount(TaxData_T776New::PARTNERSHIP_PERCENT, 50);
    b.slip(1).amount(TaxData_Slip_T4::BOX_14, 52000);
    b.slip(8).amount(TaxData_Slip_T5::BOX_13, 410.75);
    b.note(7).text(TaxData_TaxNote::TEXT, QStringLiteral("Receipts in the blue folder"));
    b.spouse(9).name(QStringLiteral("Bob"), QStringLiteral("Lee"));
    b.form(12).amount(TaxData_T776New::GROSS_INCOME, 18000).amount(TaxData_T776New::PARTNERSHIP_PERCENT, 50);
    b.slip(8).amount(TaxData_Slip_T5::BOX_13, 410.75);
    b.slip(1).amount(TaxData_Slip_T4::BOX_14, 61000);
    FamilyTaxData* h = b.build();

    // The rental form and the T5 are shared between the spouses.
    auto link = [](TaxFormEntry* a, TaxFormEntry* c) {
        a->shareLink = c->id;
        c->shareLink = a->id;
    };
    QList<TaxFormEntry*> selfT776, spouseT776, selfT5, spouseT5;
    h->self->GetFormEntriesOfType(12, selfT776);
    h->spouse->GetFormEntriesOfType(12, spouseT776);
    h->self->GetSlipEntriesOfType(8, selfT5);
    h->spouse->GetSlipEntriesOfType(8, spouseT5);
    // Each list holds the one entry the builder added above, so first() has an element.
    link(selfT776.first(), spouseT776.first());
    link(selfT5.first(), spouseT5.first());

    // The password the tests type back at the prompt; the single fixture has none.
    h->self->password = CString("Secret");
    h->viewState.SetViewState(0, 4, 1021);
    h->viewState.SetViewState(1, 2, 2042);
    addDependants(h);
    // Completion runs last, after the dependants are filled.
    complete(h, edition);
    return h;
}

FamilyTaxData* singleHousehold(int edition)
{
    // One slip of type 1 and a note keyed 3, which framingOfWrittenBytes reads back; there is no
    // password, no dependant and no spouse data.
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Cleo"), QStringLiteral("Park")).amount(TaxData_T1New::L_10100, 41000);
    b.slip(1).amount(TaxData_Slip_T4::BOX_14, 41000);
    b.note(3).text(TaxData_TaxNote::TEXT, QStringLiteral("Moved in May"));
    FamilyTaxData* h = b.build();
    complete(h, edition);
    return h;
}

// Checks both persons for any entry, wizard record, province or password, then requires a
// dependant count of 0. A household whose dependant block was allocated, as every completed
// fixture's is, never counts as empty.
bool isEmpty(const FamilyTaxData& h)
{
    for (const IndividualTaxData* p : { h.self, h.spouse })
        if (!p->forms.isEmpty() || !p->slips.isEmpty() || !p->notes.isEmpty() || !p->wizardData.isEmpty()
            || p->province != 0 || !p->password.isEmpty())
            return false;
    return h.dependants->nCount == 0;
}

} // namespace ReturnFileFixtures
