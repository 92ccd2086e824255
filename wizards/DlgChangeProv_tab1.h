#pragma once

#include "PpgWizardPage.h"

class DataDlgChangeProv;
namespace Ui {
class DlgChangeProv_tab1;
}

// The one page of the change-province wizard: the new province and whether
// both returns of a coupled return change.
class DlgChangeProv_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    DlgChangeProv_tab1(CWSBaseData* record, QWidget* parent);
    ~DlgChangeProv_tab1() override;

    int BindDataFields() override;
    // Accepts once a province is chosen; refuses silently otherwise.
    bool validatePage() override;

    Ui::DlgChangeProv_tab1* form() const { return ui; }

private:
    DataDlgChangeProv* data() const;
    Ui::DlgChangeProv_tab1* ui;
};
