#pragma once

#include <QMap>

#include "CString.h"

class MyDataStream;

// Numbered text slots of a person's record in the return file (slot 1 holds
// the return password, slot 2 the record marker). Written and read as one
// self-describing block (CFieldBlockWriter) that reads back exactly what was
// written, empty slots included.
class CReservedArea
{
public:
    CString GetString(int slot) const { return m_slots.value(slot); }
    void SetString(int slot, const QString& text) { m_slots.insert(slot, CString(text)); }
    bool HasSlot(int slot) const { return m_slots.contains(slot); }
    int SlotCount() const { return m_slots.size(); }
    void Clear() { m_slots.clear(); }

    void writeToArchive(MyDataStream& ar) const;
    // Replaces the slots with the block read; false (stream marked damaged)
    // when the block is damaged, leaving the slots empty.
    bool readFromArchive(MyDataStream& ar);

    bool operator==(const CReservedArea& o) const { return m_slots == o.m_slots; }
    bool operator!=(const CReservedArea& o) const { return !(*this == o); }

private:
    QMap<int, CString> m_slots;
};
