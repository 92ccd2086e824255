/*
 * Loads the caller's PriorYearImportOptions bytes into the dialog's controls when it is built.
 * Only when "Import" is pressed does it store each control back as 1 or 0 and accept. Cancel
 * rejects without touching the bytes, so the options keep the values they came in with.
 */
#include "DlgImportOption_Info.h"

#include "wizarddata/PriorYearImportOptions.h"
#include "ui_DlgImportOption_Info.h"

using Opt = PriorYearImportOptions;

DlgImportOption_Info::DlgImportOption_Info(PriorYearImportOptions* options, QWidget* parent)
    : QDialog(parent), m_options(options), ui(new Ui::DlgImportOption_Info)
{
    ui->setupUi(this);
    const unsigned char* b = m_options->bytes;
    ui->fld_KeepForms->setValue(b[Opt::KeepForms] != 0);
    ui->fld_KeepNotes->setValue(b[Opt::KeepNotes] != 0);
    ui->fld_bIncludeSFD->setValue(b[Opt::IncludeSFD] != 0);
    ui->fld_bMakeCoupled->setValue(b[Opt::MakeCoupled] != 0);
    // Any non-zero CopyData byte selects the second radio button, and zero selects the first.
    if (b[Opt::CopyData] != 0)
        ui->fld_iCopyData_1->setChecked(true);
    else
        ui->fld_iCopyData_0->setChecked(true);
}

DlgImportOption_Info::~DlgImportOption_Info()
{
    delete ui;
}

void DlgImportOption_Info::on_btnImport_clicked()
{
    unsigned char* b = m_options->bytes;
    b[Opt::KeepForms] = ui->fld_KeepForms->isChecked() ? 1 : 0;
    b[Opt::KeepNotes] = ui->fld_KeepNotes->isChecked() ? 1 : 0;
    b[Opt::IncludeSFD] = ui->fld_bIncludeSFD->isChecked() ? 1 : 0;
    // CopyData follows only the second radio button, so it is 1 exactly when that one is checked.
    b[Opt::CopyData] = ui->fld_iCopyData_1->isChecked() ? 1 : 0;
    b[Opt::MakeCoupled] = ui->fld_bMakeCoupled->isChecked() ? 1 : 0;
    accept();
}

void DlgImportOption_Info::on_btnCancel_clicked()
{
    reject();
}
