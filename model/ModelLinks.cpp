#include "ModelLinks.h"

#include <CClock.h>
#include <CPrompter.h>
#include <CTaxData_Form.h>
#include <MyDataStream.h>

#if __has_include(<FormFactory.h>)
#include <FormFactory.h>
#define QUILLORA_HAVE_FORM_FACTORY 1
#endif

CTaxData_Form* ModelLinks::createForm(int type)
{
#ifdef QUILLORA_HAVE_FORM_FACTORY
    return CreateForm(type);
#else
    Q_UNUSED(type);
    return nullptr;
#endif
}

CTaxData_Form* ModelLinks::createSlip(int slipType)
{
#ifdef QUILLORA_HAVE_FORM_FACTORY
    return CreateSlip(slipType);
#else
    Q_UNUSED(slipType);
    return nullptr;
#endif
}

CTaxData_Form* ModelLinks::createNote()
{
#ifdef QUILLORA_HAVE_FORM_FACTORY
    return CreateNote();
#else
    return nullptr;
#endif
}

CTaxData_Form* ModelLinks::createWizardRecord(int)
{
    return nullptr;
}

bool ModelLinks::isMultipleForm(int) { return false; }
bool ModelLinks::isSFDForm(int) { return false; }
bool ModelLinks::isFormExpired(int) { return false; }
bool ModelLinks::formUsesDependants(int) { return false; }
bool ModelLinks::isFormSharable(int) { return false; }
bool ModelLinks::isSlipSharable(int) { return false; }
QString ModelLinks::formDisplayName(int type) { return QString::number(type); }

DependantInfoStruct* ModelLinks::newDependants() { return nullptr; }
void ModelLinks::deleteDependants(DependantInfoStruct*) {}
void ModelLinks::freeDependants(DependantInfoStruct*) {}
void ModelLinks::copyDependants(DependantInfoStruct*, const DependantInfoStruct*) {}
bool ModelLinks::sameDependants(const DependantInfoStruct*, const DependantInfoStruct*) { return true; }
int ModelLinks::dependantsBetweenAges(const DependantInfoStruct*, int, int) { return 0; }
int ModelLinks::formProvince(int) { return 0; }
QList<int> ModelLinks::provinceForms(int, bool) { return {}; }
void ModelLinks::addableForms(const QList<int>&, QList<int>&) {}

QString ModelLinks::makeValidFilename(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return out;
}

bool ModelLinks::askGeneralInput(const QString& title, const QStringList& rows, QString& answer)
{
    return gPrompter()->input(title, rows.join(QLatin1Char('\n')), answer, true);
}

QString ModelLinks::curTimeStr()
{
    return gNow().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

CReservedArea* ModelLinks::newReservedArea() { return nullptr; }
void ModelLinks::deleteReservedArea(CReservedArea*) {}

void ModelLinks::writeReservedArea(CReservedArea*, MyDataStream& ar, const QString& password, const QString& marker)
{
    ar << qint32(2) << qint32(1) << password << qint32(2) << marker;
}

bool ModelLinks::readReservedArea(CReservedArea*, MyDataStream& ar, QString& password, QString& marker)
{
    qint32 n = 0;
    ar >> n;
    if (ar.failed() || n < 0 || n > 64)
        return false;
    for (qint32 i = 0; i < n; ++i) {
        qint32 slot = 0;
        QString text;
        ar >> slot >> text;
        if (slot == 1)
            password = text;
        else if (slot == 2)
            marker = text;
    }
    return !ar.failed();
}

void ModelLinks::serializeDependants(DependantInfoStruct*, int, MyDataStream& ar)
{
    qint32 n = 0;
    if (ar.IsStoring())
        ar << n;
    else
        ar >> n;
}

int ModelLinks::dependantCount(const DependantInfoStruct*) { return 0; }
void ModelLinks::allocDependants(DependantInfoStruct*, int) {}

CMultiProvsTaxMgr* ModelLinks::newProvManager(DependantInfoStruct*) { return nullptr; }
void ModelLinks::deleteProvManager(CMultiProvsTaxMgr*) {}
void ModelLinks::unloadAll(CMultiProvsTaxMgr*) {}
void ModelLinks::setProvince(CMultiProvsTaxMgr*, int) {}
bool ModelLinks::loadProvince(CMultiProvsTaxMgr*, int, bool) { return false; }
bool ModelLinks::isOwnedByProv(CMultiProvsTaxMgr*, CTaxData_Form*, bool) { return false; }
CTaxData_Form* ModelLinks::newProvForm(CMultiProvsTaxMgr*, int, bool) { return nullptr; }
CTaxData_Form* ModelLinks::provWizardRecord(CMultiProvsTaxMgr*) { return nullptr; }
bool ModelLinks::releaseProvWizardRecords(CMultiProvsTaxMgr*) { return true; }
int ModelLinks::counterpartFormType(const CMultiProvsTaxMgr*, int) { return 0; }
void ModelLinks::notifyDependants(CMultiProvsTaxMgr*, DependantInfoStruct*) {}
void ModelLinks::loadedProvinces(const CMultiProvsTaxMgr*, QList<int>&) {}
bool ModelLinks::areProvNonRefundableCreditsUsed(const CMultiProvsTaxMgr*) { return false; }
bool ModelLinks::getProvAmount(const CMultiProvsTaxMgr*, int, double&) { return false; }
void ModelLinks::setProvAmount(CMultiProvsTaxMgr*, int, double) {}
void ModelLinks::applyProvWizardData(CMultiProvsTaxMgr*, CTaxData_Form*) {}
void ModelLinks::updateProvWizardData(CMultiProvsTaxMgr*, CTaxData_Form*) {}

bool ModelLinks::isFormMandatory(int, int, int) { return false; }
QList<int> ModelLinks::federalForms() { return {}; }
QList<QPair<int, bool>> ModelLinks::wizardTable() { return {}; }
void ModelLinks::prefillNewForm(IndividualTaxData&, CTaxData_Form*) {}
void ModelLinks::fillTestPrintForms(IndividualTaxData&) {}
void ModelLinks::applyWizardRecord(IndividualTaxData&, int, CTaxData_Form*) {}
void ModelLinks::updateWizardRecord(IndividualTaxData&, int, CTaxData_Form*) {}
void ModelLinks::writeNetfileCodes(CTaxData_Form*, void*) {}
void ModelLinks::countT2209(void*) {}
