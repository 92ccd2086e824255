/*
 * Collects an e-mail address and a message, and lets accept close the dialog only once the address
 * passes isValidEmail.
 */
#include "DlgSendFileForHelp.h"
#include "ui_DlgSendFileForHelp.h"

#include <QRegularExpression>

#include "AppGlobals.h"

DlgSendFileForHelp::DlgSendFileForHelp(QWidget* parent) : QDialog(parent), ui(new Ui::DlgSendFileForHelp)
{
    ui->setupUi(this);
}

DlgSendFileForHelp::~DlgSendFileForHelp()
{
    delete ui;
}

bool DlgSendFileForHelp::isValidEmail(const QString& address)
{
    static const QRegularExpression pattern(QStringLiteral("^\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

void DlgSendFileForHelp::accept()
{
    m_email = ui->edtEmail->text();
    m_message = ui->edtMsg->toPlainText();
    if (!isValidEmail(m_email)) {
        m_email.clear();
        m_message.clear();
        appMsgInformation(tr("please enter a valid email address."), this);
        return;
    }
    QDialog::accept();
}
