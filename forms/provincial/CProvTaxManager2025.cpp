#include "CProvTaxManager2025.h"

#include "CProvincialForm.h"
#include "ProvFormFields.h"
#include "ProvFormTypes.h"
#include "ProvReturnInput.h"
#include "ProvTaxCalc2025.h"
#include "ProvincialConstants2025.h"

#include "CTaxData_Form.h"
#include "CTaxData_T1219.h"
#include "DependantInfoStruct.h"
#include "TaxData_T224.h"
#include "TaxData_Sch11.h"
#include "TaxData_T1New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"

#include <algorithm>
#include "Amounts.h"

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

// The household's dependants as the caregiver amounts see them.
QList<ProvTax2025::CareDependant> careDependants(const DependantInfoStruct& deps)
{
    QList<ProvTax2025::CareDependant> list;
    for (int i = 0; i < deps.nCount; ++i) {
        const DependantInfo& d = deps.pData[i];
        if (!d.IsUsed())
            continue;
        ProvTax2025::CareDependant c;
        c.age = d.AgeAtYearEnd(DependantInfoStruct::TaxYear);
        c.netIncome = d.amount;
        c.infirm = d.IsInfirm();
        c.livesWith = (d.flag & DEP_FLAG_LIVES_WITH) != 0;
        c.parentOrGrandparent = d.code == DEP_REL_PARENT || d.code == DEP_REL_GRANDPARENT;
        c.eligibleDependant = (d.flag & DEP_FLAG_ELIGIBLE_DEPENDANT) != 0;
        c.child = d.IsChild();
        c.relative = d.code != DEP_REL_OTHER;
        list.append(c);
    }
    return list;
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

double CProvTaxManager2025::tuitionTransferable() const
{
    // Of this year's amount (at most 5,000), what the student's own claim
    // leaves: the claim takes last year's amount first.
    const CProvincialForm* s11 = trackedForm(CProvincialForm::RoleSch11);
    if (!s11 || !ProvTax2025::hasTuitionCredit(m_province))
        return 0.0;
    const double currentUsed = std::max(0.0, s11->GetAmount(S11_Claimed) - s11->GetAmount(S11_CarryForward));
    return std::max(0.0, std::min(ProvTax2025::kTuitionTransferMax, s11->GetAmount(S11_CurrentYear)) - currentUsed);
}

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

void CProvTaxManager2025::setFederalForms(CTaxData_Form* t691, const QList<CTaxData_Form*>& t2209)
{
    m_minTaxAbove = amountOf(t691, TaxData_T691New::MIN_TAX_APPLIES);
    m_foreign.clear();
    for (const CTaxData_Form* f : t2209) {
        if (!f)
            continue;
        // The foreign non-business tax the federal credit of this country
        // left unused: the tax paid (less what exceeds 15% of property
        // income) less the federal credit on it.
        using T = TaxData_T2209_2036;
        ProvTax2025::ForeignIncome c;
        c.income = std::max(0.0, f->GetAmount(T::FOREIGN_NONBUSINESS_INCOME));
        c.netIncome = f->GetAmount(T::INCOME);
        const double paid = std::max(0.0, f->GetAmount(T::FOREIGN_NONBUSINESS_TAX) - f->GetAmount(T::ADJUSTMENT));
        c.unusedTax = std::max(0.0, paid - f->GetAmount(T::NONBUSINESS_CREDIT));
        if (c.income > 0.0 && c.unusedTax > 0.0)
            m_foreign.append(c);
    }
}

int CProvTaxManager2025::CalcTax(CTaxData_Form* t1, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                 CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form*,
                                 const QList<CTaxData_Form*>& t2209, CTaxData_Form* t691, CTaxData_Form* t1219)
{
    m_sch11 = sch11;
    setFederalForms(t691, t2209);
    computeProvincialTax(t1, sch9, sch11);
    if (t1219 && t1 && !otherProvincesReturn(t1, m_province)) {
        t1219->SetAmount(CTaxData_T1219::MIN_TAX, m_minTaxAbove);
        t1219->SetAmount(CTaxData_T1219::PROV_MIN_TAX, taxForm()->GetAmount(L_AdditionalMinTax));
    }
    return 0;
}

void CProvTaxManager2025::CalcCredits(CTaxData_Form* t1, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                      CTaxData_Form* sch9, CTaxData_Form*, const QList<CTaxData_Form*>& t2209,
                                      CTaxData_Form* t691, CTaxData_Form*, CTaxData_Form*)
{
    setFederalForms(t691, t2209);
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

void CProvTaxManager2025::PrepareCalc(bool, int, CTaxData_Form*)
{
    // Until the spouse exchange says otherwise, this return claims the
    // family and dependants' amounts (as a single person does).
    m_familyClaimant = true;
    m_claimsDependants = true;
    m_lowIncomeClaimant = true;
    m_lowIncomeFromSpouse = 0.0;
}

void CProvTaxManager2025::ExchangeSpouseDataStep2(CProvincialTaxManager* other)
{
    auto* spouse = dynamic_cast<CProvTaxManager2025*>(other);
    if (!spouse)
        return;
    if (spouse->m_t1)
        m_spouseNetIncome = spouse->m_t1->GetAmount(TaxData_T1New::L_23600);
    if (m_t1)
        spouse->m_spouseNetIncome = m_t1->GetAmount(TaxData_T1New::L_23600);

    // One return of the couple claims the family amounts: the spouse with
    // the higher net income (on a tie, the return this exchange starts
    // from). Spouses in different provinces each claim their own province's.
    const double mine = amountOf(m_t1, TaxData_T1New::L_23600);
    const double theirs = amountOf(spouse->m_t1, TaxData_T1New::L_23600);
    const bool higher = mine >= theirs;
    const bool sameProvince = spouse->m_province == m_province;
    m_familyClaimant = !sameProvince || higher;
    spouse->m_familyClaimant = !sameProvince || !higher;
    // The household's dependants are claimed where the federal caregiver
    // amount for them (line 30450) is; when both or neither claim it, by the
    // spouse with the higher net income.
    const bool myClaim = Amounts::IsPositive(amountOf(m_t1, TaxData_T1New::L_30450));
    const bool theirClaim = Amounts::IsPositive(amountOf(spouse->m_t1, TaxData_T1New::L_30450));
    m_claimsDependants = myClaim != theirClaim ? myClaim : higher;
    spouse->m_claimsDependants = !m_claimsDependants;
    // The low-income tax reduction of a couple in the same province is
    // claimed on one return, the one with the higher net income.
    m_lowIncomeClaimant = !sameProvince || higher;
    spouse->m_lowIncomeClaimant = !sameProvince || !higher;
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
    ProvTax2025::Input in = ProvReturnInput::readInput(*t1, sch9, m_spouseNetIncome);
    in.children = form->GetInt(L_ChildrenCount);
    in.impairedDependants = form->GetInt(L_ImpairedCount);
    if (m_depInfo) {
        in.childrenUnder18 = m_depInfo->GetDepChildrenNumberBetweenAges(0, 17);
        in.childrenUnder6 = m_depInfo->GetDepChildrenNumberBetweenAges(0, 5);
    }
    in.transferFromSpouse = amountOf(trackedForm(CProvincialForm::RoleSch2), S2_Total);
    in.familyClaimant = !in.hasSpouse || m_familyClaimant;
    in.claimsDependants = !in.hasSpouse || m_claimsDependants;
    if (m_depInfo)
        in.dependants = careDependants(*m_depInfo);
    in.minTaxAbove = m_minTaxAbove;
    in.foreign = m_foreign;
    in.lowIncomeClaimant = !in.hasSpouse || m_lowIncomeClaimant;
    in.lowIncomeFromSpouse = in.lowIncomeClaimant ? 0.0 : m_lowIncomeFromSpouse;
    in.entries = ProvTax2025::ReadTaxFormEntries(m_province, *form);
    CProvincialForm* credits = trackedForm(CProvincialForm::RoleCredits);
    if (credits)
        in.credits = ProvTax2025::ReadCreditEntries(m_province, *credits);
    if (!ProvTax2025::Compute(m_province, in, *form, credits)) {
        form->ClearComputed();
        t1->SetAmount(kT1ProvincialTax, 0.0);
        return;
    }
    if (CProvincialForm* s11 = trackedForm(CProvincialForm::RoleSch11)) {
        // The provincial tuition amount: last year's unused amount and, where
        // the province still gives the credit, this year's fees. Only what
        // brings the tax to nil is claimed; the rest is carried forward.
        const bool hasCredit = ProvTax2025::hasTuitionCredit(m_province);
        if (hasCredit)
            s11->SetAmount(S11_CurrentYear, amountOf(sch11, TaxData_Sch11::L_32000));
        const double carried = s11->GetAmount(S11_CarryForward);
        const double current = s11->GetAmount(S11_CurrentYear);
        const double available = carried + current;
        const double claimed = std::min(available, ProvTax2025::AmountToNilTax(m_province, *form));
        // Of this year's amount the student does not use, up to 5,000 goes to
        // the spouse as designated (last year's amount stays with the student).
        const double transferred = std::min(tuitionTransferable(), std::max(0.0, s11->GetAmount(S11_DesignatedToSpouse)));
        s11->SetAmount(S11_Available, available);
        s11->SetAmount(S11_Claimed, claimed);
        s11->SetAmount(S11_Transferred, transferred);
        s11->SetAmount(S11_NextYear, available - claimed - transferred);
        if (Amounts::IsPositive(claimed)) {
            in.tuition = claimed;
            ProvTax2025::Compute(m_province, in, *form, credits);
        }
    }
    t1->SetAmount(kT1ProvincialTax, form->GetAmount(L_ProvincialTax));
    // The ON428-A shows the line the tax form computed for it.
    if (CProvincialForm* lift = trackedForm(CProvincialForm::RoleLift))
        lift->SetAmount(L_Lift, form->GetAmount(L_Lift));
}

void CProvTaxManager2025::ExchangeSpouseDataStep4(CProvincialTaxManager* other)
{
    // This person's Schedule 2 counterpart receives the spouse's unused
    // transferable amounts.
    auto* spouse = dynamic_cast<CProvTaxManager2025*>(other);
    if (!spouse)
        return;
    // The spouse's unused low-income tax reduction, for the credits step.
    m_lowIncomeFromSpouse = spouse->m_province == m_province ? spouse->taxForm()->GetAmount(L_LirUnused) : 0.0;
    CProvincialForm* s2 = trackedForm(CProvincialForm::RoleSch2);
    if (!s2)
        return;
    const CProvincialForm* theirs = spouse->taxForm();
    ProvTax2025::SpouseTransfer t = ProvTax2025::TransferableAmounts(spouse->m_province, *theirs);
    // This year's tuition amount the spouse designated, where this province
    // still has the credit.
    if (ProvTax2025::hasTuitionCredit(m_province)) {
        t.tuition = amountOf(spouse->trackedForm(CProvincialForm::RoleSch11), S11_Transferred);
        t.total += t.tuition;
    }
    s2->SetAmount(S2_Age, t.age);
    s2->SetAmount(S2_Pension, t.pension);
    s2->SetAmount(S2_Disability, t.disability);
    s2->SetAmount(S2_Tuition, t.tuition);
    s2->SetAmount(S2_Total, t.total);
}

void CProvTaxManager2025::ValidateForms(QStringList& messages, CTaxData_Form* t1, CTaxData_Form*, CTaxData_Form*,
                                        CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*)
{
    const CProvincialForm* form = trackedForm(CProvincialForm::RoleTaxForm);
    if (form && (form->GetInt(L_ChildrenCount) < 0 || form->GetInt(L_ImpairedCount) < 0))
        messages.append(QStringLiteral("%1: the number of dependants cannot be negative.")
                            .arg(form->title()));
    if (const CProvincialForm* s11 = trackedForm(CProvincialForm::RoleSch11)) {
        const double designated = s11->GetAmount(S11_DesignatedToSpouse);
        const double transferable = tuitionTransferable();
        if (designated > transferable + 0.009)
            messages.append(QStringLiteral("%1: the amount designated to your spouse or common-law partner (%2) is "
                                           "more than this year's amount available to transfer (%3).")
                                .arg(s11->title())
                                .arg(designated, 0, 'f', 2)
                                .arg(transferable, 0, 'f', 2));
    }
    const CProvincialForm* credits = trackedForm(CProvincialForm::RoleCredits);
    if (credits && m_province == 9 && Amounts::IsPositive(credits->GetAmount(ON_TransitPaid)) && t1 &&
        !ProvReturnInput::readInput(*t1, nullptr, m_spouseNetIncome).age65)
        messages.append(QStringLiteral("%1: the Ontario seniors' public transit tax credit is only for persons aged "
                                       "65 or older at the end of the year.")
                            .arg(credits->title()));
    if (credits && m_province == 2 && credits->GetInt(BC_RentMonths) > 12)
        messages.append(QStringLiteral("%1: the number of months rent was paid cannot be more than 12.")
                            .arg(credits->title()));
}

void CProvTaxManager2025::CrossCheckCouple(QStringList& messages, CProvincialTaxManager* other)
{
    auto* spouse = dynamic_cast<CProvTaxManager2025*>(other);
    if (!spouse || spouse->m_province != m_province)
        return;
    // Ontario: the reduction for dependants is claimed by one spouse only.
    const CProvincialForm* mine = trackedForm(CProvincialForm::RoleTaxForm);
    const CProvincialForm* theirs = spouse->trackedForm(CProvincialForm::RoleTaxForm);
    auto claims = [](const CProvincialForm* f) {
        return f->GetInt(L_ChildrenCount) + f->GetInt(L_ImpairedCount) > 0;
    };
    if (m_province == 9 && mine && theirs && claims(mine) && claims(theirs))
        messages.append(QStringLiteral("Both spouses or common-law partners claimed the Ontario tax reduction for "
                                       "dependants. Only the one with the higher net income can claim it."));
    // British Columbia: one home renovation credit for the couple, unless
    // both lived apart for medical reasons and both ticked the box.
    const CProvincialForm* myCredits = trackedForm(CProvincialForm::RoleCredits);
    const CProvincialForm* theirCredits = spouse->trackedForm(CProvincialForm::RoleCredits);
    if (m_province == 2 && myCredits && theirCredits &&
        Amounts::IsPositive(myCredits->GetAmount(BC_HomeRenovationExpenses)) &&
        Amounts::IsPositive(theirCredits->GetAmount(BC_HomeRenovationExpenses)) &&
        !(myCredits->GetFlag(BC_SeparateResidences) && theirCredits->GetFlag(BC_SeparateResidences)))
        messages.append(QStringLiteral("Both spouses or common-law partners claimed the British Columbia home "
                                       "renovation tax credit. Only one of you can claim it, unless you occupied "
                                       "separate principal residences for medical reasons and both tick box 60890."));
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

int CProvTaxManager2025::BeforeFormCalculate(int formType, CTaxData_Form* form)
{
    // Ontario fills its CARE schedule (ON479-A) from the return.
    if (m_province != 9 || formType != FORM_T224 || !form || !m_t1 || otherProvincesReturn(m_t1, m_province))
        return 0;
    const ProvTax2025::Input in = ProvReturnInput::readInput(*m_t1, nullptr, m_spouseNetIncome);
    form->SetAmount(TaxData_T224::CHILD_CARE_DEDUCTION, in.childCareDeduction);
    form->SetAmount(TaxData_T224::FAMILY_INCOME, ProvTax2025::OntarioCareFamilyIncome(in));
    return 0;
}

bool CProvTaxManager2025::AreNonRefundableCreditsUsed()
{
    // Credits beyond the tax on income are lost (nothing carries them).
    const CProvincialForm* form = taxForm();
    return form->GetAmount(L_NonRefundableCredits) + form->GetAmount(L_DividendCredit) <=
           form->GetAmount(L_TaxOnIncome) + form->GetAmount(L_SplitIncomeTax) + 0.009;
}
