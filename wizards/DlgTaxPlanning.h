#pragma once

#include <QDialog>
#include <QString>

class FamilyTaxData;
namespace Ui {
class DlgTaxPlanning;
}

// What-if amounts tried on the current person of a working copy of the
// household: an RRSP contribution, a donation, more income and another
// deduction, each typed as a maximum and chosen with a slider. Every slider
// move writes all four amounts into the working copy's forms, recalculates
// the household and shows the results after planning beside those before.
class DlgTaxPlanning : public QDialog
{
    Q_OBJECT
public:
    DlgTaxPlanning(FamilyTaxData* workingCopy, QWidget* parent);
    ~DlgTaxPlanning() override;

    Ui::DlgTaxPlanning* form() const { return ui; }

private slots:
    void onLineEditFinished();
    void onSliderRRSPChanged(int value);
    void onSliderDonationChanged(int value);
    void onSliderIncomeChanged(int value);
    void onSliderDeductionChanged(int value);

private:
    void InitResults();
    void UpdateResults();
    void Recalculate();

    Ui::DlgTaxPlanning* ui;
    FamilyTaxData* m_household;
    double m_rrspMax = 0.0;
    double m_donationMax = 0.0;
    double m_incomeMax = 0.0;
    double m_deductionMax = 0.0;
    double m_rrsp = 0.0;
    double m_donation = 0.0;
    double m_income = 0.0;
    double m_deduction = 0.0;
    bool m_coupled = false;
    QString m_name;
    QString m_otherName;
};
