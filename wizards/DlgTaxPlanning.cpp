/*
 * Runs what-if planning on the current person of a working household copy. The constructor wires
 * four maximum edits and four sliders. InitResults then records the before-results and loads the
 * RRSP and donation starting values, and onLineEditFinished parses every maximum and positions
 * each slider. Any slider value change stores its amount, and Recalculate writes all four planned
 * amounts into Schedule 7, Schedule 9 and the T1, recalculating the household after each form. The
 * before labels (suffix _2) are written once, and the after labels (_1) on every recalculation.
 */
#include "DlgTaxPlanning.h"

#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"
#include "WaitCursor.h"
#include "ui_DlgTaxPlanning.h"

#include <cmath>

namespace {

QString whole(double v)
{
    // Zero decimals, so the cents are rounded away in the text.
    return QStringLiteral("%1").arg(v, 0, 'f', 0);
}

QString fullName(IndividualTaxData* p)
{
    QString name;
    p->GetStringById(17, name);
    return name;
}

QString resultLine(const QString& name, const QString& summary)
{
    return QStringLiteral("%1 - %2").arg(name, summary);
}

// One row's maximum from its edit: not a number or below 0 counts as 0; the
// edit shows it again as a whole number, the amount is kept within it and
// the slider (whose slot runs on any change) follows both.
void applyMaximum(QLineEdit* edit, QSlider* slider, double& maximum, double& amount)
{
    bool ok = false;
    // The text is trimmed first, so surrounding spaces still parse.
    maximum = edit->text().trimmed().toDouble(&ok);
    // The negated test also sends NaN to 0. For example, "abc" or "-50" give 0, while "1200" keeps
    // 1200 and cuts an amount of 1500 down to 1200.
    if (!ok || !(maximum > 0.0))
        maximum = 0.0;
    edit->setText(whole(maximum));
    if (amount > maximum)
        amount = maximum;
    // The slider works in whole units, so both ends are truncated. setValue runs the slider's
    // slot, and with it a recalculation, only if the position actually changes.
    slider->setRange(0, int(std::trunc(maximum)));
    slider->setValue(int(std::trunc(amount)));
}

} // namespace

DlgTaxPlanning::DlgTaxPlanning(FamilyTaxData* workingCopy, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgTaxPlanning), m_household(workingCopy)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tax Planning"));
    for (QLineEdit* e : {ui->edtRRSPMax, ui->edtDonationMax, ui->edtIncomeMax, ui->edtDeductionMax})
        connect(e, &QLineEdit::editingFinished, this, &DlgTaxPlanning::onLineEditFinished);
    connect(ui->sldRRSP, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderRRSPChanged);
    connect(ui->sldDonation, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderDonationChanged);
    connect(ui->sldIncome, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderIncomeChanged);
    connect(ui->sldDeduction, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderDeductionChanged);
    // InitResults runs first so the RRSP and donation edits hold their loaded values before
    // onLineEditFinished reads them back and sets the sliders. The income and deduction edits are
    // given no value here.
    InitResults();
    onLineEditFinished();
}

DlgTaxPlanning::~DlgTaxPlanning()
{
    delete ui;
}

void DlgTaxPlanning::InitResults()
{
    // The coupled state is read once, and every later result update follows this flag.
    m_coupled = m_household->IsCoupled();
    IndividualTaxData* person = m_household->GetCurrentPerson();
    m_name = fullName(person);
    ui->lblResult1_2->setText(resultLine(m_name, QString(person->GetSummaryText())));
    if (m_coupled) {
        IndividualTaxData* other = m_household->GetOtherPerson();
        m_otherName = fullName(other);
        ui->lblResult2_2->setText(resultLine(m_otherName, QString(other->GetSummaryText())));
        ui->lblResult3_2->setText(resultLine(tr("Family Result"), QString(m_household->GetSummaryText())));
    } else {
        ui->lblResult2_2->clear();
        ui->lblResult3_2->clear();
    }
    // The form is read without creating it, so with no Schedule 7 the RRSP maximum and amount keep
    // their initial 0.
    if (const CTaxData_Form* sch7 = person->GetForm(FORM_SCH7, 0, false)) {
        m_rrspMax = sch7->GetAmount(TaxData_Sch7::RRSP_LIMIT);
        m_rrsp = sch7->GetAmount(TaxData_Sch7::CONTRIBUTIONS);
    }
    ui->edtRRSPMax->setText(whole(m_rrspMax));
    if (const CTaxData_Form* sch9 = person->GetForm(FORM_SCH9, 0, false))
        m_donationMax = m_donation = sch9->GetAmount(TaxData_Sch9::L_34000);
    ui->edtDonationMax->setText(whole(m_donationMax));
    // This fills the after-labels too, so before and after match until a slider moves.
    UpdateResults();
}

void DlgTaxPlanning::onLineEditFinished()
{
    // All four rows are re-applied whenever any edit finishes, not only the edited one.
    applyMaximum(ui->edtRRSPMax, ui->sldRRSP, m_rrspMax, m_rrsp);
    applyMaximum(ui->edtDonationMax, ui->sldDonation, m_donationMax, m_donation);
    applyMaximum(ui->edtIncomeMax, ui->sldIncome, m_incomeMax, m_income);
    applyMaximum(ui->edtDeductionMax, ui->sldDeduction, m_deductionMax, m_deduction);
}

void DlgTaxPlanning::onSliderRRSPChanged(int value)
{
    m_rrsp = value;
    ui->lblCurRRSP->setText(whole(m_rrsp));
    Recalculate();
}

void DlgTaxPlanning::onSliderDonationChanged(int value)
{
    m_donation = value;
    ui->lblCurDonation->setText(whole(m_donation));
    Recalculate();
}

void DlgTaxPlanning::onSliderIncomeChanged(int value)
{
    m_income = value;
    ui->lblCurIncome->setText(whole(m_income));
    Recalculate();
}

void DlgTaxPlanning::onSliderDeductionChanged(int value)
{
    m_deduction = value;
    ui->lblCurDeduction->setText(whole(m_deduction));
    Recalculate();
}

void DlgTaxPlanning::Recalculate()
{
    beginWaitCursor();
    IndividualTaxData* person = m_household->GetCurrentPerson();
    // Schedule 7 is created if missing, so every recalculation writes the RRSP amounts.
    CTaxData_Form* sch7 = person->GetForm(FORM_SCH7, 0, true);
    sch7->SetAmount(TaxData_Sch7::RRSP_LIMIT, m_rrspMax);
    sch7->SetAmount(TaxData_Sch7::PLANNED_CONTRIBUTION, m_rrsp);
    // PLANNED_FURTHER is reset to 0 on each pass, here and in Schedule 9.
    sch7->SetAmount(TaxData_Sch7::PLANNED_FURTHER, 0.0);
    // Each form is recalculated right after its own writes, so later forms see the effect of the
    // earlier ones.
    m_household->CalculateReturns(sch7->getKind(), sch7);
    // A Schedule 9 already there takes the donation whatever it is, so a
    // donation moved back to 0 is 0; one is added only for a donation.
    CTaxData_Form* sch9 = person->GetForm(FORM_SCH9, 0, false);
    if (!sch9 && m_donation > 0.0)
        sch9 = person->GetForm(FORM_SCH9, 0, true);
    if (sch9) {
        sch9->SetAmount(TaxData_Sch9::PLANNED_DONATION, m_donation);
        sch9->SetAmount(TaxData_Sch9::PLANNED_FURTHER, 0.0);
        m_household->CalculateReturns(sch9->getKind(), sch9);
    }
    // The T1 is never added: without one the income and deduction wait.
    if (CTaxData_Form* t1 = person->GetForm(FORM_T1, 0, false)) {
        t1->SetAmount(TaxData_T1New::PLANNED_INCOME, m_income);
        t1->SetAmount(TaxData_T1New::PLANNED_DEDUCTION, m_deduction);
        m_household->CalculateReturns(t1->getKind(), t1);
    }
    UpdateResults();
    endWaitCursor();
}

void DlgTaxPlanning::UpdateResults()
{
    IndividualTaxData* person = m_household->GetCurrentPerson();
    // m_name is the name captured in InitResults; it is not read again here.
    ui->lblResult1_1->setText(resultLine(m_name, QString(person->GetSummaryText())));
    // For a single return, the spouse and family after-labels are cleared.
    if (m_coupled) {
        IndividualTaxData* other = m_household->GetOtherPerson();
        ui->lblResult2_1->setText(resultLine(m_otherName, QString(other->GetSummaryText())));
        ui->lblResult3_1->setText(resultLine(tr("Family Result"), QString(m_household->GetSummaryText())));
    } else {
        ui->lblResult2_1->clear();
        ui->lblResult3_1->clear();
    }
}
