/*
 * Page 3 of the new-return wizard: it binds nine check boxes, one per form or schedule, to the
 * matching flags of the shared new-return record, and its page check always passes.
 */
#include "NewReturnBasic_FormOption.h"

#include "wizarddata/DataNewReturnBasic.h"
#include "ui_NewReturnBasic_FormOption.h"

NewReturnBasic_FormOption::NewReturnBasic_FormOption(CWSBaseData* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), ui(new Ui::NewReturnBasic_FormOption)
{
    ui->setupUi(this);
}

NewReturnBasic_FormOption::~NewReturnBasic_FormOption()
{
    delete ui;
}

int NewReturnBasic_FormOption::BindDataFields()
{
    setBound(true);
    auto* d = dynamic_cast<DataNewReturnBasic*>(m_pData);
    if (!d)
        return 0;
    bindObject(ui->fld_bSch3, &d->fld_bSch3);
    bindObject(ui->fld_bSch4, &d->fld_bSch4);
    bindObject(ui->fld_bSch6, &d->fld_bSch6);
    bindObject(ui->fld_bSch7, &d->fld_bSch7);
    bindObject(ui->fld_bSch9, &d->fld_bSch9);
    bindObject(ui->fld_bSch11, &d->fld_bSch11);
    bindObject(ui->fld_bSch15, &d->fld_bSch15);
    bindObject(ui->fld_bT776, &d->fld_bT776);
    bindObject(ui->fld_bT2125, &d->fld_bT2125);
    // Nine, one for each bindObject above; the early return gives 0 when the record is not a
    // DataNewReturnBasic.
    return 9;
}

bool NewReturnBasic_FormOption::validatePage()
{
    return true;
}
