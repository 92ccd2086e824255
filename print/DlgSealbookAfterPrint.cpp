/*
 * Shows the printed PDF as a clickable link and a pre-filled, editable receiver address, with the
 * OK button labelled for e-delivery or e-signature. Close is the default button, so pressing Enter
 * closes the dialog. Accept re-reads the address and closes only when it passes the checks;
 * otherwise a warning appears and the dialog stays open.
 */
#include "DlgSealbookAfterPrint.h"

#include "ui_DlgSealbookAfterPrint.h"

#include "VelkorUtils.h"

#include <QMessageBox>
#include <QPushButton>

DlgSealbookAfterPrint::DlgSealbookAfterPrint(bool deliveryMode, const QString& link, const QString& email,
                                             QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgSealbookAfterPrint), m_receiverEmail(email), m_deliveryMode(deliveryMode)
{
    ui->setupUi(this);
    ui->edtToEmail->setText(email);

    // The link is HTML-escaped for both the href and the visible text, so characters such as & or
    // < in the path keep the markup intact.
    ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), link.toHtmlEscaped()));
    ui->lblFileLink->setTextFormat(Qt::RichText);
    ui->lblFileLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                             Qt::LinksAccessibleByKeyboard);
    ui->lblFileLink->setOpenExternalLinks(true);

    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton* cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    // Clearing both default flags on OK and making Close the default means Enter in the address
    // field triggers Close.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    cancel->setDefault(true);
    cancel->setText(tr("Close"));
    ok->setText(deliveryMode ? tr("E-Delivery") : tr("Request E-Signature"));

    // Only the explanation label for the chosen mode is shown.
    ui->lblDelivery->setVisible(deliveryMode);
    ui->lblSignature->setVisible(!deliveryMode);
}

DlgSealbookAfterPrint::~DlgSealbookAfterPrint()
{
    delete ui;
}

void DlgSealbookAfterPrint::accept()
{
    // The typed address is stored before it is checked, so receiverEmail returns it even after a
    // refused attempt.
    m_receiverEmail = ui->edtToEmail->text();
    // An empty address is refused before checkEmail runs; checkEmail gets the address as UTF-8
    // bytes.
    if (!m_receiverEmail.isEmpty() && checkEmail(m_receiverEmail.toUtf8().constData())) {
        QDialog::accept();
        return;
    }
    QMessageBox::warning(this, tr("Warnings"), tr("Please make sure receiver's email is not empty and valid."),
                         QMessageBox::Ok);
}
