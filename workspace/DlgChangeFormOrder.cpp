/*
 * Reorders a person's movable forms. The constructor lists each non-null entry whose type is not
 * fixed. Up and Down move the current row and swap the matching entries. Ok writes the new order
 * back into the slots those entries held, leaving fixed and null slots where they are.
 */
#include "DlgChangeFormOrder.h"
#include "ui_DlgChangeFormOrder.h"

#include "CString.h"
#include "IndividualTaxData.h"
#include "TaxFormEntry.h"

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData* person, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgChangeFormOrder), m_person(person)
{
    ui->setupUi(this);
    if (!m_person)
        return;
    m_entries.reserve(m_person->forms.size());
    for (TaxFormEntry* entry : m_person->forms) {
        if (!entry || isFixedType(entry->type))
            continue;
        m_entries.append(entry);
        CString caption;
        IndividualTaxData::GetFormDisplayName(false, entry, caption);
        ui->listFormsWgt->addItem(caption);
    }
}

DlgChangeFormOrder::~DlgChangeFormOrder()
{
    delete ui;
}

bool DlgChangeFormOrder::isFixedType(int type)
{
    return type == 159 || type == 93 || type == 165;
}

void DlgChangeFormOrder::moveCurrent(int step)
{
    const int row = ui->listFormsWgt->currentRow();
    const int to = row + step;
    // Ignored without a current row or past either end; for example, row 0 with a step of -1 gives
    // -1 and nothing moves.
    if (row < 0 || to < 0 || to >= m_entries.size())
        return;
    QListWidgetItem* item = ui->listFormsWgt->takeItem(row);
    ui->listFormsWgt->insertItem(to, item);
    ui->listFormsWgt->setCurrentRow(to);
    // The list rows and m_entries must stay in the same order, because Ok reads only m_entries.
    qSwap(m_entries[row], m_entries[to]);
}

void DlgChangeFormOrder::on_btnUp_clicked()
{
    moveCurrent(-1);
}

void DlgChangeFormOrder::on_btnDown_clicked()
{
    moveCurrent(1);
}

void DlgChangeFormOrder::on_buttonBox_accepted()
{
    if (!m_person)
        return;
    int i = 0;
    for (int n = 0; n < m_person->forms.size() && i < m_entries.size(); ++n)
        if (m_person->forms[n] && !isFixedType(m_person->forms[n]->type))
            m_person->forms[n] = m_entries[i++];
}
