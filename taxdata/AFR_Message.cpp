/*
 * Wizard page fixed by its form: it binds no fields and always lets the wizard go on.
 */
#include "AFR_Message.h"

#include "ui_AFR_Message.h"

AFR_Message::AFR_Message(CWSBaseData* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), ui(new Ui::AFR_Message)
{
    ui->setupUi(this);
}

AFR_Message::~AFR_Message()
{
    delete ui;
}

bool AFR_Message::validatePage()
{
    return true;
}

int AFR_Message::BindDataFields()
{
    setBound(true);
    return 0;
}
