/*
 * Stores the numbered slots as a table with one row per slot, holding the slot number and its
 * text, in key order because the map is sorted.
 */
#include "CReservedArea.h"

#include "CFieldBlockReader.h"
#include "CFieldBlockWriter.h"
#include "MyDataStream.h"

namespace {
const int kSlotsId = 1;
const int kSlotNumber = 1;
const int kSlotText = 2;
} // namespace

void CReservedArea::writeToArchive(MyDataStream& ar) const
{
    QList<CFieldBlockWriter> rows;
    for (auto it = m_slots.constBegin(); it != m_slots.constEnd(); ++it) {
        CFieldBlockWriter row;
        row.addInt(kSlotNumber, it.key());
        row.addText(kSlotText, it.value());
        rows.append(row);
    }
    CFieldBlockWriter block;
    block.addTable(kSlotsId, rows);
    block.writeTo(ar);
}

bool CReservedArea::readFromArchive(MyDataStream& ar)
{
    // Clearing first means a failed read leaves no slots from an earlier read.
    m_slots.clear();
    CFieldBlockReader block;
    if (!block.readFrom(ar))
        return false;
    const int n = block.rowCount(kSlotsId);
    for (int i = 0; i < n; ++i) {
        CFieldBlockReader row;
        // A row that cannot be read damages the whole block: the slots read so far are dropped and
        // the stream is marked corrupt.
        if (!block.row(kSlotsId, i, row)) {
            m_slots.clear();
            ar.markCorrupt();
            return false;
        }
        m_slots.insert(row.intValue(kSlotNumber), CString(row.text(kSlotText)));
    }
    return true;
}
