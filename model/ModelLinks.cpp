#include "ModelLinks.h"

#include <CClock.h>
#include <CPrompter.h>
#include <CTaxData_Form.h>
#include <MyDataStream.h>
#include <TypeTables.h>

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

bool ModelLinks::isMultipleForm(int type) { return IsMultipleForm(type); }
bool ModelLinks::isSFDForm(int type) { return IsSFDForm(type); }
bool ModelLinks::isFormExpired(int type) { return IsFormExpired(type, 0); }
bool ModelLinks::formUsesDependants(int type) { return IsFormUsingDependants(type); }
bool ModelLinks::isFormSharable(int type) { return IsFormSharable(type); }
bool ModelLinks::isSlipSharable(int slipType) { return IsSlipSharable(slipType); }
QString ModelLinks::formDisplayName(int type) { return GetFormName(type); }

DependantInfoStruct* ModelLinks::newDependants() { return nullptr; }
void ModelLinks::deleteDependants(DependantInfoStruct*) {}
void ModelLinks::freeDependants(DependantInfoStruct*) {}
void ModelLinks::copyDependants(DependantInfoStruct*, const DependantInfoStruct*) {}
bool ModelLinks::sameDependants(const DependantInfoStruct*, const DependantInfoStruct*) { return true; }
int ModelLinks::dependantsBetweenAges(const DependantInfoStruct*, int, int) { return 0; }
int ModelLinks::formProvince(int type) { return GetFormProvince(type); }
QList<int> ModelLinks::provinceForms(int province, bool flaggedOnly)
{
    QList<int> out;
    if (province < 1 || province > PROV_MAX)
        return out;
    const ProvFormsRef& ref = Province_Forms_Info[province];
    for (int i = 0; i < ref.count; ++i)
        if (!flaggedOnly || ref.rows[i].flag)
            out.append(ref.rows[i].type);
    return out;
}
void ModelLinks::addableForms(const QList<int>& provinces, QList<int>& formTypes)
{
    for (int province : provinces) {
        if (province < 1 || province > PROV_MAX)
            continue;
        const ProvFormsRef& ref = Province_Forms_Info[province];
        for (int i = 0; i < ref.count; ++i)
            if (ref.rows[i].flag == 0)
                formTypes.append(ref.rows[i].type);
    }
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const FedFormRow& row = Federal_Forms_Info[i];
        if ((row.flag1 & 1) && row.flag2 == 0 && !IsFormExpired(row.type, 0) && row.type != 1 && row.type != 93
            && row.type != 10)
            formTypes.append(row.type);
    }
    for (int i = 0; i < SFD_Forms_Num; ++i)
        formTypes.append(SFD_Forms_Info[i]);
}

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

bool ModelLinks::isFormMandatory(int kind, int province, int type) { return IsFormMandatory(kind, province, type); }
QList<int> ModelLinks::federalForms()
{
    QList<int> out;
    for (int i = 0; i < Federal_Forms_Num; ++i)
        out.append(Federal_Forms_Info[i].type);
    return out;
}
QList<QPair<int, bool>> ModelLinks::wizardTable()
{
    QList<QPair<int, bool>> out;
    for (int i = 1; i <= WIZ_TYPE_MAX && i <= 6; ++i)
        out.append(qMakePair(Global_TaxWizard_Info[i].type, Global_TaxWizard_Info[i].create != 0));
    return out;
}
void ModelLinks::prefillNewForm(IndividualTaxData&, CTaxData_Form*) {}
void ModelLinks::fillTestPrintForms(IndividualTaxData&) {}
void ModelLinks::applyWizardRecord(IndividualTaxData&, int, CTaxData_Form*) {}
void ModelLinks::updateWizardRecord(IndividualTaxData&, int, CTaxData_Form*) {}
void ModelLinks::writeNetfileCodes(CTaxData_Form*, void*) {}
void ModelLinks::countT2209(void*) {}
