#pragma once

#include <QList>
#include <QStringList>

class CTaxData_Form;
struct DependantInfoStruct;

// Base of the provincial tax managers that the provincial libraries hand out
// through their "GetTaxManager" entry point.
//
// The program holds one manager per loaded province (CMultiProvsTaxMgr) and
// calls the virtual operations below; their order is the slot order that the
// libraries are built against. Every operation has a default here, so a
// library overrides only what its province needs.
class CProvincialTaxManager
{
public:
    explicit CProvincialTaxManager(int province = 0);
    virtual ~CProvincialTaxManager();

    CProvincialTaxManager(const CProvincialTaxManager&) = delete;
    CProvincialTaxManager& operator=(const CProvincialTaxManager&) = delete;

    // The household's dependants record (not owned).
    void setDepInfo(DependantInfoStruct* deps) { m_depInfo = deps; }
    DependantInfoStruct* getDepInfo() const { return m_depInfo; }
    // The person's T1 and Schedule 5 (not owned; either may be none).
    void setTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5)
    {
        m_t1 = t1;
        m_sch5 = sch5;
    }
    CTaxData_Form* getT1() const { return m_t1; }
    CTaxData_Form* getSch5() const { return m_sch5; }

    // ---- virtual operations, in slot order ----
    // The manager's own province code (1 to 13).
    virtual int GetOwnProvince() const;

    // New-return set-up.
    virtual void InitProvReturn(CTaxData_Form* t1, CTaxData_Form* sch5);
    // A form that reads the dependants table changed.
    virtual void ProcessDependants(int formType, DependantInfoStruct* deps);

    // Creates a provincial form of the type; none when the province has no
    // such form. The caller owns the object unless IsOwnedForm says otherwise.
    virtual CTaxData_Form* NewForm(int formType, bool append);
    // True when the manager owns the object (the person must not delete it);
    // removing tells whether its entry is being removed.
    virtual bool IsOwnedForm(CTaxData_Form* form, bool removing);
    // The same two for callers outside the return (slip filling, printing
    // and e-signing): flags 0 for a form made apart from any return.
    CTaxData_Form* createForm(int formType, int append) { return NewForm(formType, append != 0); }
    bool ownsForm(CTaxData_Form* form, int removing) { return IsOwnedForm(form, removing != 0); }
    // A value about a form type of the province.
    virtual int GetFormValue(int formType, int value1, int value2);

    // The provincial form that goes with a federal form type; 0 when none.
    virtual int GetCounterpartFormType(int formType) const;

    // The provincial wizard record (type 6), owned by the manager.
    virtual CTaxData_Form* GetWizardRecord();
    // Frees the wizard record; true when it was released.
    virtual bool ReleaseWizardRecord();

    // Moves the wizard record's data into the forms, and back.
    virtual void ApplyWizardData(CTaxData_Form* t1);
    virtual void UpdateWizardData();
    virtual void NotCalledM1();
    virtual void NotCalledM2();
    virtual void NotCalledM3();

    // Calculation steps.
    virtual void BeginTaxCalc(CTaxData_Form* t1);
    virtual void CalcRefundableCredits(CTaxData_Form* t1, CTaxData_Form* unused, CTaxData_Form* sch5,
                                       const QList<CTaxData_Form*>& t2209);
    virtual void PrepareCalc(bool changedWizard, int changedType, CTaxData_Form* t1);
    virtual int CalcTax(CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch3, CTaxData_Form* wsD1,
                        CTaxData_Form* sch5, CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t1206,
                        const QList<CTaxData_Form*>& t2209, CTaxData_Form* t691, CTaxData_Form* t1219);
    virtual void CalcCredits(CTaxData_Form* t1, CTaxData_Form* form156, CTaxData_Form* sch2, CTaxData_Form* sch3,
                             CTaxData_Form* sch9, CTaxData_Form* t1206, const QList<CTaxData_Form*>& t2209,
                             CTaxData_Form* t691, CTaxData_Form* t1219, CTaxData_Form* t2017);
    virtual int BeforeFormCalculate(int formType, CTaxData_Form* form);
    virtual int AfterFormCalculate(int formType, CTaxData_Form* form);
    virtual void UpdateReturnInfo(bool benefitEstimated, CTaxData_Form* t1, CTaxData_Form* returnInfo);
    virtual void ExchangeSpouseDataStep2(CProvincialTaxManager* other);
    virtual void ExchangeSpouseDataStep4(CProvincialTaxManager* other);
    virtual void ExchangeSpouseDataStep5(CProvincialTaxManager* other);

    // Non-zero when the province's forms block electronic filing.
    virtual int GetFilingBlockCode();

    // Amounts by code (11001 tuition carry-forward, 63855 and 63856 for the
    // instalment calculation).
    virtual bool GetAmountByCode(int code, double& amount);
    virtual int GetValueQuery1(int code);
    virtual int GetValueQuery2(int code);
    virtual void SetAmountByCode(int code, double amount);

    // Appends the province's own problems to messages.
    virtual void ValidateForms(QStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                               CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691,
                               CTaxData_Form* t1206);
    // Appends the couple's provincial problems; other is the spouse's manager.
    virtual void CrossCheckCouple(QStringList& messages, CProvincialTaxManager* other);
    // Appends the warnings to confirm before filing.
    virtual void GetWarnings(CTaxData_Form* t1, CTaxData_Form* sch11, QStringList& texts);
    virtual void FinishReturnInfo(CTaxData_Form* returnInfo, int unused, CTaxData_Form* sch5, CTaxData_Form* t1);
    // Appends the income thresholds at which the province's amounts change.
    virtual void GetIncomeThresholds(QList<double>& thresholds);

    // False when some provincial non-refundable credit is left unused.
    virtual bool AreNonRefundableCreditsUsed();

protected:
    int m_province;
    DependantInfoStruct* m_depInfo = nullptr;
    CTaxData_Form* m_t1 = nullptr;
    CTaxData_Form* m_sch5 = nullptr;
};

// The entry point every provincial library exports.
extern "C" {
typedef CProvincialTaxManager* (*GetTaxManagerFunc)();
}
