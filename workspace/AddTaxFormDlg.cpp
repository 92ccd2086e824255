/*
 * Add-form dialog whose filter text lives in a function-local static shared by every instance.
 * Editing the filter stores the new text and reloads the list. A quick button records its form
 * type and accepts at once.
 */
#include "AddTaxFormDlg.h"
#include "ui_AddTaxFormDlg.h"

#include "AppGlobals.h"
#include "FormTypes.h"

namespace {
QString& sharedFilter()
{
    static QString text;
    return text;
}
} // namespace

AddTaxFormDlg::AddTaxFormDlg(const QList<int>& formTypes, QWidget* parent)
    : QDialog(parent), ui(new Ui::AddTaxFormDlg), m_formTypes(formTypes)
{
    ui->setupUi(this);
    {
        // The text is the shared one already; the one load follows below.
        const QSignalBlocker block(ui->edtFilter);
        ui->edtFilter->setText(sharedFilter());
    }
    reloadForms();
}

AddTaxFormDlg::~AddTaxFormDlg()
{
    delete ui;
}

QString AddTaxFormDlg::filterText()
{
    return sharedFilter();
}

void AddTaxFormDlg::reloadForms()
{
    ui->cmbTaxForms->clear();
    ui->cmbTaxForms->LoadTaxForms(appEdition, m_formTypes, sharedFilter());
}

int AddTaxFormDlg::chosenFormType() const
{
    // A quick button wins over the list selection; an empty list or an item without data yields 0.
    if (m_quick)
        return m_quickType;
    const QVariant data = ui->cmbTaxForms->currentData();
    return data.isValid() ? data.toInt() : 0;
}

void AddTaxFormDlg::on_edtFilter_textChanged(const QString& text)
{
    // The text is stored before reloading, because reloadForms reads the shared text.
    sharedFilter() = text;
    reloadForms();
}

void AddTaxFormDlg::on_btnClear_clicked()
{
    sharedFilter().clear();
    // setText fires textChanged when the text differs, and that handler stores the empty filter
    // and reloads the list.
    ui->edtFilter->setText(QString());
}

void AddTaxFormDlg::chooseQuick(int formType)
{
    m_quick = true;
    m_quickType = formType;
    // Accepting closes the dialog and keeps the quick type for chosenFormType.
    accept();
}

void AddTaxFormDlg::on_btnAddT2125_clicked() { chooseQuick(FORM_T2125); }
void AddTaxFormDlg::on_btnAddT2042_clicked() { chooseQuick(FORM_T2042); }
void AddTaxFormDlg::on_btnAddCommission_clicked() { chooseQuick(FORM_T2125_COMMISSION); }
void AddTaxFormDlg::on_btnAddT776_clicked() { chooseQuick(FORM_T776); }
void AddTaxFormDlg::on_btnAddT2209_clicked() { chooseQuick(FORM_T2209); }
void AddTaxFormDlg::on_btnAddSch7_clicked() { chooseQuick(FORM_SCH7); }
void AddTaxFormDlg::on_btnAddSch11_clicked() { chooseQuick(FORM_SCH11); }
void AddTaxFormDlg::on_btnAddSch5_clicked() { chooseQuick(FORM_SCH5); }
void AddTaxFormDlg::on_btnAddSch9_clicked() { chooseQuick(FORM_SCH9); }
