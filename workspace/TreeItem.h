#pragma once

#include <QTreeWidgetItem>

// An item of the return tree; points (not owning) at the person's entry it
// stands for: a TaxFormEntry for forms and slips, a TaxNoteEntry for notes,
// a TaxWizardEntry for wizard records; null for the six fixed nodes.
class TreeItem : public QTreeWidgetItem
{
public:
    TreeItem() : QTreeWidgetItem(QTreeWidgetItem::Type) {}
    ~TreeItem() override;

    void* entry() const { return m_entry; }
    void setEntry(void* entry) { m_entry = entry; }

private:
    void* m_entry = nullptr;
};
