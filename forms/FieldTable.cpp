/*
 * Builds a FieldTable from its field list: one pass finds the id range, a second fills a dense
 * id-to-position index, gives each field a slot within its kind, marks carried fields and records
 * duplicates; FieldKindName turns a kind into its text name.
 */
#include "FieldTable.h"

#include <QtDebug>

#include <algorithm>

FieldTable::FieldTable(std::initializer_list<FieldDef> fields) : m_fields(fields)
{
    int minId = 0, maxId = -1;
    for (const FieldDef& f : m_fields) {
        // maxId below minId means no field has been seen yet, so the first id sets both.
        if (maxId < minId) {
            minId = maxId = f.id;
        } else {
            minId = std::min(minId, f.id);
            maxId = std::max(maxId, f.id);
        }
    }
    m_minId = minId;
    m_index.assign(m_fields.empty() ? 0 : size_t(maxId - minId + 1), qint16(-1));
    m_slots.resize(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef& f = m_fields[i];
        qint16& at = m_index[size_t(f.id - minId)];
        Q_ASSERT_X(at < 0, "FieldTable", "field id declared twice");
        if (at >= 0) {
            qWarning("FieldTable: field id %d declared twice", f.id);
            if (m_duplicateId == 0)
                m_duplicateId = f.id;
        }
        at = qint16(i);
        // Slots count per kind in declaration order: kinds Text, Text, Amount get slots 0, 1, 0.
        m_slots[i] = m_slotCounts[size_t(f.kind)]++;
        if (f.isCarried())
            m_hasCarried = true;
    }
}

const char* FieldKindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Amount: return "amount";
    case FieldKind::Int: return "integer";
    case FieldKind::Text: return "text";
    case FieldKind::Date: return "date";
    case FieldKind::Flag: return "flag";
    case FieldKind::Table: return "table";
    }
    // A value outside the six kinds yields an empty name.
    return "";
}
