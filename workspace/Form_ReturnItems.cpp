// Commands on the forms, slips and notes of the shown return, form order and
// de-coupling.

#include "Form_Return.h"
#include "ui_Form_Return.h"

#include "AddTaxFormDlg.h"
#include "AppGlobals.h"
#include "BusyCursor.h"
#include "CTaxData_Form.h"
#include "DlgChangeFormOrder.h"
#include "DlgDeCoupleReturn.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "IndividualTaxData.h"
#include "TaxFormEntry.h"
#include "TaxNoteEntry.h"
#include "TreeItem.h"
#include "TypeTables.h"

namespace {
enum SelectionKind { SelForm = 0, SelSlip = 1, SelNote = 3, SelResult = 99 };
} // namespace

TaxFormEntry* Form_Return::selectedEntry(int kind, int& type) const
{
    int selectedKind = -1, id = 0;
    auto* entry = static_cast<TaxFormEntry*>(ui->treeFolderView->getSelection(selectedKind, type, id));
    return selectedKind == kind && entry && entry->object ? entry : nullptr;
}

void Form_Return::gotoForm(int formType)
{
    if (formType == 0)
        return;
    BusyCursor busy;
    const int counterpart = m_household->GetProvCounterpartFormType(formType);
    if (counterpart != 0 && !m_household->GetFormEntry(counterpart, 0, true))
        return;
    TaxFormEntry* entry = m_household->GetFormEntry(formType, 0, true);
    if (!entry)
        return;
    updateFolderView(true, false);
    ui->treeFolderView->selectItem(SelForm, entry->id);
}

int Form_Return::addSlip(int slipTypeCode)
{
    TaxFormEntry* entry = m_household->AddSlip(slipTypeCode, 0, 0);
    if (!entry)
        return 0;
    FolderView* tree = ui->treeFolderView;
    tree->populateSlips();
    tree->selectItem(SelSlip, entry->id);
    return 0;
}

void Form_Return::addTaxNote()
{
    TaxNoteEntry* entry = m_household->AddNote(0);
    FolderView* tree = ui->treeFolderView;
    tree->populateNotes();
    // The note just added is the last of the branch; every new note has key
    // 0, so the key would find the first one instead.
    TreeItem* notes = tree->notesNode();
    if (entry && notes->childCount() > 0)
        tree->setCurrentItem(notes->child(notes->childCount() - 1));
}

int Form_Return::shareSelectedForm()
{
    if (!m_household->IsCoupled()) {
        appMsgInformation(tr("Sharing tax form/slip can only be processed in a coupled return file."));
        return 0;
    }
    int type = 0;
    TaxFormEntry* entry = selectedEntry(SelForm, type);
    if (!entry)
        return 0;
    if (!IsFormSharable(type)) {
        appMsgInformation(tr("This tax form cannot be shared."));
        return 0;
    }
    if (entry->shareLink != 0) {
        appMsgInformation(tr("This tax form is already shared."));
        return 0;
    }
    CTaxData_Form* form = entry->object;
    m_household->ShareForm(form, 0);
    m_household->CalculateReturns(form->getKind(), form);
    updateFolderView(true, false);
    appMsgInformation(
        tr("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly."), this);
    return 0;
}

int Form_Return::unshareSelectedForm()
{
    if (!m_household->IsCoupled())
        return 0;
    int type = 0;
    TaxFormEntry* entry = selectedEntry(SelForm, type);
    if (!entry || !m_household->IsFormShared(entry->object))
        return 0;
    CTaxData_Form* form = entry->object;
    m_household->UnshareForm(form);
    m_household->CalculateReturns(form->getKind(), form);
    updateFolderView(false, false);
    appMsgInformation(tr("Tax form is unshared from spouse's return."));
    return 0;
}

int Form_Return::shareSelectedSlip()
{
    if (!m_household->IsCoupled()) {
        appMsgInformation(tr("Sharing tax form/slip can only be done in a coupled return file."));
        return 0;
    }
    int type = 0;
    TaxFormEntry* entry = selectedEntry(SelSlip, type);
    if (!entry)
        return 0;
    if (!IsSlipSharable(type) || entry->shareLink > 0) {
        appMsgInformation(tr("This tax slip cannot be shared."));
        return 0;
    }
    CTaxData_Form* slip = entry->object;
    m_household->ShareSlip(slip, 0);
    const int changed = m_household->CalculateReturns(slip->getKind(), slip);
    updateFolderView(changed != 0, true);
    appMsgInformation(
        tr("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly."));
    return 0;
}

int Form_Return::unshareSelectedSlip()
{
    if (!m_household->IsCoupled()) {
        appMsgInformation(tr("Sharing tax form/slip can only be done in a coupled return file."));
        return 0;
    }
    int type = 0;
    TaxFormEntry* entry = selectedEntry(SelSlip, type);
    if (!entry || !m_household->IsSlipShared(entry->object))
        return 0;
    CTaxData_Form* slip = entry->object;
    m_household->UnshareSlip(slip);
    m_household->CalculateReturns(slip->getKind(), slip);
    updateFolderView(false, true);
    appMsgInformation(tr("Tax slip is unshared from spouse's return."));
    return 0;
}

void Form_Return::removeSelectedItem()
{
    FolderView* tree = ui->treeFolderView;
    int kind = -1, type = 0, id = 0;
    void* selected = tree->getSelection(kind, type, id);
    if (!selected || kind == -1)
        return;
    bool formTarget = false;
    bool slipTarget = false;
    switch (kind) {
    case SelForm: {
        CTaxData_Form* form = static_cast<TaxFormEntry*>(selected)->object;
        IndividualTaxData* person = m_household->GetCurrentPerson();
        if ((person && person->IsFormMandatory(type)) || (form && form->isNoRemoval())) {
            appMsgInformation(tr("This tax form can NOT be removed, because it's mandatory or necessary for other "
                                 "tax slips/forms."),
                              this);
            return;
        }
        if (m_household->IsFormShared(form)) {
            if (!appMsgQuestion(tr("The tax form is shared with spouse's tax return. Do you want to un-share it and "
                                   "continue removing the tax form?"),
                                this))
                return;
            m_household->UnshareForm(form);
        }
        if (tree->removeSelected()) {
            // The shown object may be the one deleted here.
            closePagesAndForget();
            m_household->RemoveForm(form, true, true);
        }
        formTarget = true;
        break;
    }
    case SelSlip: {
        CTaxData_Form* slip = static_cast<TaxFormEntry*>(selected)->object;
        if (m_household->IsSlipShared(slip)) {
            if (!appMsgQuestion(tr("The tax slip is shared with spouse's tax return. Do you want to un-share it and "
                                   "continue removing the tax slip?"),
                                this))
                return;
            m_household->UnshareSlip(slip);
        }
        if (tree->removeSelected()) {
            closePagesAndForget();
            m_household->RemoveSlip(slip);
        }
        slipTarget = true;
        break;
    }
    case SelNote: {
        CTaxData_Form* note = static_cast<TaxNoteEntry*>(selected)->note;
        if (tree->removeSelected()) {
            closePagesAndForget();
            m_household->RemoveNote(note);
        }
        break;
    }
    case SelResult:
        break;
    default:
        return;
    }
    const int changed = m_household->CalculateReturns(-1, nullptr);
    updateFolderView(formTarget || changed != 0, slipTarget);
    updateResultLines();
}

void Form_Return::addTaxForm()
{
    QList<int> provinces;
    m_household->GetLoadedProvinces(provinces);
    QList<int> formTypes;
    FamilyTaxData::GetAddableForms(provinces, formTypes);
    int type = 0;
    {
        AddTaxFormDlg dlg(formTypes, this);
        if (dlg.exec() != QDialog::Accepted)
            return;
        type = dlg.chosenFormType();
    }
    if (type == 0)
        return;
    if (!IsMultipleForm(type) && m_household->HasForm(type)) {
        appMsgInformation(tr("This tax form already exists in the tax return."), this);
        return;
    }
    if (!m_household->AddForm(type, 0, true, 0, true)) {
        appMsgInformation(tr("Add form failed!"), this);
        return;
    }
    onSignalCalc(nullptr, nullptr);
    updateFolderView(true, false);
}

int Form_Return::changeFormOrder()
{
    DlgChangeFormOrder dlg(m_household->GetCurrentPerson(), this);
    if (dlg.exec() == QDialog::Accepted)
        updateFolderView(true, false);
    return 0;
}

void Form_Return::deCoupleReturn()
{
    if (!m_household->IsCoupled())
        return;
    {
        DlgDeCoupleReturn dlg(m_household, this);
        dlg.setWindowTitle(tr("De-Couple Tax Return"));
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
    BusyCursor busy;
    m_switching = true;
    m_household->CalculateReturns(-1, nullptr);
    // The shown object may have belonged to the return just dropped.
    closePagesAndForget();
    m_household->FillPersonCombo(ui->comboBox, false);
    FolderView* tree = ui->treeFolderView;
    tree->setReturn(m_household);
    tree->selectItem(SelForm, 0);
    if (TaxFormEntry* t1 = m_household->GetFormEntry(1, 0, false))
        showForm(0, t1->object);
    setFileInfo(nullptr);
    m_switching = false;
}
