#pragma once

#include "PpgWizardPage.h"

class DataNewReturnBasic;
namespace Ui {
class NewReturnBasic_FormOption;
}

// Page 3 of the new-return wizard: the forms and schedules to start with.
class NewReturnBasic_FormOption : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_FormOption(CWSBaseData* record, QWidget* parent);
    ~NewReturnBasic_FormOption() override;

    int BindDataFields() override;
    bool validatePage() override;

    Ui::NewReturnBasic_FormOption* form() const { return ui; }

private:
    Ui::NewReturnBasic_FormOption* ui;
};
