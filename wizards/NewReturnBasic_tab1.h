#pragma once

#include "PpgWizardPage.h"

class DataNewReturnBasic;
namespace Ui {
class NewReturnBasic_tab1;
}

// Page 1 of the new-return wizard: the taxpayer's names, S.I.N., birth date,
// province and marital status.
class NewReturnBasic_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_tab1(CWSBaseData* record, QWidget* parent);
    ~NewReturnBasic_tab1() override;

    int BindDataFields() override;
    // Accepts a last name that is not blank and a chosen province.
    bool validatePage() override;
    // The spouse page for married or common-law, else the forms page.
    int nextId() const override;

    Ui::NewReturnBasic_tab1* form() const { return ui; }

private:
    DataNewReturnBasic* data() const;
    Ui::NewReturnBasic_tab1* ui;
};
