#pragma once

#include "PpgWizardPage.h"

class FamilyTaxData;
namespace Ui {
class ShareAmtDlg_tab1;
}

// The page of the couple optimisation where the user says which amounts may
// move between the spouses: interest, donations and capital gains of each
// spouse and unclaimed, and the pension split of the T1032 (shown only).
class ShareAmtDlg_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    // household: the real return, read only for the two names.
    ShareAmtDlg_tab1(CWSBaseData* record, FamilyTaxData* household, QWidget* parent);
    ~ShareAmtDlg_tab1() override;

    bool validatePage() override;
    int BindDataFields() override;

    Ui::ShareAmtDlg_tab1* form() const { return ui; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    FamilyTaxData* m_household;
    Ui::ShareAmtDlg_tab1* ui;
};
