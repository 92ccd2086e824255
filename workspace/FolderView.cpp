/*
 * Builds and maintains the return tree from the household's current person. The Enum methods of
 * IndividualTaxData are handed a visitor together with this view as the void* parameter, which the
 * visitors cast back. The form and slip visitors keep a cursor set in begin: visit reuses the
 * existing items in place, and end drops any leftovers. The note and wizard visitors only append,
 * so their nodes are emptied first. Selection, relabelling and context menus tell what an item is
 * by which fixed node is its parent.
 */
#include "FolderView.h"

#include <QMenu>

#include "CPopFormObj.h"
#include "CPopNoteObj.h"
#include "CPopSlipObj.h"
#include "CPopWizObj.h"
#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "TaxFormEntry.h"
#include "TaxNoteEntry.h"
#include "TaxWizardEntry.h"
#include "TreeItemForm.h"
#include "TypeTables.h"

namespace {
bool isHiddenFormType(int type)
{
    // Forms of these types are counted by the visitor but get no tree item.
    return type == 93 || type == 159 || type == 165;
}

CString noteCaption(const TaxNoteEntry* entry)
{
    return entry && entry->note ? entry->note->GetCaption() : CString();
}
} // namespace

void getSlipCaption(bool coupled, const TaxFormEntry* entry, CString& caption)
{
    // The caption is cleared first, so a null entry leaves it empty.
    caption.clear();
    if (!entry)
        return;
    QString own;
    if (entry->object) {
        own = entry->object->GetCaption();
        if (entry->object->getFlags() & CTaxData_Form::FlagDownloaded)
            own += QStringLiteral(" by AFR");
    }
    // The S- prefix needs both a coupled household and a positive shareLink. Example: a
    // downloaded, shared slip captioned Employer in a coupled return reads "S-", then the slip
    // name, then " - Employer by AFR".
    if (coupled && entry->shareLink > 0)
        caption += QStringLiteral("S-");
    caption += GetSlipName(entry->type);
    if (!own.isEmpty())
        caption += QStringLiteral(" - ") + own;
}

namespace {
TreeItem* firstChild(const TreeItem* node)
{
    return node->childCount() > 0 ? static_cast<TreeItem*>(node->child(0)) : nullptr;
}

// Gives the cursor item (or a new item appended to the node) the entry and
// caption, and moves the cursor on.
template <typename NewItem>
void placeItem(FolderView* view, TreeItem* node, TreeItem*& cursor, TaxFormEntry* entry, const QString& caption)
{
    // Reusing the cursor item keeps existing items, so rebuilding an unchanged list creates or
    // deletes none. New items are appended only after the old ones run out.
    TreeItem* item = cursor;
    if (item) {
        cursor = view->nextSibling(item);
    } else {
        item = new NewItem;
        node->addChild(item);
    }
    item->setText(0, caption);
    item->setEntry(entry);
}

// Takes every item from the cursor to the end of the node out of the branch.
void dropRest(FolderView* view, TreeItem* node, TreeItem*& cursor)
{
    // The next sibling is fetched before the item is deleted, since it can no longer be found
    // afterwards.
    while (cursor) {
        TreeItem* next = view->nextSibling(cursor);
        delete node->takeChild(node->indexOfChild(cursor));
        cursor = next;
    }
}
} // namespace

// The cursor starts at the first existing form item, which visit then overwrites.
bool CPopFormObj::begin(void* param)
{
    cursor = firstChild(static_cast<FolderView*>(param)->formsNode());
    return true;
}

bool CPopFormObj::visit(TaxFormEntry* entry, void* param)
{
    // count includes the hidden types, so it can exceed the number of form items.
    ++count;
    if (isHiddenFormType(entry->type))
        return true;
    auto* view = static_cast<FolderView*>(param);
    CString caption;
    IndividualTaxData::GetFormDisplayName(coupled, entry, caption);
    placeItem<TreeItemForm>(view, view->formsNode(), cursor, entry, caption);
    return true;
}

bool CPopFormObj::end(void* param)
{
    auto* view = static_cast<FolderView*>(param);
    dropRest(view, view->formsNode(), cursor);
    return true;
}

bool CPopSlipObj::begin(void* param)
{
    cursor = firstChild(static_cast<FolderView*>(param)->slipsNode());
    return true;
}

bool CPopSlipObj::visit(TaxFormEntry* entry, void* param)
{
    ++count;
    auto* view = static_cast<FolderView*>(param);
    CString caption;
    getSlipCaption(coupled, entry, caption);
    placeItem<TreeItem>(view, view->slipsNode(), cursor, entry, caption);
    return true;
}

bool CPopSlipObj::end(void* param)
{
    auto* view = static_cast<FolderView*>(param);
    dropRest(view, view->slipsNode(), cursor);
    return true;
}

// Notes have no cursor and are only appended, so callers empty the notes node first.
bool CPopNoteObj::visit(TaxNoteEntry* entry, void* param)
{
    ++count;
    auto* view = static_cast<FolderView*>(param);
    auto* item = new TreeItem;
    item->setText(0, noteCaption(entry));
    item->setEntry(entry);
    view->notesNode()->addChild(item);
    return true;
}

// Wizard items are only appended as well; populateAll empties the wizard node beforehand.
bool CPopWizObj::visit(TaxWizardEntry* entry, void* param)
{
    ++count;
    auto* view = static_cast<FolderView*>(param);
    auto* item = new TreeItem;
    item->setText(0, GetWizardName(entry->type));
    item->setEntry(entry);
    view->wizardNode()->addChild(item);
    return true;
}

// The six fixed nodes are created here but join the tree only in setReturn.
FolderView::FolderView(QWidget* parent)
    : QTreeWidget(parent), m_start(new TreeItem), m_slips(new TreeItem), m_wizard(new TreeItem),
      m_notes(new TreeItem), m_forms(new TreeItem), m_result(new TreeItem)
{
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The custom menu policy routes right clicks to ShowContextMenu.
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

FolderView::~FolderView()
{
    // The nodes that are in the tree go with it; delete those never added.
    for (TreeItem* node : {m_start, m_slips, m_wizard, m_notes, m_forms, m_result})
        if (indexOfTopLevelItem(node) < 0)
            delete node;
}

// A repeated call only updates the text and font; the node is added to the top level once.
void FolderView::setUpNode(TreeItem* node, const QString& text, const QFont& font)
{
    node->setData(0, Qt::DisplayRole, text);
    node->setData(0, Qt::FontRole, font);
    if (indexOfTopLevelItem(node) < 0)
        addTopLevelItem(node);
}

void FolderView::setReturn(FamilyTaxData* household)
{
    m_household = household;
    // A null household is still stored, after which the populate methods find no person and add no
    // items.
    if (!household)
        return;
    QFont bold;
    bold.setWeight(75);
    setUpNode(m_start, tr("Start"), bold);
    setUpNode(m_slips, tr("Tax Slips"), bold);
    m_slips->setToolTip(0, tr("Right click to add more tax slips"));
    setUpNode(m_wizard, tr("Quillora Wizard"), bold);
    setUpNode(m_notes, tr("Tax Notes"), bold);
    populateNotes();
    m_notes->setExpanded(true);
    setUpNode(m_forms, tr("Tax Forms"), bold);
    populateAll();
    for (TreeItem* node : {m_slips, m_wizard, m_notes, m_forms})
        node->setExpanded(true);
    // Result is added last, so after the first call it is the bottom top-level node.
    setUpNode(m_result, tr("Result"), bold);
}

void FolderView::takeChildren(TreeItem* node)
{
    // Children are removed from the end, so the indexes of those that remain stay valid.
    while (node->childCount() > 0)
        delete node->takeChild(node->childCount() - 1);
}

void FolderView::populateAll()
{
    IndividualTaxData* person = m_household ? m_household->GetCurrentPerson() : nullptr;
    takeChildren(m_notes);
    takeChildren(m_wizard);
    // populateNotes below empties the notes node and enumerates the notes again, so each note ends
    // up listed once.
    if (person) {
        CPopNoteObj notes;
        person->EnumNotes(notes, this);
        CPopWizObj wizards;
        person->EnumWizardData(wizards, this);
    }
    populateForms();
    populateSlips();
    populateNotes();
}

void FolderView::populateForms()
{
    IndividualTaxData* person = m_household ? m_household->GetCurrentPerson() : nullptr;
    if (!person)
        return;
    // The coupled state is read on each call, so captions follow the household's state at that
    // moment.
    CPopFormObj forms(m_household->IsCoupled());
    person->EnumForms(forms, this);
}

void FolderView::populateSlips()
{
    IndividualTaxData* person = m_household ? m_household->GetCurrentPerson() : nullptr;
    if (!person)
        return;
    CPopSlipObj slips(m_household->IsCoupled());
    person->EnumSlips(slips, this);
}

void FolderView::populateNotes()
{
    takeChildren(m_notes);
    IndividualTaxData* person = m_household ? m_household->GetCurrentPerson() : nullptr;
    if (!person)
        return;
    CPopNoteObj notes;
    person->EnumNotes(notes, this);
}

void FolderView::relabelForms()
{
    const bool coupled = m_household && m_household->IsCoupled();
    // Only the texts change here; the set and order of items stay as they are.
    for (TreeItem* item = firstChild(m_forms); item;
         item = nextSibling(item)) {
        CString caption;
        IndividualTaxData::GetFormDisplayName(coupled, static_cast<TaxFormEntry*>(item->entry()), caption);
        item->setText(0, caption);
    }
}

void FolderView::relabelSlipsAndNotes()
{
    const bool coupled = m_household && m_household->IsCoupled();
    for (TreeItem* item = firstChild(m_slips); item;
         item = nextSibling(item)) {
        CString caption;
        getSlipCaption(coupled, static_cast<TaxFormEntry*>(item->entry()), caption);
        item->setText(0, caption);
    }
    for (TreeItem* item = firstChild(m_notes); item;
         item = nextSibling(item))
        item->setText(0, noteCaption(static_cast<TaxNoteEntry*>(item->entry())));
}

void FolderView::clearForms()
{
    takeChildren(m_forms);
}

void FolderView::clearSlips()
{
    takeChildren(m_slips);
}

void FolderView::clearNotes()
{
    takeChildren(m_notes);
}

TreeItem* FolderView::selectedItem() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? nullptr : static_cast<TreeItem*>(items.first());
}

void* FolderView::getSelection(int& kind, int& type, int& id) const
{
    // With these defaults, nothing suitable selected means kind -1 and a null result.
    kind = -1;
    type = 0;
    id = 0;
    TreeItem* item = selectedItem();
    if (!item)
        return nullptr;
    // The Result node has no entry. It reports kind 99 with type 93 and returns the node itself.
    if (item == m_result) {
        kind = 99;
        type = 93;
        return item;
    }
    QTreeWidgetItem* parent = item->parent();
    // An item without an entry gives kind -1 and null. Wizard items also fall through to kind -1
    // below.
    if (!item->entry())
        return nullptr;
    if (parent == m_forms || parent == m_slips) {
        auto* entry = static_cast<TaxFormEntry*>(item->entry());
        kind = parent == m_forms ? 0 : 1;
        type = entry->type;
        id = entry->id;
        return entry;
    }
    if (parent == m_notes) {
        auto* entry = static_cast<TaxNoteEntry*>(item->entry());
        kind = 3;
        // For notes, id carries the note's key and type stays 0.
        id = entry->key;
        return entry;
    }
    return nullptr;
}

void FolderView::selectItem(int kind, int id)
{
    // Kinds other than 0, 1 and 3 search nothing and go straight to the fallback.
    TreeItem* node = kind == 1 ? m_slips : kind == 0 ? m_forms : kind == 3 ? m_notes : nullptr;
    if (node) {
        for (int i = 0; i < node->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(node->child(i));
            if (!item->entry())
                continue;
            const int itemId = kind == 3 ? static_cast<TaxNoteEntry*>(item->entry())->key
                                         : static_cast<TaxFormEntry*>(item->entry())->id;
            if (itemId == id) {
                setCurrentItem(item);
                return;
            }
        }
    }
    // When nothing matches, the first form is selected, or nothing at all when there are no forms.
    if (m_forms->childCount() > 0)
        setCurrentItem(m_forms->child(0));
    else
        setCurrentItem(nullptr);
}

bool FolderView::removeSelected()
{
    TreeItem* item = selectedItem();
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    // Only children of the forms, slips and notes nodes can be removed; fixed nodes and wizard
    // items return false.
    if (!parent || (parent != m_forms && parent != m_slips && parent != m_notes))
        return false;
    delete parent->takeChild(parent->indexOfChild(item));
    // Listeners on the model are told that the tree changed, with empty indexes rather than a
    // range.
    emit model()->dataChanged(QModelIndex(), QModelIndex());
    return true;
}

TreeItem* FolderView::nextSibling(QTreeWidgetItem* item) const
{
    // itemBelow gives the next visible item. That is the sibling only when the item has no
    // expanded children.
    QTreeWidgetItem* below = item ? itemBelow(item) : nullptr;
    if (below && below->parent() == item->parent())
        return static_cast<TreeItem*>(below);
    // An item whose branch is collapsed or hidden has no item below it in
    // view; walk the parent's children instead.
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    if (!parent)
        return nullptr;
    const int i = parent->indexOfChild(item);
    // Example: for the third of three children, i is 2 and i + 1 equals the count, so the result
    // is null.
    return i >= 0 && i + 1 < parent->childCount() ? static_cast<TreeItem*>(parent->child(i + 1)) : nullptr;
}

bool FolderView::contextMenuFor(const QTreeWidgetItem* item, QString& title, int& type) const
{
    if (!item)
        return false;
    const QTreeWidgetItem* parent = item->parent();
    // Node checks and child checks alternate. The type is 0 or 1 for slips, 10 or 11 for forms,
    // and 20 or 21 for notes, with the node itself taking the lower number.
    if (item == m_slips) {
        title = tr("Slips menu");
        type = 0;
    } else if (parent == m_slips) {
        title = tr("Slip menu");
        type = 1;
    } else if (item == m_forms) {
        title = tr("Forms menu");
        type = 10;
    } else if (parent == m_forms) {
        title = tr("Form menu");
        type = 11;
    } else if (item == m_notes) {
        title = tr("Note menu");
        type = 20;
    } else if (parent == m_notes) {
        title = tr("Note menu");
        type = 21;
    } else {
        // Start, Result, the wizard node and wizard items open no menu and leave title and type
        // untouched.
        return false;
    }
    return true;
}

void FolderView::ShowContextMenu(const QPoint& point)
{
    QString title;
    int type = -1;
    // The menu follows the selected item, not the item under the point.
    if (!contextMenuFor(selectedItem(), title, type))
        return;
    QMenu menu(title, this);
    // MainWindow fills the menu according to the type chosen above.
    MainWindow::instance(nullptr)->fillContextMenu(type, &menu);
    menu.exec(mapToGlobal(point));
}

void FolderView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
}
