/*
 * Loads provincial tax managers from their libraries on demand, one slot per province index, and
 * passes calls on to whichever managers are loaded. GetProvManager finds a file name, from a
 * process-wide override table or from the province table. It loads the library, preferring a copy
 * beside the program, calls its GetTaxManager entry, and keeps both manager and library in the
 * slot, recording the outcome in lastLoadResult and lastLoadFileName. Most calculation, validation
 * and return-info calls go to every loaded manager in slot order, while new forms, wizard records,
 * thresholds and spouse exchange use only the lowest-numbered loaded manager. UnloadAll, run by
 * the destructor and by a reset, deletes each manager before unloading its library.
 */
#include "CMultiProvsTaxMgr.h"

#include "CPrompter.h"
#include "CYesNoContinueDlg.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "TypeTables.h"
#include "VelkorUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

namespace {

// A function-local static, so the override table is built on first use and shared by every
// instance in the process.
QHash<int, QString>& libOverrides()
{
    static QHash<int, QString> overrides;
    return overrides;
}

// The program's folder first, then the platform's own search.
QString libraryPath(const QString& fileName)
{
    // An absolute name is kept as given; a relative name becomes the path beside the program only
    // when that file exists, otherwise the bare name is left to QLibrary's own search, e.g.
    // "prov.so" present in the program folder gives "<program folder>/prov.so".
    const QString besideProgram = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    return QFileInfo(fileName).isAbsolute() || !QFileInfo::exists(besideProgram) ? fileName : besideProgram;
}

// T1 lines the managers fill.
const int kT1ProvincialTaxLine = 42800;
const int kT1ProvincialRefundableLine = 47900;

} // namespace

// The dependants pointer is held only to be handed to each manager as it loads; nothing in this
// class deletes it.
CMultiProvsTaxMgr::CMultiProvsTaxMgr(DependantInfoStruct* deps) : dependants(deps) {}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr() { UnloadAll(); }

void CMultiProvsTaxMgr::UnloadAll()
{
    // After one pass every slot is null, so calling again does nothing.
    for (int i = 0; i < SlotCount; ++i) {
        // The manager's code lives in its library: destroy it first.
        delete managers[i];
        managers[i] = nullptr;
        if (libraries[i]) {
            libraries[i]->unload();
            delete libraries[i];
            libraries[i] = nullptr;
        }
    }
}

void CMultiProvsTaxMgr::SetLibFileNameOverride(int province, const QString& fileName)
{
    // An empty name drops the override, returning the province to the table lookup.
    if (fileName.isEmpty())
        libOverrides().remove(province);
    else
        libOverrides().insert(province, fileName);
}

bool CMultiProvsTaxMgr::GetProvLibFileName(int province, QString& fileName)
{
    // The override is checked before the range test, so an overridden province outside
    // 0..SlotCount-1 still yields a name.
    const auto it = libOverrides().constFind(province);
    if (it != libOverrides().constEnd()) {
        fileName = it.value();
        return true;
    }
    if (province < 0 || province >= SlotCount)
        return false;
    const ProvInfo* info = &Global_Provs_Info[province];
    // A null or empty library name means the province has no library; otherwise the result of the
    // platform-name conversion is passed back as is.
    if (!info->libName || !*info->libName)
        return false;
    return getOSLibFilename(QString::fromUtf8(info->libName), fileName);
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetProvManager(int province, bool reset)
{
    if (!IsProvinceSupported(province)) {
        lastLoadResult = LoadUnsupported;
        lastLoadFileName.clear();
        return nullptr;
    }
    // A reset unloads every province's manager, not only the one asked for, before this one is
    // loaded again.
    if (reset)
        UnloadAll();
    // A loaded slot is returned as is, without touching lastLoadFileName.
    if (managers[province]) {
        lastLoadResult = LoadOk;
        return managers[province];
    }
    QString fileName;
    if (!GetProvLibFileName(province, fileName)) {
        lastLoadResult = LoadUnsupported;
        lastLoadFileName.clear();
        return nullptr;
    }
    // Recorded before the load attempt, so it still names the file after a LoadNoFile or
    // LoadNoEntry failure.
    lastLoadFileName = fileName;

    auto* lib = new QLibrary(libraryPath(fileName));
    if (!lib->load()) {
        qWarning("provincial library %s: %s", qPrintable(fileName), qPrintable(lib->errorString()));
        delete lib;
        lastLoadResult = LoadNoFile;
        // The prompt shows the path beside the program even when the load went through the
        // platform search.
        gPrompter()->information(QStringLiteral("file path"),
                                 QStringLiteral("%1/%2").arg(QCoreApplication::applicationDirPath(), fileName));
        return nullptr;
    }
    auto entry = reinterpret_cast<GetTaxManagerFunc>(lib->resolve("GetTaxManager"));
    CProvincialTaxManager* manager = entry ? entry() : nullptr;
    // A missing entry point and an entry that returns null both end as LoadNoEntry, with the
    // library unloaded again.
    if (!manager) {
        lib->unload();
        delete lib;
        lastLoadResult = LoadNoEntry;
        return nullptr;
    }
    // The manager gets the dependants before it is stored, so every stored manager has them.
    manager->setDepInfo(dependants);
    managers[province] = manager;
    libraries[province] = lib;
    lastLoadResult = LoadOk;
    return manager;
}

// Leaves the slots, lastLoadResult and lastLoadFileName untouched; the caller gets the manager,
// and a null from the entry is returned as is.
CProvincialTaxManager* CMultiProvsTaxMgr::LoadDetachedManager(int province)
{
    QString fileName;
    if (!IsProvinceSupported(province) || !GetProvLibFileName(province, fileName))
        return nullptr;
    // Never unloaded: the objects its managers made may live until the end.
    auto* lib = new QLibrary(libraryPath(fileName));
    if (!lib->load()) {
        delete lib;
        return nullptr;
    }
    auto entry = reinterpret_cast<GetTaxManagerFunc>(lib->resolve("GetTaxManager"));
    if (!entry) {
        lib->unload();
        delete lib;
        return nullptr;
    }
    return entry();
}

int CMultiProvsTaxMgr::GetFormProv(int formType)
{
    return getFormProv(formType);
}

void CMultiProvsTaxMgr::GetLoadedProvinces(QList<int>& provinces) const
{
    // Appends the loaded slot indices in ascending order without clearing the list first.
    for (int i = 0; i < SlotCount; ++i)
        if (managers[i])
            provinces.append(i);
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetFirstManager() const
{
    // The first manager is the one in the lowest loaded slot.
    for (auto* m : managers)
        if (m)
            return m;
    return nullptr;
}

// Calls fn on each loaded manager in slot order, skipping empty slots.
template <typename Fn> void CMultiProvsTaxMgr::forEachManager(Fn fn) const
{
    for (auto* m : managers)
        if (m)
            fn(m);
}

CProvincialTaxManager* CMultiProvsTaxMgr::currentManager() const
{
    // Matches on the province the manager reports for itself, not on its slot index; null when
    // none matches currentProvince.
    for (auto* m : managers)
        if (m && m->GetOwnProvince() == currentProvince)
            return m;
    return nullptr;
}

// ---- forms and wizard records ----

CTaxData_Form* CMultiProvsTaxMgr::NewProvForm(int formType, bool append)
{
    CProvincialTaxManager* m = GetFirstManager();
    return m ? m->NewForm(formType, append) : nullptr;
}

bool CMultiProvsTaxMgr::IsOwnedByProv(CTaxData_Form* form, bool removing)
{
    // removing is passed through unchanged; the first manager that claims the form ends the
    // search.
    for (auto* m : managers)
        if (m && m->IsOwnedForm(form, removing))
            return true;
    return false;
}

int CMultiProvsTaxMgr::GetProvCounterpartFormType(int formType) const
{
    CProvincialTaxManager* m = GetFirstManager();
    return m ? m->GetCounterpartFormType(formType) : 0;
}

CTaxData_Form* CMultiProvsTaxMgr::GetProvWizardRecord()
{
    CProvincialTaxManager* m = GetFirstManager();
    return m ? m->GetWizardRecord() : nullptr;
}

bool CMultiProvsTaxMgr::ReleaseProvWizardRecords()
{
    bool all = true;
    // The call comes before the &&, so every manager releases its record even after an earlier
    // failure.
    forEachManager([&](CProvincialTaxManager* m) { all = m->ReleaseWizardRecord() && all; });
    return all;
}

int CMultiProvsTaxMgr::AskProvFormManager(int formType, int value1, int value2)
{
    // Province 0 from the form-type lookup means the form is not provincial, giving 0; otherwise
    // the province's library is loaded on demand.
    const int province = getFormProv(formType);
    if (province == 0)
        return 0;
    CProvincialTaxManager* m = GetProvManager(province, false);
    return m ? m->GetFormValue(formType, value1, value2) : 0;
}

void CMultiProvsTaxMgr::ApplyProvWizardData(CTaxData_Form* t1)
{
    forEachManager([&](CProvincialTaxManager* m) { m->ApplyWizardData(t1); });
}

void CMultiProvsTaxMgr::UpdateProvWizardData()
{
    forEachManager([](CProvincialTaxManager* m) { m->UpdateWizardData(); });
}

void CMultiProvsTaxMgr::NotifyProvDependants(int formType)
{
    // Only form type 81 is passed on, and only to province 12's manager, which is loaded if it is
    // not already.
    if (formType != 81)
        return;
    if (CProvincialTaxManager* m = GetProvManager(12, false))
        m->ProcessDependants(81, dependants);
}

// ---- calculation, validation and filing ----

void CMultiProvsTaxMgr::SetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5)
{
    forEachManager([&](CProvincialTaxManager* m) { m->setTaxFormInfo(t1, sch5); });
}

void CMultiProvsTaxMgr::PrepareProvCalc(bool changedWizard, int changedType, CTaxData_Form* t1)
{
    forEachManager([&](CProvincialTaxManager* m) { m->PrepareCalc(changedWizard, changedType, t1); });
}

void CMultiProvsTaxMgr::BeginProvTaxCalc(CTaxData_Form* t1)
{
    forEachManager([&](CProvincialTaxManager* m) { m->BeginTaxCalc(t1); });
}

int CMultiProvsTaxMgr::CalcProvTax(CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch3, CTaxData_Form* wsD1,
                                   CTaxData_Form* sch5, CTaxData_Form* sch9, CTaxData_Form* sch11,
                                   CTaxData_Form* t1206, const QList<CTaxData_Form*>& t2209, CTaxData_Form* t691,
                                   CTaxData_Form* t1219)
{
    // Each manager overwrites result, so the caller gets the last loaded manager's value, or 0
    // when none is loaded.
    int result = 0;
    forEachManager([&](CProvincialTaxManager* m) {
        result = m->CalcTax(t1, sch2, sch3, wsD1, sch5, sch9, sch11, t1206, t2209, t691, t1219);
    });
    return result;
}

void CMultiProvsTaxMgr::CalcProvCredits(CTaxData_Form* t1, CTaxData_Form* form156, CTaxData_Form* sch2,
                                        CTaxData_Form* sch3, CTaxData_Form* sch9, CTaxData_Form* t1206,
                                        const QList<CTaxData_Form*>& t2209, CTaxData_Form* t691,
                                        CTaxData_Form* t1219, CTaxData_Form* t2017)
{
    // The provincial tax (after its credits) is the managers' to fill again.
    if (t1)
        t1->SetAmount(kT1ProvincialTaxLine, 0.0);
    forEachManager([&](CProvincialTaxManager* m) {
        m->CalcCredits(t1, form156, sch2, sch3, sch9, t1206, t2209, t691, t1219, t2017);
    });
}

void CMultiProvsTaxMgr::CalcProvRefundableCredits(CTaxData_Form* t1, CTaxData_Form* unused, CTaxData_Form* sch5,
                                                  const QList<CTaxData_Form*>& t2209)
{
    // The provincial refundable credits are the managers' to fill again.
    if (t1)
        t1->SetAmount(kT1ProvincialRefundableLine, 0.0);
    forEachManager([&](CProvincialTaxManager* m) { m->CalcRefundableCredits(t1, unused, sch5, t2209); });
}

int CMultiProvsTaxMgr::BeforeFormCalculate(int formType, CTaxData_Form* form)
{
    // What the managers do is not reported back; the result is always 0.
    forEachManager([&](CProvincialTaxManager* m) { m->BeforeFormCalculate(formType, form); });
    return 0;
}

int CMultiProvsTaxMgr::AfterFormCalculate(int formType, CTaxData_Form* form)
{
    forEachManager([&](CProvincialTaxManager* m) { m->AfterFormCalculate(formType, form); });
    return 0;
}

void CMultiProvsTaxMgr::UpdateProvReturnInfo(bool benefitEstimated, CTaxData_Form* t1, CTaxData_Form* returnInfo)
{
    forEachManager([&](CProvincialTaxManager* m) { m->UpdateReturnInfo(benefitEstimated, t1, returnInfo); });
}

void CMultiProvsTaxMgr::FinishProvReturnInfo(CTaxData_Form* returnInfo, int unused, CTaxData_Form* sch5,
                                             CTaxData_Form* t1)
{
    forEachManager([&](CProvincialTaxManager* m) { m->FinishReturnInfo(returnInfo, unused, sch5, t1); });
}

void CMultiProvsTaxMgr::ValidateProvForms(QStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2,
                                          CTaxData_Form* sch5, CTaxData_Form* sch9, CTaxData_Form* sch11,
                                          CTaxData_Form* t691, CTaxData_Form* t1206)
{
    forEachManager(
        [&](CProvincialTaxManager* m) { m->ValidateForms(messages, t1, sch2, sch5, sch9, sch11, t691, t1206); });
}

void CMultiProvsTaxMgr::InitProvReturn(CTaxData_Form* t1, CTaxData_Form* sch5)
{
    forEachManager([&](CProvincialTaxManager* m) { m->InitProvReturn(t1, sch5); });
}

int CMultiProvsTaxMgr::GetProvFilingBlockCode()
{
    // The first nonzero code in slot order wins; 0 means no manager blocks filing.
    for (auto* m : managers)
        if (m)
            if (const int code = m->GetFilingBlockCode())
                return code;
    return 0;
}

bool CMultiProvsTaxMgr::GetProvAmount(int code, double& amount)
{
    // False when no loaded manager reports currentProvince, leaving amount unchanged.
    CProvincialTaxManager* m = currentManager();
    return m ? m->GetAmountByCode(code, amount) : false;
}

void CMultiProvsTaxMgr::SetProvAmount(int code, double amount)
{
    if (CProvincialTaxManager* m = currentManager())
        m->SetAmountByCode(code, amount);
}

void CMultiProvsTaxMgr::GetProvIncomeThresholds(QList<double>& thresholds)
{
    if (CProvincialTaxManager* m = GetFirstManager())
        m->GetIncomeThresholds(thresholds);
}

bool CMultiProvsTaxMgr::AreProvNonRefundableCreditsUsed()
{
    CProvincialTaxManager* m = GetFirstManager();
    return m ? m->AreNonRefundableCreditsUsed() : false;
}

void CMultiProvsTaxMgr::ExchangeSpouseDataStep2(CMultiProvsTaxMgr* other)
{
    // Only the first manager of each side takes part; nothing happens when either side has none or
    // other is null.
    CProvincialTaxManager* mine = GetFirstManager();
    CProvincialTaxManager* theirs = other ? other->GetFirstManager() : nullptr;
    if (mine && theirs)
        mine->ExchangeSpouseDataStep2(theirs);
}

void CMultiProvsTaxMgr::ExchangeSpouseDataStep4(CMultiProvsTaxMgr* other)
{
    CProvincialTaxManager* mine = GetFirstManager();
    CProvincialTaxManager* theirs = other ? other->GetFirstManager() : nullptr;
    if (mine && theirs)
        mine->ExchangeSpouseDataStep4(theirs);
}

void CMultiProvsTaxMgr::ExchangeSpouseDataStep5(CMultiProvsTaxMgr* other)
{
    CProvincialTaxManager* mine = GetFirstManager();
    CProvincialTaxManager* theirs = other ? other->GetFirstManager() : nullptr;
    if (mine && theirs)
        mine->ExchangeSpouseDataStep5(theirs);
}

void CMultiProvsTaxMgr::CrossCheckProvCouple(QStringList& messages, CMultiProvsTaxMgr* other)
{
    CProvincialTaxManager* mine = GetFirstManager();
    CProvincialTaxManager* theirs = other ? other->GetFirstManager() : nullptr;
    if (mine && theirs)
        mine->CrossCheckCouple(messages, theirs);
}

bool CMultiProvsTaxMgr::ConfirmProvWarnings(CTaxData_Form* t1, CTaxData_Form* sch11)
{
    // Warnings are asked one at a time; the first No returns false and the rest are never shown,
    // while true means all were confirmed or there were none.
    for (auto* m : managers) {
        if (!m)
            continue;
        QStringList texts;
        m->GetWarnings(t1, sch11, texts);
        for (const QString& text : texts)
            if (!CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Quillora Warning Message"), text))
                return false;
    }
    return true;
}
