/*
 * Spouse page of the new-return wizard: it binds the spouse's names, S.I.N., birth date, coupled
 * flag and province to the shared DataNewReturnBasic record. Each time the page is entered, the
 * spouse's province is reset to the taxpayer's. Next is refused until both names and a province
 * are given.
 */
#include "NewReturnBasic_Spouse.h"

#include "wizarddata/DataNewReturnBasic.h"
#include "ui_NewReturnBasic_Spouse.h"

NewReturnBasic_Spouse::NewReturnBasic_Spouse(CWSBaseData* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), ui(new Ui::NewReturnBasic_Spouse)
{
    ui->setupUi(this);
}

NewReturnBasic_Spouse::~NewReturnBasic_Spouse()
{
    delete ui;
}

DataNewReturnBasic* NewReturnBasic_Spouse::data() const
{
    return dynamic_cast<DataNewReturnBasic*>(m_pData);
}

int NewReturnBasic_Spouse::BindDataFields()
{
    setBound(true);
    DataNewReturnBasic* d = data();
    if (!d)
        return 0;
    bindObject(ui->fld_FirstNameSpouse, &d->fld_FirstNameSpouse);
    bindObject(ui->fld_LastNameSpouse, &d->fld_LastNameSpouse);
    bindObject(ui->fld_Coupled, &d->fld_Coupled);
    bindObject(ui->fld_sinSpouse, &d->fld_sinSpouse);
    bindObject(ui->fld_dobSpouse, &d->fld_dobSpouse);
    ui->fld_TaxPronvSpouse->LoadProvs();
    bindObject(ui->fld_TaxPronvSpouse, &d->fld_TaxPronvSpouse);
    return 6;
}

void NewReturnBasic_Spouse::initializePage()
{
    DataNewReturnBasic* d = data();
    if (!d)
        return;
    // The taxpayer's province goes into the record first and is then selected in the combo, so a
    // spouse province chosen on an earlier visit is overwritten.
    d->fld_TaxPronvSpouse.SetValue(d->fld_TaxPronv.GetValue());
    ui->fld_TaxPronvSpouse->SetCurSelData(d->fld_TaxPronvSpouse.GetValue());
}

bool NewReturnBasic_Spouse::validatePage()
{
    PpgWizardPage::validatePage();
    const DataNewReturnBasic* d = data();
    if (!d || d->fld_FirstNameSpouse.IsEmptyIfRemoveBlank() || d->fld_LastNameSpouse.IsEmptyIfRemoveBlank())
        return false;
    // A province of 0 means none has been chosen.
    return d->fld_TaxPronvSpouse.GetValue() != 0;
}
