#pragma once

#include <QDialog>

namespace Ui {
class DlgPrintOption_Info;
}

// The print options asked before each print: the client copy with its
// current-form, client-letter, invoice and full-S.I.N. boxes, or the
// condensed barcode print. Generate Print stores the choice in PrintOptions
// and accepts; Cancel and closing the window reject and leave it as it was.
class DlgPrintOption_Info : public QDialog
{
    Q_OBJECT

public:
    DlgPrintOption_Info(bool condensedAllowed, QWidget* parent = nullptr);
    ~DlgPrintOption_Info() override;

private slots:
    void on_btnPrint_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DlgPrintOption_Info* ui;
    bool m_condensedAllowed;
};
