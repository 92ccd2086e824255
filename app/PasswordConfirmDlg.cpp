/*
 * A two-field password dialog. Ok goes through validateAndAccept, which accepts only equal
 * entries; otherwise it warns, clears both fields and keeps the dialog open. Cancel rejects
 * directly.
 */
#include "PasswordConfirmDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

PasswordConfirmDlg::PasswordConfirmDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Set EFiler Password"));
    auto* layout = new QVBoxLayout(this);
    edtPassword = new QLineEdit(this);
    edtConfirm = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtConfirm->setObjectName(QStringLiteral("edtConfirm"));
    layout->addWidget(new QLabel(tr("Enter Password:"), this));
    layout->addWidget(edtPassword);
    layout->addWidget(new QLabel(tr("Confirm Password:"), this));
    layout->addWidget(edtConfirm);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordConfirmDlg::validateAndAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PasswordConfirmDlg::reject);
    resize(300, 100);
}

QString PasswordConfirmDlg::password() const
{
    return edtPassword->text();
}

void PasswordConfirmDlg::validateAndAccept()
{
    // Equal entries are accepted even when both are empty, so an empty password can be set.
    if (edtConfirm->text() == edtPassword->text()) {
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Error"), tr("Passwords do not match. Please try again."), QMessageBox::Ok,
                         QMessageBox::NoButton);
    // Both fields are cleared so the pair is typed again rather than one entry corrected, and
    // focus returns to the first.
    edtPassword->clear();
    edtConfirm->clear();
    edtPassword->setFocus(Qt::OtherFocusReason);
}
