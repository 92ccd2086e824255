/*
 * Shows the result of the couple search already run on a working household copy and lets the user
 * try other pension and donation splits on that copy. The constructor reads the limits from the
 * DataShareAmtDlg record and the current splits from the forms, and remembers those splits as the
 * best. showEvent fills the labels and slider ranges once. Every slider move writes the trial
 * values into the forms through ApplyValues and recalculates, and ShowResults refreshes the
 * labels. Re-calc puts the remembered best splits back.
 */
#include "DlgOptimizeReturn.h"

#include "DataShareAmtDlg.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "WaitCursor.h"
#include "ui_DlgOptimizeReturn.h"

namespace {

QString money(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'f', 2);
}

TaxData_T1032_New* pensionForm(IndividualTaxData* p)
{
    // The true argument lets GetForm add a T1032 when the person has none, and a form of another
    // type makes the cast give null.
    return dynamic_cast<TaxData_T1032_New*>(p->GetForm(FORM_T1032, 0, true));
}

TaxData_Sch9* donationForm(IndividualTaxData* p)
{
    return dynamic_cast<TaxData_Sch9*>(p->GetForm(FORM_SCH9, 0, true));
}

QString fullName(IndividualTaxData* p)
{
    QString name;
    p->GetStringById(17, name);
    return name;
}

} // namespace

DlgOptimizeReturn::DlgOptimizeReturn(FamilyTaxData* workingCopy, DataShareAmtDlg* record, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgOptimizeReturn), m_household(workingCopy), m_record(record)
{
    // Used as the pension slider's upper end and shown as the maximum.
    m_maxPension = record->fld_Pension_1.GetValue();
    // The donation slider spans the three record donations together, and the spouse's share shown
    // is always this total less the self's.
    m_donationTotal =
        record->fld_Donation_1.GetValue() + record->fld_Donation_2.GetValue() + record->fld_Donation_3.GetValue();
    TaxData_T1032_New* selfPension = pensionForm(m_household->GetSelf());
    TaxData_T1032_New* spousePension = pensionForm(m_household->GetSpouse());
    // Without both T1032 forms, the pension split and its best value stay 0.
    if (selfPension && spousePension)
        m_pension = m_bestPension = selfPension->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT);
    // The self's part of the shareable donations as the search left it: its
    // own shareable donations plus the adjustment the search chose.
    TaxData_Sch9* selfDonations = donationForm(m_household->GetSelf());
    TaxData_Sch9* spouseDonations = donationForm(m_household->GetSpouse());
    // For example, a record donation 1 of 400 and an adjustment of -150 start the self at 250.
    if (selfDonations && spouseDonations)
        m_donation = m_bestDonation =
            record->fld_Donation_1.GetValue() + selfDonations->GetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ);

    ui->setupUi(this);
    setWindowTitle(tr("Optimize Tax Return"));
    connect(ui->sldPensionSplit, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderPensionChanged);
    connect(ui->sldDonation, &QSlider::valueChanged, this, &DlgOptimizeReturn::onSliderDonationChanged);
    connect(ui->btnReCalc, &QPushButton::clicked, this, &DlgOptimizeReturn::on_btnReCalc);
}

DlgOptimizeReturn::~DlgOptimizeReturn()
{
    delete ui;
}

void DlgOptimizeReturn::ShowResults()
{
    // setValue emits valueChanged only when the position changes, so a slider already at
    // int(m_pension) does not re-enter its slot. The int cast drops the cents, while the edit
    // still shows them.
    ui->sldPensionSplit->setValue(int(m_pension));
    ui->edtPension->setText(money(m_pension));
    ui->sldDonation->setValue(int(m_donation));
    ui->edtDonation1->setText(money(m_donation));
    // The spouse's part is whatever of the total the self does not take, so a total of 1000 with
    // 250 for the self shows 750.
    ui->edtDonation2->setText(money(m_donationTotal - m_donation));
    ui->lblResult1->setText(QString(m_household->GetSelf()->GetSummaryText()));
    ui->lblResult2->setText(QString(m_household->GetSpouse()->GetSummaryText()));
    ui->lblFamilyResult->setText(QString(m_household->GetSummaryText()));
}

void DlgOptimizeReturn::ApplyValues()
{
    TaxData_Sch9* selfDonations = donationForm(m_household->GetSelf());
    TaxData_Sch9* spouseDonations = donationForm(m_household->GetSpouse());
    if (selfDonations && spouseDonations) {
        // Each adjustment is that person's chosen part less their own record donation, so the two
        // parts always add up to m_donationTotal.
        selfDonations->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, m_donation - m_record->fld_Donation_1.GetValue());
        spouseDonations->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ,
                                   m_donationTotal - m_donation - m_record->fld_Donation_2.GetValue());
    }
    // The household is recalculated once after the donation change and again after the pension
    // change, so the second pass sees both.
    m_household->CalculateReturns(0, selfDonations);
    TaxData_T1032_New* selfPension = pensionForm(m_household->GetSelf());
    TaxData_T1032_New* spousePension = pensionForm(m_household->GetSpouse());
    if (selfPension && spousePension) {
        // Both forms take the same split amount.
        selfPension->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, m_pension);
        spousePension->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, m_pension);
    }
    m_household->CalculateReturns(0, selfPension);
}

void DlgOptimizeReturn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog shown again (after a minimise) keeps its best result labels
    // and where the user left the sliders.
    if (m_shown)
        return;
    m_shown = true;
    const QString self = fullName(m_household->GetSelf());
    const QString spouse = fullName(m_household->GetSpouse());
    for (QLabel* l : {ui->lblName1, ui->lblFullName1, ui->lblBestFullName1})
        l->setText(self);
    for (QLabel* l : {ui->lblName2, ui->lblFullName2, ui->lblBestFullName2})
        l->setText(spouse);
    ui->lblMaxPension->setText(money(m_maxPension));
    // The ranges are set before ShowResults so its setValue calls are not clamped to the sliders'
    // default range.
    ui->sldPensionSplit->setRange(0, int(m_maxPension));
    ui->lblMaxDonation->setText(money(m_donationTotal));
    ui->sldDonation->setRange(0, int(m_donationTotal));
    ShowResults();
    // The best labels are filled only here, from the state the constructor found, and later slider
    // moves do not refresh them.
    ui->lblBestResultTitle->setText(tr("Best Result: pension split = [%1]").arg(money(m_bestPension)));
    ui->lblBestResult1->setText(QString(m_household->GetSelf()->GetSummaryText()));
    ui->lblBestResult2->setText(QString(m_household->GetSpouse()->GetSummaryText()));
    ui->lblFamilyBest->setText(QString(m_household->GetSummaryText()));
}

void DlgOptimizeReturn::onSliderPensionChanged(int value)
{
    beginWaitCursor();
    // The slider's whole number replaces the pension, and ApplyValues writes it together with the
    // current donation split.
    m_pension = value;
    ApplyValues();
    ShowResults();
    endWaitCursor();
}

void DlgOptimizeReturn::onSliderDonationChanged(int value)
{
    beginWaitCursor();
    m_donation = value;
    ApplyValues();
    ShowResults();
    endWaitCursor();
}

void DlgOptimizeReturn::on_btnReCalc()
{
    beginWaitCursor();
    m_donation = m_bestDonation;
    // m_donation is set before its slider moves. Any slot run this setValue causes still sees the
    // old pension until the next line, and the ApplyValues below then applies both best values
    // together.
    ui->sldDonation->setValue(int(m_bestDonation));
    m_pension = m_bestPension;
    ui->sldPensionSplit->setValue(int(m_bestPension));
    ApplyValues();
    ShowResults();
    endWaitCursor();
}

void DlgOptimizeReturn::on_btnOptimize_clicked()
{
    // Accepting only closes the dialog; the caller reads the outcome through bestPension and
    // bestDonation.
    accept();
}

void DlgOptimizeReturn::on_btnClose_clicked()
{
    reject();
}
