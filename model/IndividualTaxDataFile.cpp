// The person record of the return file: writer, reader and barcode block.
#include "IndividualTaxData.h"

#include "ModelLinks.h"
#include "OtherFormFields.h"

#include <CPrompter.h>
#include <CTaxData_Form.h>
#include <MyDataStream.h>

#include <QIODevice>

namespace {

constexpr int OldestVersion = 65536;
constexpr char RunByte = 'b';
constexpr int RunLength = 8;

const char* const DamagedText = "The file being opened may be damaged, please verify the data after opening.";
const char* const LaterVersionText = "The tax return file is prepared by a much later version of Quillora. "
                                     "Please use the right version of Quillora to open the tax return file.";

void showFileMessage(const char* text)
{
    gPrompter()->information(QStringLiteral("Quillora 2020"), QString::fromUtf8(text));
}

void writeRun(MyDataStream& ar)
{
    for (int i = 0; i < RunLength; ++i)
        ar << qint8(RunByte);
}

void readRun(MyDataStream& ar)
{
    qint8 b = 0;
    for (int i = 0; i < RunLength; ++i)
        ar >> b;
}

// A count read from the file: entries of at least minBytes each must fit in
// what is left, otherwise the stream is marked damaged.
bool plausibleCount(MyDataStream& ar, qint32 count, int minBytes)
{
    if (count < 0 || ar.bytesLeft() / minBytes < count) {
        ar.markCorrupt();
        return false;
    }
    return true;
}

}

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
    return ModelLinks::isFormExpired(type);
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
    ar << qint32(forms.size());
    for (TaxFormEntry* e : forms) {
        ar << qint32(e->type) << qint32(e->id) << qint32(e->shareLink);
        if (e->object)
            e->object->Serialize(fileVersion, marker, ar);
    }
    ar << qint32(slips.size());
    for (TaxFormEntry* e : slips) {
        ar << qint32(e->type) << qint32(e->id) << qint32(e->shareLink);
        if (e->object)
            e->object->Serialize(fileVersion, marker, ar);
    }
    ar << qint32(notes.size());
    for (TaxNoteEntry* e : notes) {
        ar << qint32(1) << qint32(e->key);
        if (e->note)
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
        showFileMessage(DamagedText);
        return ReadDamaged;
    }
    if (v > CurrentFileVersion) {
        showFileMessage(LaterVersionText);
        return ReadDamaged;
    }
    qint32 x = 0;
    if (v > 65988)
        ar >> x;
    testPrintMarker = NormalTestPrintMarker;
    if (v > 65865) {
        ar >> x;
        testPrintMarker = x;
    }
    QString pwd, markerText;
    if (!ModelLinks::readReservedArea(reservedArea, ar, pwd, markerText) || ar.failed())
        return ReadCorrupt;
    password = v <= 66033 ? QString() : pwd;
    const CString marker(markerText);

    qint32 next = 0, prov = 0;
    ar >> next >> prov;
    if (ar.failed())
        return ReadCorrupt;
    nextEntryId = next;
    province = prov;
    ModelLinks::setProvince(provMgr, province);
    if (province > 13)
        return ReadNotThisVersion;
    if (province < 0)
        return ReadCorrupt;
    bool provinceOk = true;
    if (province > 0) {
        LoadMainProvince();
        provinceOk = m_provinceLoaded || !provMgr;
    }

    qint32 count = 0;
    ar >> count;
    if (ar.failed() || !plausibleCount(ar, count, 4))
        return ReadCorrupt;
    bool seen93 = false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0, id = 0, link = 0;
        ar >> type;
        if (v > 65855)
            ar >> id >> link;
        else
            id = nextEntryId++;
        if (ar.failed())
            return ReadCorrupt;
        bool stays = provinceOk && !IsFormDroppedOnLoad(type) && !(type == 93 && seen93);
        if (type == 93)
            seen93 = true;
        TaxFormEntry* entry = nullptr;
        bool ownEntry = false;
        if (stays && !ModelLinks::isMultipleForm(type))
            entry = GetFormEntry(type, 0, false);
        if (!entry) {
            entry = AddForm(type, id, stays, link, false);
            ownEntry = !stays;
        }
        if (!entry)
            return ReadBadForm;
        CTaxData_Form* obj = entry->object;
        const bool ok = obj->Serialize(v, marker, ar) && !ar.failed();
        if (ok && type == 102)
            t1mCarryAmount = obj->GetAmount(OtherFormFields::T1MCarry);
        if (ownEntry) {
            RemoveForm(obj, false);
            delete entry;
        }
        if (!ok)
            return ReadCorrupt;
    }
    if (!provinceOk)
        return ReadCorrupt;

    ar >> count;
    if (ar.failed() || !plausibleCount(ar, count, 8))
        return ReadCorrupt;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0, id = 0, link = 0;
        ar >> type >> id;
        if (v > 65856)
            ar >> link;
        if (ar.failed())
            return ReadCorrupt;
        TaxFormEntry* entry = AddSlip(type, id, link);
        if (!entry)
            return ReadBadSlip;
        if (!entry->object->Serialize(v, marker, ar) || ar.failed())
            return ReadCorrupt;
    }

    if (v > 65715) {
        ar >> count;
        if (ar.failed() || !plausibleCount(ar, count, 8))
            return ReadCorrupt;
        for (qint32 i = 0; i < count; ++i) {
            qint32 lead = 0, key = 0;
            ar >> lead >> key;
            if (ar.failed())
                return ReadCorrupt;
            TaxNoteEntry* entry = AddNote(key);
            if (!entry)
                return ReadBadNote;
            if (!entry->note->Serialize(v, marker, ar) || ar.failed())
                return ReadCorrupt;
        }
        if (v > 65776) {
            readRun(ar);
            SkipBarcodeArchive(ar);
            readRun(ar);
        }
    }
    if (ar.failed())
        return ReadCorrupt;
    CompleteAfterLoad(edition);
    return v;
}
