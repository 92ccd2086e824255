#pragma once

#include <QDialog>

class DataShareAmtDlg;
class FamilyTaxData;
namespace Ui {
class DlgOptimizeReturn;
}

// The outcome of the couple optimisation on the working copy: each spouse's
// and the family's result, the best pension split found, and two sliders for
// trying other pension and donation splits by hand. "Set T1032 and Close"
// accepts (the command then writes the best pension split into the real
// return); "No Change and Close" rejects.
class DlgOptimizeReturn : public QDialog
{
    Q_OBJECT
public:
    DlgOptimizeReturn(FamilyTaxData* workingCopy, DataShareAmtDlg* record, QWidget* parent);
    ~DlgOptimizeReturn() override;

    double bestPension() const { return m_bestPension; }
    double bestDonation() const { return m_bestDonation; }
    Ui::DlgOptimizeReturn* form() const { return ui; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnOptimize_clicked();
    void on_btnClose_clicked();
    void on_btnReCalc();
    void onSliderPensionChanged(int value);
    void onSliderDonationChanged(int value);

private:
    void ShowResults();
    void ApplyValues();

    Ui::DlgOptimizeReturn* ui;
    FamilyTaxData* m_household;
    DataShareAmtDlg* m_record;
    double m_maxPension = 0.0;
    double m_donationTotal = 0.0;
    double m_pension = 0.0;
    double m_donation = 0.0;
    double m_bestPension = 0.0;
    double m_bestDonation = 0.0;
    bool m_shown = false;
};
