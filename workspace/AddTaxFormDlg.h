#pragma once

#include <QDialog>
#include <QList>

namespace Ui {
class AddTaxFormDlg;
}

// "Add a Tax Form": nine quick buttons for the forms added most often, and a
// list of the addable forms narrowed by a filter text that every instance of
// the dialog shares for the life of the process.
class AddTaxFormDlg : public QDialog
{
    Q_OBJECT

public:
    // formTypes: the form types the user may add (not owned; must outlive
    // the dialog).
    AddTaxFormDlg(const QList<int>& formTypes, QWidget* parent);
    ~AddTaxFormDlg() override;

    // Fills the list with the addable forms that match the filter text.
    void reloadForms();
    // After Ok: the quick button's form type, else the chosen item's; 0 for none.
    int chosenFormType() const;

    // The filter text shared by every instance.
    static QString filterText();

private slots:
    void on_edtFilter_textChanged(const QString& text);
    void on_btnClear_clicked();
    void on_btnAddT2125_clicked();
    void on_btnAddT2042_clicked();
    void on_btnAddCommission_clicked();
    void on_btnAddT776_clicked();
    void on_btnAddT2209_clicked();
    void on_btnAddSch7_clicked();
    void on_btnAddSch11_clicked();
    void on_btnAddSch5_clicked();
    void on_btnAddSch9_clicked();

private:
    void chooseQuick(int formType);

    Ui::AddTaxFormDlg* ui;
    const QList<int>& m_formTypes;
    bool m_quick = false;
    int m_quickType = 0;
};
