#pragma once

#include "FieldTable.h"

#include <QDate>
#include <QString>

#include <vector>

class QDataStream;
class MyDataStream;

// The values of one object (or of one row of a table field), kept in one
// compact array per kind and addressed through the object's field table.
//
// Access by id: unknown ids (or ids of another kind) read as 0 / empty / null
// and writes to them return false. An access of the wrong kind (an amount
// read as an integer, a text written as a date...) is a fault of the caller:
// it is reported as a warning and counted (wrongKindAccesses); integer and
// flag fields are both integers and may be used either way.
class FieldValues
{
public:
    explicit FieldValues(const FieldTable* table = nullptr);

    const FieldTable* table() const { return m_table; }

    bool has(int id) const { return m_table && m_table->indexOf(id) >= 0; }
    // The number of wrong-kind accesses since the program started.
    static int wrongKindAccesses();
    FieldKind kindOf(int id) const;

    double amount(int id) const;
    bool setAmount(int id, double value);
    int intValue(int id) const;  // Int and Flag fields
    bool setInt(int id, int value);
    bool flag(int id) const { return intValue(id) != 0; }
    bool setFlag(int id, bool value) { return setInt(id, value ? 1 : 0); }
    QString text(int id) const;
    bool setText(int id, const QString& value);
    QDate date(int id) const;
    bool setDate(int id, const QDate& value);

    // Table fields: rows are value sets over the table's columns.
    int rowCount(int id) const;
    FieldValues* row(int id, int index);
    const FieldValues* row(int id, int index) const;
    // Appends an empty row; returns its index, -1 when id is not a table.
    int addRow(int id);
    bool removeRow(int id, int index);
    bool clearRows(int id);

    // Resets one field (by index in the table) to its empty value.
    void resetAt(int index);
    // Resets every field; with onlyNotCarried, keeps the carried ones.
    void reset(bool onlyNotCarried = false);

    // True when any saved field differs from other's (same table expected;
    // fields are matched by id otherwise).
    bool differs(const FieldValues& other) const;
    // Copies every field that other has under the same id and kind. With
    // counterpart set it is the copy a shared form takes from the spouse's
    // counterpart: the computed fields and those marked as the person's own
    // are left as they are.
    void copyFrom(const FieldValues& other, bool counterpart = false);

    // ---- the self-describing block ----
    // Writes: uint32 byte length of what follows, uint32 field count, then per
    // field: int32 id, uint8 kind tag, the value. A non-null objectFlags is
    // written first as field 0 (int).
    void write(QDataStream& out, const qint32* objectFlags = nullptr) const;
    // Reads a block written by write(). Ids this table does not know are
    // skipped; the stream always ends up after the block when its length can
    // be read. Returns false when the block is damaged (its length exceeds
    // the bytes left, a count exceeds its length, an unknown kind tag, a
    // value runs past the block's end).
    bool read(MyDataStream& in, qint32* objectFlags = nullptr);
    // Steps over one block without reading it; false when damaged.
    static bool skip(MyDataStream& in);

    // Read-only view of the storage for loops over every field.
    double amountAt(int index) const { return m_amounts[size_t(m_table->slotAt(index))]; }

private:
    bool readBody(MyDataStream& in, quint32 length, qint32* objectFlags);
    bool readValue(MyDataStream& in, int fieldIndex, quint8 tag);
    static bool skipValue(MyDataStream& in, quint8 tag);
    int slotOf(int id, FieldKind kind) const;
    static void wrongKind(int id, FieldKind used, FieldKind actual);

    const FieldTable* m_table;
    std::vector<double> m_amounts;
    std::vector<int> m_ints;
    std::vector<int> m_flags;
    std::vector<QString> m_texts;
    std::vector<QDate> m_dates;
    std::vector<std::vector<FieldValues>> m_tables;
};
