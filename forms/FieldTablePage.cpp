/*
 * Builds an entry page from a form's field definitions. addField gives each saved field one entry
 * chosen by its kind, and turns a table field into a grid with add and remove buttons tied to a
 * TableBinding. On load the binding copies the form's rows into the grid. On store, and only after
 * an edit was seen, it resizes the form's rows to the grid's row count and parses each editable
 * cell back into its row. cellText and putCell are the two halves of that conversion between row
 * values and cell text.
 */
#include "FieldTablePage.h"

#include "CFieldForm.h"
#include "DoubleLineEdit.h"
#include "StyledDateEdit.h"
#include "VelkorUtils.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The text of one cell of a table row, and back.
QString cellText(const FieldValues& row, const FieldDef& col)
{
    // Amounts are shown with two decimals, flags as "Yes" or "No", and dates as ISO text; a null
    // date gives an empty string.
    switch (col.kind) {
    case FieldKind::Amount: return getAmountString(row.amount(col.id), 2);
    case FieldKind::Int: return QString::number(row.intValue(col.id));
    case FieldKind::Flag: return row.flag(col.id) ? QStringLiteral("Yes") : QStringLiteral("No");
    case FieldKind::Text: return row.text(col.id);
    case FieldKind::Date: return row.date(col.id).toString(Qt::ISODate);
    // A nested table has no text in a single cell, so this case falls through to the empty string
    // returned below.
    case FieldKind::Table: break;
    }
    return QString();
}

// Reads a cell into the row; text that does not fit the kind leaves the value.
void putCell(FieldValues& row, const FieldDef& col, const QString& text)
{
    switch (col.kind) {
    case FieldKind::Amount: {
        double v = 0.0;
        // When the text does not parse, the stored amount is left as it was, so a mistyped cell
        // does not zero the value.
        if (DoubleLineEdit::parseAmount(text, v))
            row.setAmount(col.id, v);
        break;
    }
    case FieldKind::Int: {
        double v = 0.0;
        // Whole numbers go through the same amount parser with its third argument set, then int()
        // cuts off any fraction the parser lets through.
        if (DoubleLineEdit::parseAmount(text, v, true))
            row.setInt(col.id, int(v));
        break;
    }
    case FieldKind::Flag: {
        const QString t = text.trimmed().toLower();
        // Unlike the other kinds, a flag never keeps its old value: only "yes", "y" or "1"
        // (trimmed, any case) set it, and any other text, blank included, clears it.
        row.setFlag(col.id, t == QLatin1String("yes") || t == QLatin1String("y") || t == QLatin1String("1"));
        break;
    }
    case FieldKind::Text: row.setText(col.id, text); break;
    case FieldKind::Date: {
        const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
        // Blank text stores the invalid date returned by fromString, which clears the date;
        // non-blank text that is not an ISO date keeps the old date.
        if (d.isValid() || text.trimmed().isEmpty())
            row.setDate(col.id, d);
        break;
    }
    case FieldKind::Table: break;
    }
}

// A table field shown as a grid: one line per row, one column per field of
// the rows; computed columns are read-only. Rows can be added and removed.
class TableBinding final : public CPageBinding
{
public:
    TableBinding(const FieldDef& field, QTableWidget* grid) : m_field(field), m_grid(grid)
    {
        // Any item change sets the edited mark; load blocks the grid's signals so its own setItem
        // calls do not count as edits.
        QObject::connect(grid, &QTableWidget::itemChanged, grid, [this] { m_edited = true; });
    }
    void load(const CTaxData_Form& form) override
    {
        const auto* f = dynamic_cast<const CFieldForm*>(&form);
        const QSignalBlocker block(m_grid);
        // When the form is not a CFieldForm, rows is 0 and the grid is emptied; f is only
        // dereferenced inside the loop, which runs only when rows is above 0.
        const int rows = f ? f->GetRowCount(m_field.id) : 0;
        m_grid->setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            const FieldValues* row = f->GetRow(m_field.id, r);
            for (int c = 0; c < m_field.columns->count(); ++c) {
                const FieldDef& col = m_field.columns->at(c);
                auto* item = new QTableWidgetItem(cellText(*row, col));
                // Computed columns lose ItemIsEditable so they cannot be typed into; store also
                // skips them, so their values come only from the form.
                if (col.isComputed())
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                m_grid->setItem(r, c, item);
            }
        }
        // Cleared after filling, so a freshly loaded grid reports no edit until the user or a
        // button changes it.
        m_edited = false;
    }
    void store(CTaxData_Form& form) override
    {
        auto* f = dynamic_cast<CFieldForm*>(&form);
        // Without an edit since the last load nothing is written back, so untouched rows keep
        // exactly what the form holds.
        if (!m_edited || !f)
            return;
        // Rows are trimmed from the end and then appended, so the form is matched to the grid by
        // position. Example: the form has 3 rows and the user removes grid row 0; the form's row 2
        // is removed, and grid rows 0 and 1 are written over form rows 0 and 1.
        while (f->GetRowCount(m_field.id) > m_grid->rowCount())
            f->RemoveRow(m_field.id, f->GetRowCount(m_field.id) - 1);
        while (f->GetRowCount(m_field.id) < m_grid->rowCount())
            f->AddRow(m_field.id);
        for (int r = 0; r < m_grid->rowCount(); ++r) {
            FieldValues* row = f->GetRow(m_field.id, r);
            for (int c = 0; c < m_field.columns->count(); ++c) {
                const FieldDef& col = m_field.columns->at(c);
                const QTableWidgetItem* item = m_grid->item(r, c);
                // A cell that never got an item, as in a newly added row, is read as an empty
                // string: amounts and integers keep their value, while flags, texts and dates are
                // cleared.
                if (!col.isComputed())
                    putCell(*row, col, item ? item->text() : QString());
            }
        }
    }
    bool isEdited() const override { return m_edited; }
    void markEdited() { m_edited = true; }

private:
    // A copy of the definition; its columns pointer still points at the shared column table.
    FieldDef m_field;
    QTableWidget* m_grid;
    bool m_edited = false;
};

} // namespace

// The form is kept as a CFieldForm because captionOf needs that type.
FieldTablePage::FieldTablePage(CFieldForm* form, const QString& title, QWidget* parent)
    : BaseTaxPage(form, title, parent), m_fieldForm(form)
{
}

QString FieldTablePage::captionOf(const CFieldForm& form, const FieldDef& field)
{
    const QString caption = QString::fromUtf8(field.caption);
    if (form.getKind() != CTaxData_Form::KindSlip && field.id >= 10000 && field.id <= 99999)
        return QStringLiteral("Line %1 - %2").arg(field.id).arg(caption);
    return caption;
}

void FieldTablePage::addField(const FieldDef& field)
{
    // Fields that are not saved get no entry on the page.
    if (!field.isSaved())
        return;
    const QString caption = captionOf(*m_fieldForm, field);
    const bool readOnly = field.isComputed();
    switch (field.kind) {
    case FieldKind::Amount: addAmount(field.id, caption, readOnly); break;
    case FieldKind::Int:
        // An integer field with a choices string becomes a choice entry, and the string is handed
        // over as UTF-8 text.
        if (field.choices)
            addChoice(field.id, caption, QString::fromUtf8(field.choices), readOnly);
        else
            addInteger(field.id, caption, readOnly);
        break;
    case FieldKind::Text:
        if (field.flags & FieldLongText)
            addLongText(field.id, caption, readOnly);
        else
            addText(field.id, caption, readOnly);
        break;
    case FieldKind::Date: addDate(field.id, caption, readOnly); break;
    case FieldKind::Flag: addFlag(field.id, caption, readOnly); break;
    case FieldKind::Table: addTable(field); break;
    }
}

void FieldTablePage::addTable(const FieldDef& field)
{
    // A table field without column definitions gets no grid.
    if (!field.columns)
        return;
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The grid starts with no rows and one column per column definition; TableBinding::load fills
    // in the rows.
    auto* grid = new QTableWidget(0, field.columns->count(), box);
    grid->setObjectName(QStringLiteral("fld_%1").arg(field.id));
    QStringList headers;
    for (const FieldDef& col : *field.columns)
        headers << QString::fromUtf8(col.caption);
    grid->setHorizontalHeaderLabels(headers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumHeight(140);
    layout->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add row"), box);
    auto* remove = new QPushButton(QStringLiteral("Remove row"), box);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The row's label uses the raw caption, not captionOf, so table fields never get the
    // line-number prefix.
    addRow(QString::fromUtf8(field.caption), box);

    auto* binding = new TableBinding(field, grid);
    addBinding(binding);
    // A computed table cannot be edited at all: its buttons are disabled, and the return skips
    // every connection that could report an edit.
    if (field.isComputed()) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        add->setEnabled(false);
        remove->setEnabled(false);
        return;
    }
    connect(grid, &QTableWidget::itemChanged, this, &BaseTaxPage::onEditDone);
    connect(add, &QPushButton::clicked, this, [this, grid, binding] {
        // Appending with setRowCount emits no itemChanged, so markEdited is needed; without it
        // store would skip the new row.
        grid->setRowCount(grid->rowCount() + 1);
        binding->markEdited();
        onEditDone();
    });
    connect(remove, &QPushButton::clicked, this, [this, grid, binding] {
        // Removes the current row, or the last row when none is current; with an empty grid r is
        // -1 and nothing happens.
        const int r = grid->currentRow() >= 0 ? grid->currentRow() : grid->rowCount() - 1;
        if (r < 0)
            return;
        grid->removeRow(r);
        binding->markEdited();
        onEditDone();
    });
}
