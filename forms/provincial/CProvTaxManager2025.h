#pragma once

#include "CProvincialTaxManager.h"

#include "ProvTaxCalc2025.h"

#include <QPointer>

class CProvincialForm;

// The 2025 provincial tax manager that every provincial library hands out
// for its province: it makes the province's forms (the tax form, the
// counterparts of Schedules 2 and 11 and the wizard record), computes the
// provincial tax onto line 42800 of the return and the refundable credits
// onto line 47900, and keeps the provincial tuition carry-forward.
class CProvTaxManager2025 : public CProvincialTaxManager
{
public:
    explicit CProvTaxManager2025(int province);
    ~CProvTaxManager2025() override;

    CTaxData_Form* NewForm(int formType, bool append) override;
    bool IsOwnedForm(CTaxData_Form* form, bool removing) override;
    int GetCounterpartFormType(int formType) const override;
    CTaxData_Form* GetWizardRecord() override;
    bool ReleaseWizardRecord() override;
    void ApplyWizardData(CTaxData_Form* t1) override;
    void UpdateWizardData() override;

    void BeginTaxCalc(CTaxData_Form* t1) override;
    int CalcTax(CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch3, CTaxData_Form* wsD1,
                CTaxData_Form* sch5, CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t1206,
                const QList<CTaxData_Form*>& t2209, CTaxData_Form* t691, CTaxData_Form* t1219) override;
    void CalcCredits(CTaxData_Form* t1, CTaxData_Form* form156, CTaxData_Form* sch2, CTaxData_Form* sch3,
                     CTaxData_Form* sch9, CTaxData_Form* t1206, const QList<CTaxData_Form*>& t2209,
                     CTaxData_Form* t691, CTaxData_Form* t1219, CTaxData_Form* t2017) override;
    void CalcRefundableCredits(CTaxData_Form* t1, CTaxData_Form* unused, CTaxData_Form* sch5,
                               const QList<CTaxData_Form*>& t2209) override;
    void PrepareCalc(bool changedWizard, int changedType, CTaxData_Form* t1) override;
    void ExchangeSpouseDataStep2(CProvincialTaxManager* other) override;
    void ExchangeSpouseDataStep4(CProvincialTaxManager* other) override;

    bool GetAmountByCode(int code, double& amount) override;
    void SetAmountByCode(int code, double amount) override;
    void ValidateForms(QStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                       CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691,
                       CTaxData_Form* t1206) override;
    void CrossCheckCouple(QStringList& messages, CProvincialTaxManager* other) override;
    void GetWarnings(CTaxData_Form* t1, CTaxData_Form* sch11, QStringList& texts) override;
    void GetIncomeThresholds(QList<double>& thresholds) override;
    bool AreNonRefundableCreditsUsed() override;
    int BeforeFormCalculate(int formType, CTaxData_Form* form) override;

    // The province's tax form as last computed (the person's own when it has
    // one, else the manager's working copy).
    CProvincialForm* taxForm();
    // The spouse's net income as the other manager reported it in the
    // exchange (negative when unknown).
    double spouseNetIncome() const { return m_spouseNetIncome; }
    // Whether this return claims the family amounts of a couple (Manitoba's
    // family tax benefit, British Columbia's sales tax and renter's credits,
    // the children's amounts) and the caregiver amounts for the household's
    // dependants. Both are true for a single person.
    bool familyClaimant() const { return m_familyClaimant; }
    bool claimsDependants() const { return m_claimsDependants; }

protected:
    // Fills the tax form from the return and writes the results to the T1.
    virtual void computeProvincialTax(CTaxData_Form* t1, CTaxData_Form* sch9, CTaxData_Form* sch11);
    // The federal minimum tax (T691) and foreign tax credits (T2209, one per
    // country) as the provincial form reads them.
    void setFederalForms(CTaxData_Form* t691, const QList<CTaxData_Form*>& t2209);

private:
    CProvincialForm* trackedForm(int role) const;
    double tuitionCarryForward() const;
    // This year's provincial tuition amount the student may still transfer.
    double tuitionTransferable() const;

    QPointer<CProvincialForm> m_forms[6]; // by role (the wizard record's slot stays empty)
    CProvincialForm* m_scratchTaxForm = nullptr;
    CProvincialForm* m_wizard = nullptr;
    double m_tuitionCarryForward = 0.0;
    double m_spouseNetIncome = -1.0;
    bool m_familyClaimant = true;
    bool m_claimsDependants = true;
    CTaxData_Form* m_sch11 = nullptr;
    // What the province's tax form reads of the T691 and the T2209 forms.
    double m_minTaxAbove = 0.0;
    QList<ProvTax2025::ForeignIncome> m_foreign;
    // Low-income tax reduction of a couple: whether this return claims it,
    // and the spouse's unused amount.
    bool m_lowIncomeClaimant = true;
    double m_lowIncomeFromSpouse = 0.0;
};
