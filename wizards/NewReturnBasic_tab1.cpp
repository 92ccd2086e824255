/*
 * First page of the new-return wizard: it binds the taxpayer's identity, province and marital
 * status to the shared DataNewReturnBasic record, requires a last name and a province, and picks
 * the next page from the marital status.
 */
#include "NewReturnBasic_tab1.h"

#include "wizarddata/DataNewReturnBasic.h"
#include "ui_NewReturnBasic_tab1.h"

NewReturnBasic_tab1::NewReturnBasic_tab1(CWSBaseData* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), ui(new Ui::NewReturnBasic_tab1)
{
    ui->setupUi(this);
}

NewReturnBasic_tab1::~NewReturnBasic_tab1()
{
    delete ui;
}

DataNewReturnBasic* NewReturnBasic_tab1::data() const
{
    return dynamic_cast<DataNewReturnBasic*>(m_pData);
}

int NewReturnBasic_tab1::BindDataFields()
{
    setBound(true);
    DataNewReturnBasic* d = data();
    if (!d)
        return 0;
    bindObject(ui->fld_FirstName, &d->fld_FirstName);
    bindObject(ui->fld_LastName, &d->fld_LastName);
    bindObject(ui->fld_sin, &d->fld_sin);
    bindObject(ui->fld_dob, &d->fld_dob);
    bindObject(ui->fld_TaxPronv, &d->fld_TaxPronv);
    bindObject(ui->fld_MaritalStatus, &d->fld_MaritalStatus);
    // Filled last, with signals blocked: the province stays 0 until chosen.
    ui->fld_TaxPronv->LoadProvs();
    return 6;
}

bool NewReturnBasic_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    const DataNewReturnBasic* d = data();
    return d && !d->fld_LastName.IsEmptyIfRemoveBlank() && d->fld_TaxPronv.GetValue() != 0;
}

int NewReturnBasic_tab1::nextId() const
{
    const DataNewReturnBasic* d = data();
    // Ids 1 and 2 are the spouse and forms pages, in the order the command adds them; a missing
    // record goes straight to the forms page.
    return d && DataNewReturnBasic::HasSpouseStatus(d->fld_MaritalStatus.GetValue()) ? 1 : 2;
}
