#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CProvincialTaxManager;
class CTaxData_Form;
struct DependantInfoStruct;
class QLibrary;

// A person's provincial tax managers: one slot per province code (1 to 13;
// slot 0 stays empty), each holding the manager a provincial library handed
// out through "GetTaxManager" and the library it came from. Most provincial
// steps go to every loaded manager in slot order, a few to the first loaded
// one, the amounts by code to the manager of the current province.
class CMultiProvsTaxMgr
{
public:
    enum { SlotCount = 14 };

    // How the last GetProvManager call that had to load a library ended.
    enum LoadResult {
        LoadOk = 0,          // loaded (or already loaded)
        LoadUnsupported = 1, // the province has no library
        LoadNoFile = 2,      // the library could not be loaded
        LoadNoEntry = 3      // the library has no "GetTaxManager"
    };

    explicit CMultiProvsTaxMgr(DependantInfoStruct* dependants = nullptr);
    virtual ~CMultiProvsTaxMgr();

    CMultiProvsTaxMgr(const CMultiProvsTaxMgr&) = delete;
    CMultiProvsTaxMgr& operator=(const CMultiProvsTaxMgr&) = delete;

    void UnloadAll();
    void SetProvince(int province) { currentProvince = province; }
    int GetProvince() const { return currentProvince; }
    void SetDependants(DependantInfoStruct* deps) { dependants = deps; }

    static bool GetProvLibFileName(int province, QString& fileName);
    CProvincialTaxManager* GetProvManager(int province, bool reset);
    void GetLoadedProvinces(QList<int>& provinces) const;
    // The province a form type belongs to (0 for a federal form), as the
    // control library's form table gives it.
    static int GetFormProv(int formType);
    // A manager of the province from its library, outside any person's
    // slots (the test-print return): the library stays loaded for the rest of
    // the run and the caller owns the manager. None when the library cannot
    // be loaded or has no entry point; no message is shown.
    static CProvincialTaxManager* LoadDetachedManager(int province);
    CProvincialTaxManager* GetFirstManager() const;

    // The outcome of the last load attempt and the library file it concerned,
    // so that a reader can refuse a return whose province did not load.
    LoadResult GetLastLoadResult() const { return lastLoadResult; }
    QString GetLastLoadFileName() const { return lastLoadFileName; }

    // Test seam: the library file to load for a province instead of the one
    // the province table names (an empty name removes the override).
    static void SetLibFileNameOverride(int province, const QString& fileName);

    // Forms and wizard records.
    CTaxData_Form* NewProvForm(int formType, bool append);
    bool IsOwnedByProv(CTaxData_Form* form, bool removing);
    int GetProvCounterpartFormType(int formType) const;
    CTaxData_Form* GetProvWizardRecord();
    bool ReleaseProvWizardRecords();
    int AskProvFormManager(int formType, int value1, int value2);
    void ApplyProvWizardData(CTaxData_Form* t1);
    void UpdateProvWizardData();
    void NotifyProvDependants(int formType);

    // Calculation, validation and filing steps.
    void SetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5);
    void PrepareProvCalc(bool changedWizard, int changedType, CTaxData_Form* t1);
    void BeginProvTaxCalc(CTaxData_Form* t1);
    int CalcProvTax(CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch3, CTaxData_Form* wsD1,
                    CTaxData_Form* sch5, CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t1206,
                    const QList<CTaxData_Form*>& t2209, CTaxData_Form* t691, CTaxData_Form* t1219);
    void CalcProvCredits(CTaxData_Form* t1, CTaxData_Form* form156, CTaxData_Form* sch2, CTaxData_Form* sch3,
                         CTaxData_Form* sch9, CTaxData_Form* t1206, const QList<CTaxData_Form*>& t2209,
                         CTaxData_Form* t691, CTaxData_Form* t1219, CTaxData_Form* t2017);
    void CalcProvRefundableCredits(CTaxData_Form* t1, CTaxData_Form* unused, CTaxData_Form* sch5,
                                   const QList<CTaxData_Form*>& t2209);
    int BeforeFormCalculate(int formType, CTaxData_Form* form);
    int AfterFormCalculate(int formType, CTaxData_Form* form);
    void UpdateProvReturnInfo(bool benefitEstimated, CTaxData_Form* t1, CTaxData_Form* returnInfo);
    void FinishProvReturnInfo(CTaxData_Form* returnInfo, int unused, CTaxData_Form* sch5, CTaxData_Form* t1);
    void ValidateProvForms(QStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                           CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691, CTaxData_Form* t1206);
    void InitProvReturn(CTaxData_Form* t1, CTaxData_Form* sch5);
    int GetProvFilingBlockCode();
    bool GetProvAmount(int code, double& amount);
    void SetProvAmount(int code, double amount);
    void GetProvIncomeThresholds(QList<double>& thresholds);
    bool AreProvNonRefundableCreditsUsed();
    void ExchangeSpouseDataStep2(CMultiProvsTaxMgr* other);
    void ExchangeSpouseDataStep4(CMultiProvsTaxMgr* other);
    void ExchangeSpouseDataStep5(CMultiProvsTaxMgr* other);
    void CrossCheckProvCouple(QStringList& messages, CMultiProvsTaxMgr* other);

    // Shows every loaded manager's warnings one by one; false at the first No.
    bool ConfirmProvWarnings(CTaxData_Form* t1, CTaxData_Form* sch11);

private:
    template <typename Fn> void forEachManager(Fn fn) const;
    CProvincialTaxManager* currentManager() const;

    CProvincialTaxManager* managers[SlotCount] = {};
    QLibrary* libraries[SlotCount] = {};
    int currentProvince = 0;
    DependantInfoStruct* dependants = nullptr;

    LoadResult lastLoadResult = LoadOk;
    QString lastLoadFileName;
};
