/*
 * The constructor preselects the first print option, locks out condensed print when it is not
 * allowed, and seeds the client-letter box from the configuration. Generate Print copies five
 * boxes into PrintOptions' static fields and accepts; Cancel only rejects.
 */
#include "DlgPrintOption_Info.h"

#include "ui_DlgPrintOption_Info.h"

#include "PrintOptions.h"
#include "TabWndApp.h"

DlgPrintOption_Info::DlgPrintOption_Info(bool condensedAllowed, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgPrintOption_Info), m_condensedAllowed(condensedAllowed)
{
    ui->setupUi(this);
    ui->fld_PrintOption_0->setChecked(true);
    if (!m_condensedAllowed) {
        ui->fld_PrintOption_1->setEnabled(false);
        // The relabelled, disabled box cannot be picked by the user.
        ui->fld_PrintOption_1->setText(tr("Condensed print, not applicable"));
    }
    const TabWndApp* app = TabWndApp::instance();
    // A missing application instance or a zero PrntClientLetter gives 0; this store happens before
    // the user chooses, so after Cancel clientLetter still holds the configured value.
    PrintOptions::clientLetter = app && app->config.PrntClientLetter != 0 ? 1 : 0;
    ui->fld_ClientLetter->setChecked(PrintOptions::clientLetter != 0);
}

DlgPrintOption_Info::~DlgPrintOption_Info()
{
    delete ui;
}

void DlgPrintOption_Info::on_btnPrint_clicked()
{
    // Each checked box is stored as 1, an unchecked one as 0.
    PrintOptions::condensed = ui->fld_PrintOption_1->isChecked() ? 1 : 0;
    PrintOptions::currentFormOnly = ui->fld_CurFormOnly->isChecked() ? 1 : 0;
    PrintOptions::clientLetter = ui->fld_ClientLetter->isChecked() ? 1 : 0;
    PrintOptions::fullSin = ui->fld_FullSIN->isChecked() ? 1 : 0;
    PrintOptions::invoice = ui->fld_Invoice->isChecked() ? 1 : 0;
    accept();
}

void DlgPrintOption_Info::on_btnCancel_clicked()
{
    reject();
}
