#pragma once

#include "PpgWizardPage.h"

class DataAFR;
namespace Ui {
class AFR_Option;
}

// Last page of the import wizard: everything, or only the kinds ticked.
class AFR_Option : public PpgWizardPage
{
    Q_OBJECT
public:
    AFR_Option(DataAFR* record, QWidget* parent);
    ~AFR_Option() override;

    // Stores the page, then needs a choice of everything or the ticked kinds.
    bool validatePage() override;
    int BindDataFields() override;

    Ui::AFR_Option* form() const { return ui; }

private:
    Ui::AFR_Option* ui;
};
