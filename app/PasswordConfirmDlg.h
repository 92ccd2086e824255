#pragma once

#include <QDialog>

class QLineEdit;

// Sets the EFILER password: the new password typed twice; Ok closes the
// dialog only when both entries are equal.
class PasswordConfirmDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordConfirmDlg(QWidget* parent = nullptr);

    // The first entry; read it after exec() returned Accepted.
    QString password() const;

    QLineEdit* firstEntry() const { return edtPassword; }
    QLineEdit* secondEntry() const { return edtConfirm; }

private slots:
    void validateAndAccept();

private:
    QLineEdit* edtPassword;
    QLineEdit* edtConfirm;
};
