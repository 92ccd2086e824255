#pragma once

#include <QTreeWidget>

class CString;
class FamilyTaxData;
class TreeItem;
struct TaxFormEntry;

// The caption of a slip item: "S-" for a couple's shared slip, the slip
// table's name, then " - " and the slip's own caption (with " by AFR" when
// it was filled from downloaded tax data) when that text is not empty.
void getSlipCaption(bool coupled, const TaxFormEntry* entry, CString& caption);

// The return tree of a workspace: six fixed nodes (Start, Tax Slips, the
// wizard node, Tax Notes, Tax Forms, Result), four of which hold one item per
// entry of the current person's lists. It always reads the household's
// current person at the time of the call.
class FolderView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FolderView(QWidget* parent = nullptr);
    ~FolderView() override;

    void setReturn(FamilyTaxData* household);
    FamilyTaxData* household() const { return m_household; }

    void populateAll();
    void populateForms();
    void populateSlips();
    void populateNotes();
    void relabelForms();
    void relabelSlipsAndNotes();
    void clearForms();
    void clearSlips();
    void clearNotes();

    TreeItem* selectedItem() const;
    // kind 0 form, 1 slip, 3 note, 99 the Result node, -1 anything else; the
    // selected entry (or the Result node), null for kind -1.
    void* getSelection(int& kind, int& type, int& id) const;
    void selectItem(int kind, int id);
    bool removeSelected();
    TreeItem* nextSibling(QTreeWidgetItem* item) const;

    // The menu title and type of a context menu on the item; false when the
    // item opens none.
    bool contextMenuFor(const QTreeWidgetItem* item, QString& title, int& type) const;

    TreeItem* startNode() const { return m_start; }
    TreeItem* slipsNode() const { return m_slips; }
    TreeItem* wizardNode() const { return m_wizard; }
    TreeItem* notesNode() const { return m_notes; }
    TreeItem* formsNode() const { return m_forms; }
    TreeItem* resultNode() const { return m_result; }

public slots:
    void ShowContextMenu(const QPoint& point);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void takeChildren(TreeItem* node);
    void setUpNode(TreeItem* node, const QString& text, const QFont& font);

    TreeItem* m_start;
    TreeItem* m_slips;
    TreeItem* m_wizard;
    TreeItem* m_notes;
    TreeItem* m_forms;
    TreeItem* m_result;
    FamilyTaxData* m_household = nullptr;
};
