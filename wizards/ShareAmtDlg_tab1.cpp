#include "ShareAmtDlg_tab1.h"

#include "DataShareAmtDlg.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ui_ShareAmtDlg_tab1.h"

ShareAmtDlg_tab1::ShareAmtDlg_tab1(CWSBaseData* record, FamilyTaxData* household, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), m_household(household), ui(new Ui::ShareAmtDlg_tab1)
{
    ui->setupUi(this);
}

ShareAmtDlg_tab1::~ShareAmtDlg_tab1()
{
    delete ui;
}

bool ShareAmtDlg_tab1::validatePage()
{
    return true;
}

int ShareAmtDlg_tab1::BindDataFields()
{
    setBound(true);
    if (!dynamic_cast<DataShareAmtDlg*>(m_pData))
        return 0;
    // Every field by name: the entered amounts connect their edits, the
    // shown ones (claimed amounts and the pension row) are display only.
    return PpgWizardPage::BindDataFields();
}

void ShareAmtDlg_tab1::showEvent(QShowEvent*)
{
    QString self, spouse;
    if (m_household) {
        m_household->GetSelf()->GetStringById(17, self);
        m_household->GetSpouse()->GetStringById(17, spouse);
    }
    ui->FullName1->setText(self);
    ui->FullName2->setText(spouse);
}
