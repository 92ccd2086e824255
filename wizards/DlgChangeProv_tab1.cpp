/*
 * Binds the province list and the choice to the wizard's record, and only lets Finish through once
 * a province code above 0 is in it.
 */
#include "DlgChangeProv_tab1.h"

#include "DataDlgChangeProv.h"
#include "ui_DlgChangeProv_tab1.h"

DlgChangeProv_tab1::DlgChangeProv_tab1(CWSBaseData* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), ui(new Ui::DlgChangeProv_tab1)
{
    ui->setupUi(this);
}

DlgChangeProv_tab1::~DlgChangeProv_tab1()
{
    delete ui;
}

DataDlgChangeProv* DlgChangeProv_tab1::data() const
{
    return dynamic_cast<DataDlgChangeProv*>(m_pData);
}

int DlgChangeProv_tab1::BindDataFields()
{
    // Marked bound before the null check, so a page without the record is not bound again.
    setBound(true);
    DataDlgChangeProv* d = data();
    if (!d)
        return 0;
    ui->fld_NewTaxProv->LoadProvs();
    bindObject(ui->fld_NewTaxProv, &d->fld_NewTaxProv);
    bindObject(ui->fld_ChgBoth, &d->fld_ChgBoth);
    return 2;
}

bool DlgChangeProv_tab1::validatePage()
{
    PutDataToDoc();
    const DataDlgChangeProv* d = data();
    return d && d->fld_NewTaxProv.GetValue() > 0;
}
