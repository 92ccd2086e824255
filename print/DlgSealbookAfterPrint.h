#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DlgSealbookAfterPrint;
}

// Shown after a print: a link to the new PDF and the offer to send it through
// Sealbook, for e-signature (signature mode) or e-delivery. The user confirms
// or corrects the taxpayer's e-mail address; only a valid address accepts
// the dialog. The dialog sends nothing itself.
class DlgSealbookAfterPrint : public QDialog
{
    Q_OBJECT

public:
    // link: the file address of the PDF; email: the taxpayer's address from
    // the return (may be empty).
    DlgSealbookAfterPrint(bool deliveryMode, const QString& link, const QString& email, QWidget* parent = nullptr);
    ~DlgSealbookAfterPrint() override;

    // The address as last typed (valid once the dialog was accepted).
    const QString& receiverEmail() const { return m_receiverEmail; }
    bool deliveryMode() const { return m_deliveryMode; }

public slots:
    void accept() override;

private:
    Ui::DlgSealbookAfterPrint* ui;
    QString m_receiverEmail;
    bool m_deliveryMode;
};
