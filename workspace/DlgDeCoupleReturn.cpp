/*
 * Lets the user pick which person of a coupled household keeps the return, then rewrites the
 * household in place on Ok. The constructor fills the combo with the taxpayer first and the spouse
 * second, so index 1 means the spouse. on_buttonBox_accepted reads that index and does nothing
 * unless both people are present.
 */
#include "DlgDeCoupleReturn.h"
#include "ui_DlgDeCoupleReturn.h"

#include "FamilyTaxData.h"
#include "IndividualTaxData.h"

DlgDeCoupleReturn::DlgDeCoupleReturn(FamilyTaxData* household, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgDeCoupleReturn), m_household(household)
{
    ui->setupUi(this);
    if (!m_household)
        return;
    // There are always two entries, even for a missing person, so the combo indexes line up with
    // self and spouse.
    for (IndividualTaxData* person : {m_household->self, m_household->spouse}) {
        QString name;
        if (person)
            person->GetStringById(17, name);
        ui->comboBox->addItem(name);
    }
}

DlgDeCoupleReturn::~DlgDeCoupleReturn()
{
    delete ui;
}

void DlgDeCoupleReturn::on_buttonBox_accepted()
{
    if (!m_household || !m_household->self || !m_household->spouse)
        return;
    if (ui->comboBox->currentIndex() == 1) {
        // The spouse becomes the taxpayer; the former taxpayer's return is
        // freed and an empty return sharing the household's dependants
        // record takes the spouse's place.
        IndividualTaxData* dropped = m_household->self;
        m_household->self = m_household->spouse;
        m_household->spouse = new IndividualTaxData(0, m_household->dependants);
        dropped->Clear();
        delete dropped;
    } else {
        m_household->spouse->Clear();
    }
    m_household->self->SetCoupledFlag(false);
    m_household->SetCurrentPerson(FamilyTaxData::SelfIndex);
}
