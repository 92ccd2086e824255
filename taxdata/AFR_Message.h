#pragma once

#include "PpgWizardPage.h"

namespace Ui {
class AFR_Message;
}

// Second page of the import wizard: what the import leaves to the user.
class AFR_Message : public PpgWizardPage
{
    Q_OBJECT
public:
    AFR_Message(CWSBaseData* record, QWidget* parent);
    ~AFR_Message() override;

    bool validatePage() override;
    int BindDataFields() override;

private:
    Ui::AFR_Message* ui;
};
