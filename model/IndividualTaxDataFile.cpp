// The person record of the return file: writer, reader and barcode block.
//
// Layout of one record (v is the record's version, its first field):
//   version, tax year, [int 1 when v > 65988], [test-print marker when v > 65865],
//   reserved-area block (slot 1 password, slot 2 record marker),
//   next entry id, main province,
//   form count, per form: type, [id, share link when v > 65855], object data,
//   slip count, per slip: type, id, [share link when v > 65856], object data,
//   [when v > 65715: note count, per note: int 1, key, object data],
//   [when v > 65776: eight "b", barcode block, eight "b"].
// Nothing read is trusted: every count is checked against the bytes left
// before anything is made, and a record that is damaged anywhere reports
// ReadCorrupt.
#include "IndividualTaxData.h"

#include "ModelLinks.h"

#include <CPrompter.h>
#include <CTaxData_Form.h>
#include <MyDataStream.h>

#include <QSet>
#include <TaxData_T1MNew.h>
#include <TypeTables.h>
#include <CMultiProvsTaxMgr.h>

namespace {

constexpr char RunByte = 'b';
constexpr int RunLength = 8;

// Version gates: each feature is present when the version is above the number.
constexpr int NotesAfter = 65715;
constexpr int BarcodeFrameAfter = 65776;
constexpr int FormIdAfter = 65855;
constexpr int SlipLinkAfter = 65856;
constexpr int TestPrintMarkerAfter = 65865;
constexpr int ConstantAfter = 65988;
constexpr int PasswordAfter = 66033;

// The smallest entry of each list in bytes: its leading ints and an object
// block's length.
constexpr int MinFormBytes = 4 + 4;
constexpr int MinSlipBytes = 8 + 4;
constexpr int MinNoteBytes = 8 + 4;

// Entry ids start at 100 and grow by one per entry made, so an id, a share
// link or a next id beyond this bound (or an id below 1) only comes from a
// damaged file. The bound keeps every id handed out after a read positive.
constexpr int MaxEntryId = 0x7fff0000;

bool validId(qint32 id)
{
    return id >= 1 && id <= MaxEntryId;
}

bool validLink(qint32 link)
{
    return link == 0 || validId(link);
}

const char* const LaterVersionText = "The tax return file is prepared by a much later version of Quillora. "
                                     "Please use the right version of Quillora to open the tax return file.";

void showFileMessage(const char* text)
{
    gPrompter()->information(QString::fromLatin1(IndividualTaxData::FileMessageTitle), QString::fromUtf8(text));
}

void writeRun(MyDataStream& ar)
{
    for (int i = 0; i < RunLength; ++i)
        ar << qint8(RunByte);
}

// The runs are read without comparing them.
void readRun(MyDataStream& ar)
{
    if (!ar.canRead(RunLength))
        return;
    ar.skipRawData(RunLength);
}

// A count read from the file: that many entries of at least minBytes each
// must fit in what is left, otherwise the stream is marked damaged.
bool plausibleCount(MyDataStream& ar, qint32 count, int minBytes)
{
    if (ar.failed() || count < 0 || ar.bytesLeft() / minBytes < count) {
        ar.markCorrupt();
        return false;
    }
    return true;
}

}

const char* const IndividualTaxData::DamagedFileText =
    "The file being opened may be damaged, please verify the data after opening.";
const char* const IndividualTaxData::FileMessageTitle = "Quillora 2020";

void IndividualTaxData::MoveReturnInfoFormFirst()
{
    for (int i = 0; i < forms.size(); ++i) {
        if (forms[i]->type == 93) {
            if (i > 0)
                forms.move(i, 0);
            return;
        }
    }
}

bool IndividualTaxData::IsFormDroppedOnLoad(int type) const
{
    switch (type) {
    case 19:
    case 22:
    case 33:
        if (taxYear > 2007)
            return true;
        break;
    case 100:
    case 141:
    case 134:
    case 114:
    case 115:
    case 120:
        return true;
    default:
        break;
    }
    return ::IsFormExpired(type, 0);
}

int IndividualTaxData::Serialize(int edition, MyDataStream& ar)
{
    if (ar.IsStoring())
        return writeRecord(ar);
    const int r = readRecord(edition, ar);
    raiseNextIdAboveEntries();
    return r;
}

int IndividualTaxData::writeRecord(MyDataStream& ar)
{
    MoveReturnInfoFormFirst();
    fileVersion = CurrentFileVersion;
    taxYear = CurrentTaxYear;
    ar << qint32(fileVersion) << qint32(taxYear);
    ar << qint32(1) << qint32(testPrintMarker);
    ModelLinks::writeReservedArea(reservedArea, ar, password, QString::fromLatin1(RecordMarker));
    ar << qint32(nextEntryId) << qint32(province);
    const CString marker(RecordMarker);

    // An entry without an object has no data to write: it is left out, so
    // that the counts always match what follows.
    auto countWithObject = [](const QList<TaxFormEntry*>& list) {
        int n = 0;
        for (const TaxFormEntry* e : list)
            n += e->object ? 1 : 0;
        return n;
    };
    ar << qint32(countWithObject(forms));
    for (TaxFormEntry* e : forms) {
        if (!e->object)
            continue;
        ar << qint32(e->type) << qint32(e->id) << qint32(e->shareLink);
        e->object->Serialize(fileVersion, marker, ar);
    }
    ar << qint32(countWithObject(slips));
    for (TaxFormEntry* e : slips) {
        if (!e->object)
            continue;
        ar << qint32(e->type) << qint32(e->id) << qint32(e->shareLink);
        e->object->Serialize(fileVersion, marker, ar);
    }
    int noteCount = 0;
    for (const TaxNoteEntry* e : notes)
        noteCount += e->note ? 1 : 0;
    ar << qint32(noteCount);
    for (TaxNoteEntry* e : notes) {
        if (!e->note)
            continue;
        ar << qint32(1) << qint32(e->key);
        e->note->Serialize(fileVersion, marker, ar);
    }
    writeRun(ar);
    WriteBarcodeArchive(ar);
    writeRun(ar);
    return fileVersion;
}

int IndividualTaxData::readRecord(int edition, MyDataStream& ar)
{
    qint32 v = 0, year = 0;
    ar >> v >> year;
    if (ar.failed())
        return ReadCorrupt;
    fileVersion = v;
    taxYear = year;
    if ((quint32(v) >> 16) != 1) {
        showFileMessage(DamagedFileText);
        return ReadDamaged;
    }
    if (v > CurrentFileVersion) {
        showFileMessage(LaterVersionText);
        return ReadDamaged;
    }
    qint32 x = 0;
    if (v > ConstantAfter)
        ar >> x;
    testPrintMarker = NormalTestPrintMarker;
    if (v > TestPrintMarkerAfter) {
        ar >> x;
        testPrintMarker = x;
    }
    QString pwd, markerText;
    if (ar.failed() || !ModelLinks::readReservedArea(reservedArea, ar, pwd, markerText) || ar.failed())
        return ReadCorrupt;
    // Passwords of older records did not protect anything: they are dropped.
    password = v <= PasswordAfter ? QString() : pwd;
    const CString marker(markerText);

    qint32 next = 0, prov = 0;
    ar >> next >> prov;
    if (ar.failed())
        return ReadCorrupt;
    if (!validId(next))
        return ReadCorrupt;
    nextEntryId = next;
    province = prov;
    provMgr->SetProvince(province);
    if (province > 13)
        return ReadNotThisVersion;
    if (province < 0)
        return ReadCorrupt;
    // Without its main provincial library a person's forms cannot be kept:
    // they are still read (to stay aligned) and then discarded, and the
    // record counts as damaged.
    bool provinceOk = true;
    if (province > 0) {
        LoadMainProvince();
        provinceOk = m_provinceLoaded || !provMgr;
    }

    // Ids stay unique within the person: an id read a second time is given a
    // new one (0 when none is left: the record is then damaged).
    QSet<int> usedIds;
    for (const TaxFormEntry* e : forms + slips)
        usedIds.insert(e->id);
    auto uniqueId = [&usedIds, this](int id) {
        if (usedIds.contains(id)) {
            while (usedIds.contains(nextEntryId) && nextEntryId <= MaxEntryId)
                ++nextEntryId;
            if (nextEntryId > MaxEntryId)
                return 0;
            id = nextEntryId++;
        }
        usedIds.insert(id);
        return id;
    };

    qint32 count = 0;
    ar >> count;
    if (!plausibleCount(ar, count, MinFormBytes))
        return ReadCorrupt;
    bool seenReturnInfo = false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0, id = 0, link = 0;
        ar >> type;
        if (v > FormIdAfter)
            ar >> id >> link;
        else
            id = nextEntryId++;
        if (ar.failed() || !validId(id) || !validLink(link))
            return ReadCorrupt;
        const bool stays = provinceOk && !IsFormDroppedOnLoad(type) && !(type == 93 && seenReturnInfo);
        if (type == 93)
            seenReturnInfo = true;
        TaxFormEntry* entry = nullptr;
        bool ownEntry = false;
        if (stays && !::IsMultipleForm(type))
            entry = GetFormEntry(type, 0, false);
        if (!entry) {
            if (stays && !(id = uniqueId(id)))
                return ReadCorrupt;
            entry = AddForm(type, id, stays, link, false);
            ownEntry = entry && !stays;
        }
        if (!entry || !entry->object) {
            if (ownEntry)
                delete entry;
            return ReadBadForm;
        }
        CTaxData_Form* obj = entry->object;
        const bool ok = obj->Serialize(v, marker, ar) && !ar.failed();
        if (ok && type == 102)
            t1mCarryAmount = obj->GetAmount(TaxData_T1MNew::CARRY_AMOUNT);
        if (ownEntry) {
            RemoveForm(obj, false);
            delete entry;
        }
        if (!ok) {
            ar.markCorrupt();
            return ReadCorrupt;
        }
    }
    if (!provinceOk)
        return ReadCorrupt;

    ar >> count;
    if (!plausibleCount(ar, count, MinSlipBytes))
        return ReadCorrupt;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0, id = 0, link = 0;
        ar >> type >> id;
        if (v > SlipLinkAfter)
            ar >> link;
        if (ar.failed() || !validId(id) || !validLink(link) || !(id = uniqueId(id)))
            return ReadCorrupt;
        TaxFormEntry* entry = AddSlip(type, id, link);
        if (!entry || !entry->object)
            return ReadBadSlip;
        if (!entry->object->Serialize(v, marker, ar) || ar.failed()) {
            ar.markCorrupt();
            return ReadCorrupt;
        }
    }

    if (v > NotesAfter) {
        ar >> count;
        if (!plausibleCount(ar, count, MinNoteBytes))
            return ReadCorrupt;
        for (qint32 i = 0; i < count; ++i) {
            qint32 lead = 0, key = 0;
            ar >> lead >> key;
            if (ar.failed())
                return ReadCorrupt;
            TaxNoteEntry* entry = AddNote(key);
            if (!entry || !entry->note)
                return ReadBadNote;
            if (!entry->note->Serialize(v, marker, ar) || ar.failed()) {
                ar.markCorrupt();
                return ReadCorrupt;
            }
        }
        if (v > BarcodeFrameAfter) {
            readRun(ar);
            SkipBarcodeArchive(ar);
            readRun(ar);
        }
    }
    if (ar.failed())
        return ReadCorrupt;
    // The forms completion adds take ids above every id read.
    raiseNextIdAboveEntries();
    CompleteAfterLoad(edition);
    return v;
}
