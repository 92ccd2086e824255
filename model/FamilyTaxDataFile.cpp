// Reading and writing a whole household return.
//
// File order: the taxpayer's person record, the spouse's person record
// (always present; empty for a single return), the dependants block, two
// trailer ints (1, 0) and the view-state block.
#include "FamilyTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "CReturnSettings.h"
#include "CSetCoupledFlagObj.h"
#include "IndividualTaxData.h"
#include "ModelLinks.h"

#include <CPrompter.h>
#include <MyDataStream.h>
#include <VelkorUtils.h>

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <exception>
#include <DependantInfoStruct.h>

namespace {

bool isVersion(int r)
{
    return r >= 65536 && r <= IndividualTaxData::CurrentFileVersion;
}

void showDamaged(const QString& reason)
{
    QString text = QString::fromUtf8(IndividualTaxData::DamagedFileText);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    gPrompter()->information(QString::fromLatin1(IndividualTaxData::FileMessageTitle), text);
}

// Why a person's record could not be kept when it is not the bytes: its main
// provincial library did not load.
QString unloadedLibraryReason(const IndividualTaxData* p)
{
    if (p->province <= 0 || p->ProvinceLoaded() || !p->provMgr)
        return QString();
    const QString file = p->provMgr->GetLastLoadFileName();
    return file.isEmpty() ? QString()
                          : QStringLiteral("The provincial library %1 could not be loaded.").arg(file);
}

// A person left as a new, empty one: no entries, no province, no password.
void emptyPerson(IndividualTaxData* p)
{
    p->Clear();
    p->province = 0;
    p->password.Empty();
    p->nextEntryId = IndividualTaxData::FirstEntryId;
    p->fileVersion = IndividualTaxData::CurrentFileVersion;
    p->taxYear = IndividualTaxData::CurrentTaxYear;
    p->testPrintMarker = IndividualTaxData::NormalTestPrintMarker;
    p->t1mCarryAmount = 0.0;
    p->coupled = false;
}

}

bool FamilyTaxData::askPassword() const
{
    QStringList rows { QStringLiteral("Please enter the password for this return file"),
                       QStringLiteral("This return file is proetected by a password"), QString(),
                       QStringLiteral("Press 'Cancel' button to cancel") };
    QString answer;
    if (!ModelLinks::askGeneralInput(QStringLiteral("Enter password to open file"), rows, answer))
        return false;
    return CReturnSettings::debugMode() || CheckPassword(answer);
}

void FamilyTaxData::SerializeTrailer(int, MyDataStream& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << qint32(0);
    } else {
        qint32 a = 0, b = 0;
        ar >> a >> b;
    }
    viewState.Serialize(ar);
}

void FamilyTaxData::setCoupledFlags()
{
    bool flag = IsCoupled();
    for (IndividualTaxData* p : { self, spouse }) {
        CSetCoupledFlagObj setFlag;
        p->EnumForms(setFlag, &flag);
        p->coupled = flag;
    }
}

int FamilyTaxData::Serialize(int edition, MyDataStream& ar)
{
    CReturnSettings::WaitCursorScope wait;
    return ar.IsStoring() ? writeHousehold(edition, ar) : readHousehold(edition, ar);
}

int FamilyTaxData::writeHousehold(int edition, MyDataStream& ar)
{
    try {
        self->Serialize(edition, ar);
        spouse->Serialize(edition, ar);
        ModelLinks::serializeDependants(dependants, self->fileVersion, ar);
        setCoupledFlags();
        SerializeTrailer(edition, ar);
    } catch (const std::exception& e) {
        qInfo("serize exception happens: %s", e.what());
        ar.setStatus(QDataStream::WriteFailed);
    } catch (...) {
        qInfo("serize exception happens");
        ar.setStatus(QDataStream::WriteFailed);
    }
    return ar.status() == QDataStream::Ok ? ReturnOk : ReturnCannotSave;
}

int FamilyTaxData::readHousehold(int edition, MyDataStream& ar)
{
    bool damaged = false;
    try {
        const int r = self->Serialize(edition, ar);
        if (r == IndividualTaxData::ReadNotThisVersion) {
            qInfo("data file not for this version");
            return ReturnNotThisVersion;
        }
        // A taxpayer without a main province, a record that stopped inside
        // its data, a spouse record that failed or a damaged dependants
        // block: nothing of the file can be trusted.
        if (self->province == 0 || !isVersion(r) || !isVersion(spouse->Serialize(edition, ar)))
            damaged = true;
        else if (!ModelLinks::serializeDependants(dependants, self->fileVersion, ar) || ar.failed())
            damaged = true;
    } catch (...) {
        qInfo("serize exception happens");
        damaged = true;
    }
    if (damaged) {
        QString reason = unloadedLibraryReason(self);
        if (reason.isEmpty())
            reason = unloadedLibraryReason(spouse);
        return failRead(reason);
    }

    if (HasPassword() && !askPassword())
        return ReturnPasswordRefused;
    self->CompleteAfterLoad(edition);
    spouse->CompleteAfterLoad(edition);
    if (dependants->nCount <= 11)
        dependants->AllocData(12);
    setCoupledFlags();
    SerializeTrailer(edition, ar);
    if (ar.failed())
        return failRead();
    return ReturnOk;
}

int FamilyTaxData::failRead(const QString& reason)
{
    showDamaged(reason);
    Clear();
    emptyPerson(self);
    emptyPerson(spouse);
    viewState.Clear();
    return ReturnDamaged;
}

FamilyTaxData* FamilyTaxData::OpenReturnFile(const QString& path, int& code)
{
    code = ReturnCannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    MyDataStream ar(&file, MyDataStream::Loading);
    auto* household = new FamilyTaxData(0);
    code = household->Serialize(CReturnSettings::edition(), ar);
    file.close();
    return household;
}

int FamilyTaxData::WriteTo(QIODevice* device, int edition)
{
    MyDataStream ar(device, MyDataStream::Storing);
    return Serialize(edition, ar);
}

int FamilyTaxData::SaveReturnFile(const QString& path, int edition, QString* error)
{
    // Written beside the old file and put in its place only when every byte
    // is out: a failed save leaves the previous file as it was. The reason
    // given is the system's ("No space left on device", "File too large").
    QSaveFile file(path);
    const bool isNew = !QFile::exists(path);
    auto fail = [&](int savedErrno) {
        const QString why = fileErrorText(file, savedErrno);
        file.cancelWriting();
        if (error)
            *error = why.isEmpty() ? QStringLiteral("The return file could not be written.") : why;
        return int(ReturnCannotSave);
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(errno);
    // A return holds social insurance numbers: a new file is the owner's alone.
    if (isNew)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    errno = 0;
    if (WriteTo(&file, edition) != ReturnOk)
        return fail(errno);
    errno = 0;
    if (!file.flush())
        return fail(errno);
    errno = 0;
    if (!file.commit()) {
        if (error)
            *error = fileErrorText(file, errno);
        return ReturnCannotSave;
    }
    return ReturnOk;
}
