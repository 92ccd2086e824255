// Reading and writing a whole household return.
#include "FamilyTaxData.h"

#include "CReturnSettings.h"
#include "CSetCoupledFlagObj.h"
#include "IndividualTaxData.h"
#include "ModelLinks.h"

#include <CPrompter.h>
#include <MyDataStream.h>

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <exception>

namespace {

const char* const DamagedText = "The file being opened may be damaged, please verify the data after opening.";

bool isVersion(int r)
{
    return r >= 65536 && r <= IndividualTaxData::CurrentFileVersion;
}

struct WaitCursor
{
    WaitCursor() { CReturnSettings::beginWaitCursor(); }
    ~WaitCursor() { CReturnSettings::endWaitCursor(); }
};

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

int FamilyTaxData::Serialize(int edition, MyDataStream& ar)
{
    WaitCursor wait;
    if (ar.IsStoring()) {
        self->Serialize(edition, ar);
        spouse->Serialize(edition, ar);
        ModelLinks::serializeDependants(dependants, self->fileVersion, ar);
    } else {
        int damaged = 0;
        try {
            const int r = self->Serialize(edition, ar);
            if (r == IndividualTaxData::ReadNotThisVersion) {
                qInfo("data file not for this version");
                return ReturnNotThisVersion;
            }
            if (self->province == 0) {
                damaged = 1;
            } else if (!isVersion(r) || !isVersion(spouse->Serialize(edition, ar))) {
                damaged = 1;
            } else {
                ModelLinks::serializeDependants(dependants, self->fileVersion, ar);
                if (ar.failed())
                    damaged = 1;
            }
        } catch (...) {
            qInfo("serize exception happens");
            damaged = 1;
        }
        if (damaged) {
            gPrompter()->information(QStringLiteral("Quillora 2020"), QString::fromUtf8(DamagedText));
            Clear();
            return ReturnDamaged;
        }
        if (HasPassword() && !askPassword())
            return ReturnPasswordRefused;
        self->CompleteAfterLoad(edition);
        spouse->CompleteAfterLoad(edition);
        if (ModelLinks::dependantCount(dependants) <= 11)
            ModelLinks::allocDependants(dependants, 12);
    }
    bool flag = IsCoupled();
    for (IndividualTaxData* p : { self, spouse }) {
        CSetCoupledFlagObj setFlag;
        p->EnumForms(setFlag, &flag);
        p->coupled = flag;
    }
    SerializeTrailer(edition, ar);
    if (ar.IsLoading() && ar.failed()) {
        gPrompter()->information(QStringLiteral("Quillora 2020"), QString::fromUtf8(DamagedText));
        Clear();
        return ReturnDamaged;
    }
    return ReturnOk;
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
    Serialize(edition, ar);
    return ar.status() == QDataStream::Ok ? ReturnOk : ReturnCannotSave;
}

int FamilyTaxData::SaveReturnFile(const QString& path, int edition)
{
    // Built in memory first, so that a failing write never leaves half a file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (WriteTo(&buffer, edition) != ReturnOk)
        return ReturnCannotSave;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ReturnCannotSave;
    const QByteArray& bytes = buffer.data();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return ReturnCannotSave;
    }
    return file.commit() ? ReturnOk : ReturnCannotSave;
}
