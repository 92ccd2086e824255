#pragma once

#include "PpgWizardPage.h"

class DataNewReturnBasic;
namespace Ui {
class NewReturnBasic_Spouse;
}

// Page 2 of the new-return wizard, for a married or common-law taxpayer: the
// spouse's names, S.I.N., birth date and province, and whether the spouse's
// return is prepared in the same file.
class NewReturnBasic_Spouse : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_Spouse(CWSBaseData* record, QWidget* parent);
    ~NewReturnBasic_Spouse() override;

    int BindDataFields() override;
    // Each time the page is entered: the spouse's province starts as the
    // taxpayer's.
    void initializePage() override;
    // Both names required; a chosen province.
    bool validatePage() override;

    Ui::NewReturnBasic_Spouse* form() const { return ui; }

private:
    DataNewReturnBasic* data() const;
    Ui::NewReturnBasic_Spouse* ui;
};
