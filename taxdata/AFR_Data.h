#pragma once

#include "PpgWizardPage.h"

namespace Ui {
class AFR_Data;
}

// First page of the import wizard: the stored report of the download.
class AFR_Data : public PpgWizardPage
{
    Q_OBJECT
public:
    AFR_Data(const QString& html, QWidget* parent);
    ~AFR_Data() override;

    bool validatePage() override;
    int BindDataFields() override;

    Ui::AFR_Data* form() const { return ui; }

private:
    Ui::AFR_Data* ui;
};
