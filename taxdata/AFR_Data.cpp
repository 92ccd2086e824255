/*
 * Wizard page showing the report HTML it is given; it has no record, binds no fields and always
 * lets the wizard go on.
 */
#include "AFR_Data.h"

#include "ui_AFR_Data.h"

#include <QTextCursor>

AFR_Data::AFR_Data(const QString& html, QWidget* parent)
    : PpgWizardPage(nullptr, nullptr, parent), ui(new Ui::AFR_Data)
{
    ui->setupUi(this);
    ui->txtTaxData->appendHtml(html);
    // The report is read from its top.
    ui->txtTaxData->moveCursor(QTextCursor::Start);
}

AFR_Data::~AFR_Data()
{
    delete ui;
}

bool AFR_Data::validatePage()
{
    return true;
}

int AFR_Data::BindDataFields()
{
    setBound(true);
    return 0;
}
