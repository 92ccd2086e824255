#include "ModelLinks.h"

#include <CClock.h>
#include <CPrompter.h>
#include <CTaxData_Form.h>
#include <MyDataStream.h>
#include <TypeTables.h>
#include <VelkorUtils.h>
#include <CReservedArea.h>
#include "CMultiProvsTaxMgr.h"
#include <dlgGeneralInput.h>
#include <DependantInfoStruct.h>
#include <NetfileGenObjParamStru.h>

#include <FormFactory.h>
#include <TaxData_TaxNote.h>

CTaxData_Form* ModelLinks::createForm(int type)
{
    return CreateForm(type);
}

CTaxData_Form* ModelLinks::createSlip(int slipType)
{
    return CreateSlip(slipType);
}

CTaxData_Form* ModelLinks::createNote()
{
    return CreateNote();
}

CTaxData_Form* ModelLinks::createWizardRecord(int type)
{
    return CreateWizardRecord(type);
}

bool ModelLinks::isMultipleForm(int type) { return IsMultipleForm(type); }
bool ModelLinks::isSFDForm(int type) { return IsSFDForm(type); }
bool ModelLinks::isFormExpired(int type) { return IsFormExpired(type, 0); }
bool ModelLinks::formUsesDependants(int type) { return IsFormUsingDependants(type); }
bool ModelLinks::isFormSharable(int type) { return IsFormSharable(type); }
bool ModelLinks::isSlipSharable(int slipType) { return IsSlipSharable(slipType); }
QString ModelLinks::formDisplayName(int type) { return GetFormName(type); }

DependantInfoStruct* ModelLinks::newDependants()
{
    return new DependantInfoStruct;
}

void ModelLinks::deleteDependants(DependantInfoStruct* deps)
{
    delete deps;
}

void ModelLinks::freeDependants(DependantInfoStruct* deps)
{
    if (deps)
        deps->FreeData();
}

void ModelLinks::copyDependants(DependantInfoStruct* to, const DependantInfoStruct* from)
{
    if (to && from && to != from)
        *to = *from;
}

bool ModelLinks::sameDependants(const DependantInfoStruct* a, const DependantInfoStruct* b)
{
    if (!a || !b)
        return a == b;
    return *a == *b;
}

int ModelLinks::dependantsBetweenAges(const DependantInfoStruct* deps, int from, int to)
{
    return deps ? deps->GetDepNumberBetweenAges(from, to) : 0;
}
int ModelLinks::formProvince(int type) { return CMultiProvsTaxMgr::GetFormProv(type); }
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
    return ::makeValidFilename(name);
}

QString ModelLinks::curTimeStr()
{
    return getCurTimeStr();
}

CReservedArea* ModelLinks::newReservedArea()
{
    return new CReservedArea;
}

void ModelLinks::deleteReservedArea(CReservedArea* area)
{
    delete area;
}

void ModelLinks::writeReservedArea(CReservedArea* area, MyDataStream& ar, const QString& password, const QString& marker)
{
    CReservedArea local;
    CReservedArea& a = area ? *area : local;
    a.SetString(1, password);
    a.SetString(2, marker);
    a.writeToArchive(ar);
}

bool ModelLinks::readReservedArea(CReservedArea* area, MyDataStream& ar, QString& password, QString& marker)
{
    CReservedArea local;
    CReservedArea& a = area ? *area : local;
    if (!a.readFromArchive(ar))
        return false;
    password = a.GetString(1);
    marker = a.GetString(2);
    return true;
}

bool ModelLinks::serializeDependants(DependantInfoStruct* deps, int version, MyDataStream& ar)
{
    DependantInfoStruct local;
    return (deps ? deps : &local)->serilize(version, ar);
}

int ModelLinks::dependantCount(const DependantInfoStruct* deps)
{
    return deps ? deps->nCount : 0;
}

void ModelLinks::allocDependants(DependantInfoStruct* deps, int count)
{
    if (deps)
        deps->AllocData(count);
}

CMultiProvsTaxMgr* ModelLinks::newProvManager(DependantInfoStruct* deps)
{
    return new CMultiProvsTaxMgr(deps);
}

void ModelLinks::deleteProvManager(CMultiProvsTaxMgr* mgr)
{
    delete mgr;
}

void ModelLinks::unloadAll(CMultiProvsTaxMgr* mgr)
{
    if (mgr)
        mgr->UnloadAll();
}

void ModelLinks::setProvince(CMultiProvsTaxMgr* mgr, int province)
{
    if (mgr)
        mgr->SetProvince(province);
}

bool ModelLinks::loadProvince(CMultiProvsTaxMgr* mgr, int province, bool reset)
{
    return mgr && mgr->GetProvManager(province, reset) != nullptr;
}

bool ModelLinks::isOwnedByProv(CMultiProvsTaxMgr* mgr, CTaxData_Form* form, bool removing)
{
    return mgr && mgr->IsOwnedByProv(form, removing);
}

CTaxData_Form* ModelLinks::newProvForm(CMultiProvsTaxMgr* mgr, int type, bool append)
{
    return mgr ? mgr->NewProvForm(type, append) : nullptr;
}

CTaxData_Form* ModelLinks::provWizardRecord(CMultiProvsTaxMgr* mgr)
{
    return mgr ? mgr->GetProvWizardRecord() : nullptr;
}

bool ModelLinks::releaseProvWizardRecords(CMultiProvsTaxMgr* mgr)
{
    return !mgr || mgr->ReleaseProvWizardRecords();
}

int ModelLinks::counterpartFormType(const CMultiProvsTaxMgr* mgr, int type)
{
    return mgr ? mgr->GetProvCounterpartFormType(type) : 0;
}

void ModelLinks::notifyDependants(CMultiProvsTaxMgr* mgr, DependantInfoStruct*)
{
    if (mgr)
        mgr->NotifyProvDependants(81);
}

void ModelLinks::loadedProvinces(const CMultiProvsTaxMgr* mgr, QList<int>& out)
{
    if (mgr)
        mgr->GetLoadedProvinces(out);
}

bool ModelLinks::areProvNonRefundableCreditsUsed(const CMultiProvsTaxMgr* mgr)
{
    return mgr && const_cast<CMultiProvsTaxMgr*>(mgr)->AreProvNonRefundableCreditsUsed();
}

bool ModelLinks::getProvAmount(const CMultiProvsTaxMgr* mgr, int code, double& amount)
{
    return mgr && const_cast<CMultiProvsTaxMgr*>(mgr)->GetProvAmount(code, amount);
}

void ModelLinks::setProvAmount(CMultiProvsTaxMgr* mgr, int code, double amount)
{
    if (mgr)
        mgr->SetProvAmount(code, amount);
}

void ModelLinks::applyProvWizardData(CMultiProvsTaxMgr* mgr, CTaxData_Form* t1)
{
    if (mgr)
        mgr->ApplyProvWizardData(t1);
}

void ModelLinks::updateProvWizardData(CMultiProvsTaxMgr* mgr, CTaxData_Form*)
{
    if (mgr)
        mgr->UpdateProvWizardData();
}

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
void ModelLinks::writeNetfileCodes(CTaxData_Form* form, void* param)
{
    form->WriteNetfileCodes(*static_cast<NetfileGenObjParamStru*>(param));
}

void ModelLinks::countT2209(void* param)
{
    ++static_cast<NetfileGenObjParamStru*>(param)->t2209Count;
}

bool ModelLinks::askGeneralInput(const QString& title, const QStringList& rows, QString& answer)
{
    dlgGeneralInput dlg(title, nullptr, true);
    for (int i = 0; i < rows.size() && i < dlgGeneralInput::LineCount; ++i)
        if (!rows[i].isEmpty())
            dlg.setMessage(i, rows[i]);
    if (dlg.exec() != 1)
        return false;
    answer = dlg.getInput();
    return true;
}
