#pragma once

#include <QDialog>

namespace Ui {
class DlgSendFileForHelp;
}

// Asks for the e-mail address and a short message that go with a file sent
// to the support team; Ok is refused until the address is a valid one.
class DlgSendFileForHelp : public QDialog
{
    Q_OBJECT

public:
    explicit DlgSendFileForHelp(QWidget* parent);
    ~DlgSendFileForHelp() override;

    // Both empty until the dialog was accepted.
    QString email() const { return m_email; }
    QString message() const { return m_message; }

    // An address of the usual form whose ending has two to four letters.
    static bool isValidEmail(const QString& address);

public slots:
    void accept() override;

private:
    Ui::DlgSendFileForHelp* ui;
    QString m_email;
    QString m_message;
};
