#pragma once

#include <QDialog>

struct PriorYearImportOptions;
namespace Ui {
class DlgImportOption_Info;
}

// How much of the prior year's return to carry forward. Shows the caller's
// option bytes and, on "Import Return", writes the controls back into them;
// "Cancel" leaves them as they were.
class DlgImportOption_Info : public QDialog
{
    Q_OBJECT
public:
    DlgImportOption_Info(PriorYearImportOptions* options, QWidget* parent);
    ~DlgImportOption_Info() override;

    Ui::DlgImportOption_Info* form() const { return ui; }

private slots:
    void on_btnImport_clicked();
    void on_btnCancel_clicked();

private:
    PriorYearImportOptions* m_options;
    Ui::DlgImportOption_Info* ui;
};
