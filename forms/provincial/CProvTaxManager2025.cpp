#include "CProvTaxManager2025.h"

#include "CProvincialForm.h"
#include "ProvFormFields.h"
#include "ProvFormTypes.h"
#include "ProvT1Fields.h"
#include "ProvTaxCalc2025.h"

#include "CTaxData_Form.h"
#include "DependantInfoStruct.h"

#include <algorithm>

using namespace ProvFormFields;

namespace {

// Amount codes the program exchanges with the manager.
const int kCodeTuitionCarryForward = 11001;
const int kCodeInstalmentTax = 63855;
const int kCodeInstalmentCredits = 63856;

const int kT1ProvincialTax = 42800;
const int kT1ProvincialRefundable = 47900;

double amountOf(const CTaxData_Form* form, int id) { return form ? form->GetAmount(id) : 0.0; }

// A manager loaded beside the person's own (another province's library)
// leaves the return's provincial lines alone.
bool otherProvincesReturn(const CTaxData_Form* t1, int province)
{
    const int main = t1 ? t1->getMainTaxProvince() : 0;
    return main != 0 && main != province;
}

} // namespace

CProvTaxManager2025::CProvTaxManager2025(int province) : CProvincialTaxManager(province) {}

CProvTaxManager2025::~CProvTaxManager2025()
{
    delete m_wizard;
    delete m_scratchTaxForm;
}

int CProvTaxManager2025::GetCounterpartFormType(int formType) const
{
    if (formType == ProvFormTypes::kFederalSch2)
        return ProvFormTypes::sch2Counterpart(m_province);
    if (formType == ProvFormTypes::kFederalSch11)
        return ProvFormTypes::sch11Counterpart(m_province);
    return 0;
}

CTaxData_Form* CProvTaxManager2025::NewForm(int formType, bool)
{
    int role = -1;
    if (formType == 0)
        return nullptr;
    if (formType == ProvFormTypes::taxForm428(m_province))
        role = CProvincialForm::RoleTaxForm;
    else if (formType == ProvFormTypes::sch2Counterpart(m_province))
        role = CProvincialForm::RoleSch2;
    else if (formType == ProvFormTypes::sch11Counterpart(m_province))
        role = CProvincialForm::RoleSch11;
    else if (formType == ProvFormTypes::credits479(m_province))
        role = CProvincialForm::RoleCredits;
    else if (m_province == 9 && formType == ProvFormTypes::kOntarioLift)
        role = CProvincialForm::RoleLift;
    if (role < 0)
        return nullptr;
    auto* form = new CProvincialForm(role, m_province, quint16(formType));
    if (role == CProvincialForm::RoleSch11)
        form->SetAmount(S11_CarryForward, m_tuitionCarryForward);
    m_forms[role] = form;
    return form;
}

bool CProvTaxManager2025::IsOwnedForm(CTaxData_Form* form, bool)
{
    return form && (form == m_wizard || form == m_scratchTaxForm);
}

CTaxData_Form* CProvTaxManager2025::GetWizardRecord()
{
    if (!m_wizard) {
        m_wizard = new CProvincialForm(CProvincialForm::RoleWizard, m_province,
                                       quint16(ProvFormTypes::kWizardRecordType));
        m_wizard->SetAmount(W_TuitionCarryForward, m_tuitionCarryForward);
    }
    return m_wizard;
}

bool CProvTaxManager2025::ReleaseWizardRecord()
{
    delete m_wizard;
    m_wizard = nullptr;
    return true;
}

void CProvTaxManager2025::ApplyWizardData(CTaxData_Form*)
{
    if (!m_wizard)
        return;
    SetAmountByCode(kCodeTuitionCarryForward, m_wizard->GetAmount(W_TuitionCarryForward));
    if (CProvincialForm* tax = trackedForm(CProvincialForm::RoleTaxForm)) {
        tax->SetInt(L_ChildrenCount, m_wizard->GetInt(W_ChildrenCount));
        tax->SetInt(L_ImpairedCount, m_wizard->GetInt(W_ImpairedCount));
    }
}

void CProvTaxManager2025::UpdateWizardData()
{
    if (!m_wizard)
        return;
    m_wizard->SetAmount(W_TuitionCarryForward, tuitionCarryForward());
    if (CProvincialForm* tax = trackedForm(CProvincialForm::RoleTaxForm)) {
        m_wizard->SetInt(W_ChildrenCount, tax->GetInt(L_ChildrenCount));
        m_wizard->SetInt(W_ImpairedCount, tax->GetInt(L_ImpairedCount));
    }
}

CProvincialForm* CProvTaxManager2025::trackedForm(int role) const { return m_forms[role].data(); }

double CProvTaxManager2025::tuitionCarryForward() const
{
    // The person's Schedule 11 counterpart holds it (read from the return
    // file, or entered there); without one, what was last handed over.
    if (const CProvincialForm* s11 = trackedForm(CProvincialForm::RoleSch11))
        return s11->GetAmount(S11_CarryForward);
    return m_tuitionCarryForward;
}

CProvincialForm* CProvTaxManager2025::taxForm()
{
    if (CProvincialForm* own = trackedForm(CProvincialForm::RoleTaxForm))
        return own;
    if (!m_scratchTaxForm)
        m_scratchTaxForm = new CProvincialForm(CProvincialForm::RoleTaxForm, m_province,
                                               quint16(ProvFormTypes::taxForm428(m_province)));
    return m_scratchTaxForm;
}

void CProvTaxManager2025::BeginTaxCalc(CTaxData_Form* t1)
{
    if (t1)
        m_t1 = t1;
}

int CProvTaxManager2025::CalcTax(CTaxData_Form* t1, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                 CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form*,
                                 const QList<CTaxData_Form*>&, CTaxData_Form*, CTaxData_Form*)
{
    m_sch11 = sch11;
    computeProvincialTax(t1, sch9, sch11);
    return 0;
}

void CProvTaxManager2025::CalcCredits(CTaxData_Form* t1, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                      CTaxData_Form* sch9, CTaxData_Form*, const QList<CTaxData_Form*>&,
                                      CTaxData_Form*, CTaxData_Form*, CTaxData_Form*)
{
    // The credits may have changed since the tax step (spouse transfers,
    // donations): the form is completed again and its result posted.
    computeProvincialTax(t1, sch9, m_sch11);
}

void CProvTaxManager2025::CalcRefundableCredits(CTaxData_Form* t1, CTaxData_Form*, CTaxData_Form*,
                                                const QList<CTaxData_Form*>&)
{
    if (t1 && !otherProvincesReturn(t1, m_province))
        t1->SetAmount(kT1ProvincialRefundable, taxForm()->GetAmount(L_RefundableCredits));
}

void CProvTaxManager2025::ExchangeSpouseDataStep2(CProvincialTaxManager* other)
{
    auto* spouse = dynamic_cast<CProvTaxManager2025*>(other);
    if (!spouse)
        return;
    if (spouse->m_t1)
        m_spouseNetIncome = spouse->m_t1->GetAmount(ProvT1Fields::kNetIncome);
    if (m_t1)
        spouse->m_spouseNetIncome = m_t1->GetAmount(ProvT1Fields::kNetIncome);
}

bool CProvTaxManager2025::GetAmountByCode(int code, double& amount)
{
    switch (code) {
    case kCodeTuitionCarryForward:
        amount = tuitionCarryForward();
        return true;
    case kCodeInstalmentTax:
        amount = taxForm()->GetAmount(L_ProvincialTax);
        return true;
    case kCodeInstalmentCredits:
        amount = taxForm()->GetAmount(L_RefundableCredits);
        return true;
    default:
        return false;
    }
}

void CProvTaxManager2025::SetAmountByCode(int code, double amount)
{
    if (code != kCodeTuitionCarryForward)
        return;
    m_tuitionCarryForward = amount;
    if (CProvincialForm* sch11 = trackedForm(CProvincialForm::RoleSch11))
        sch11->SetAmount(S11_CarryForward, amount);
    if (m_wizard)
        m_wizard->SetAmount(W_TuitionCarryForward, amount);
}

void CProvTaxManager2025::computeProvincialTax(CTaxData_Form* t1, CTaxData_Form* sch9, CTaxData_Form* sch11)
{
    if (!t1 || otherProvincesReturn(t1, m_province))
        return;
    m_t1 = t1;
    CProvincialForm* form = taxForm();
    ProvTax2025::Input in = ProvT1Fields::readInput(*t1, sch9, m_spouseNetIncome);
    in.children = form->GetInt(L_ChildrenCount);
    in.impairedDependants = form->GetInt(L_ImpairedCount);
    if (m_depInfo) {
        in.childrenUnder18 = m_depInfo->GetDepChildrenNumberBetweenAges(0, 17);
        in.childrenUnder6 = m_depInfo->GetDepChildrenNumberBetweenAges(0, 5);
    }
    in.transferFromSpouse = amountOf(trackedForm(CProvincialForm::RoleSch2), S2_Total);
    if (!ProvTax2025::Compute(m_province, in, *form)) {
        form->ClearComputed();
        t1->SetAmount(kT1ProvincialTax, 0.0);
        return;
    }
    if (CProvincialForm* s11 = trackedForm(CProvincialForm::RoleSch11)) {
        // The provincial tuition amount: last year's unused amount and, where
        // the province still gives the credit, this year's fees. Only what
        // brings the tax to nil is claimed; the rest is carried forward.
        if (ProvTax2025::hasTuitionCredit(m_province))
            s11->SetAmount(S11_CurrentYear, amountOf(sch11, ProvT1Fields::kSch11CurrentTuition));
        const double available = s11->GetAmount(S11_CarryForward) + s11->GetAmount(S11_CurrentYear);
        const double claimed = std::min(available, ProvTax2025::AmountToNilTax(m_province, *form));
        s11->SetAmount(S11_Available, available);
        s11->SetAmount(S11_Claimed, claimed);
        s11->SetAmount(S11_NextYear, available - claimed);
        if (claimed >= 0.009) {
            in.tuition = claimed;
            ProvTax2025::Compute(m_province, in, *form);
        }
    }
    t1->SetAmount(kT1ProvincialTax, form->GetAmount(L_ProvincialTax));
    // The 479 and the ON428-A show their lines as the tax form computed them.
    if (CProvincialForm* credits = trackedForm(CProvincialForm::RoleCredits))
        for (int line : {L_SalesTaxCredit, L_SeniorsCareCredit, L_RefundableCredits})
            credits->SetAmount(line, form->GetAmount(line));
    if (CProvincialForm* lift = trackedForm(CProvincialForm::RoleLift))
        lift->SetAmount(L_Lift, form->GetAmount(L_Lift));
}

void CProvTaxManager2025::ExchangeSpouseDataStep4(CProvincialTaxManager* other)
{
    // This person's Schedule 2 counterpart receives the spouse's unused
    // transferable amounts.
    auto* spouse = dynamic_cast<CProvTaxManager2025*>(other);
    CProvincialForm* s2 = trackedForm(CProvincialForm::RoleSch2);
    if (!spouse || !s2)
        return;
    const CProvincialForm* theirs = spouse->taxForm();
    const ProvTax2025::SpouseTransfer t = ProvTax2025::TransferableAmounts(spouse->m_province, *theirs);
    s2->SetAmount(S2_Age, t.age);
    s2->SetAmount(S2_Pension, t.pension);
    s2->SetAmount(S2_Disability, t.disability);
    s2->SetAmount(S2_Tuition, t.tuition);
    s2->SetAmount(S2_Total, t.total);
}

void CProvTaxManager2025::ValidateForms(QStringList& messages, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                        CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*)
{
    const CProvincialForm* form = trackedForm(CProvincialForm::RoleTaxForm);
    if (form && (form->GetInt(L_ChildrenCount) < 0 || form->GetInt(L_ImpairedCount) < 0))
        messages.append(QStringLiteral("%1: the number of dependants cannot be negative.")
                            .arg(form->title()));
}

void CProvTaxManager2025::CrossCheckCouple(QStringList& messages, CProvincialTaxManager* other)
{
    // Ontario: the reduction for dependants is claimed by one spouse only.
    auto* spouse = dynamic_cast<CProvTaxManager2025*>(other);
    const CProvincialForm* mine = trackedForm(CProvincialForm::RoleTaxForm);
    const CProvincialForm* theirs = spouse ? spouse->trackedForm(CProvincialForm::RoleTaxForm) : nullptr;
    if (m_province != 9 || !spouse || spouse->m_province != 9 || !mine || !theirs)
        return;
    auto claims = [](const CProvincialForm* f) {
        return f->GetInt(L_ChildrenCount) + f->GetInt(L_ImpairedCount) > 0;
    };
    if (claims(mine) && claims(theirs))
        messages.append(QStringLiteral("Both spouses or common-law partners claimed the Ontario tax reduction for "
                                       "dependants. Only the one with the higher net income can claim it."));
}

void CProvTaxManager2025::GetWarnings(CTaxData_Form*, CTaxData_Form*, QStringList& texts)
{
    // Ontario: only the spouse with the higher net income claims the
    // reduction for dependants.
    const CProvincialForm* form = trackedForm(CProvincialForm::RoleTaxForm);
    if (m_province != 9 || !form || m_spouseNetIncome < 0.0)
        return;
    const int count = form->GetInt(L_ChildrenCount) + form->GetInt(L_ImpairedCount);
    if (count > 0 && m_spouseNetIncome > form->GetAmount(L_NetIncome))
        texts.append(QStringLiteral("You claimed the Ontario tax reduction for dependants, but your spouse or "
                                    "common-law partner has the higher net income. Only the spouse or common-law "
                                    "partner with the higher net income can claim these amounts. Do you want to "
                                    "continue?"));
}

void CProvTaxManager2025::GetIncomeThresholds(QList<double>& thresholds)
{
    ProvTax2025::AppendIncomeThresholds(m_province, thresholds);
}

bool CProvTaxManager2025::AreNonRefundableCreditsUsed()
{
    // Credits beyond the tax on income are lost (nothing carries them).
    const CProvincialForm* form = taxForm();
    return form->GetAmount(L_NonRefundableCredits) + form->GetAmount(L_DividendCredit) <=
           form->GetAmount(L_TaxOnIncome) + form->GetAmount(L_SplitIncomeTax) + 0.009;
}
