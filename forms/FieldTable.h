#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <vector>

class FieldTable;

// The kind of a field; the numeric value is also the one-byte kind tag of
// the field in the return file, so the values never change.
enum class FieldKind : quint8 {
    Amount = 1, // double, dollars
    Int = 2,    // integer or a choice (index into the field's choices)
    Text = 3,
    Date = 4,
    Flag = 5,   // yes / no
    Table = 6,  // rows of columns, each column a field of its own
};

// The kind's name as the print engine's files and the messages write it
// ("amount", "integer", "text", "date", "flag", "table").
const char* FieldKindName(FieldKind kind);

// Field options, or-ed into FieldDef::flags.
enum FieldFlag : quint8 {
    FieldEntered = 0x00,
    FieldComputed = 0x01, // the program computes it; pages show it read-only
    FieldCarried = 0x02,  // carried into next year's return
    FieldNotSaved = 0x04, // kept in memory only (never written, not compared)
    FieldOwn = 0x08,      // the person's own value: a shared form's counterpart never takes it over
    FieldLongText = 0x10, // a text of several lines (pages show a text box)
};

// One field of a class: id, kind, options, caption and, for a choice, its
// option texts separated by '|'; for a table, the table of its columns; the
// initial value of a number.
struct FieldDef
{
    int id;
    FieldKind kind;
    quint8 flags;
    const char* caption;
    const char* choices = nullptr;
    const FieldTable* columns = nullptr;
    // Value of an amount, integer or flag field when the object is new or
    // the field is cleared (a sharing percentage starts at 100).
    double initial = 0.0;

    bool isComputed() const { return flags & FieldComputed; }
    bool isCarried() const { return flags & FieldCarried; }
    bool isSaved() const { return !(flags & FieldNotSaved); }
    bool isOwn() const { return flags & FieldOwn; }
};

// The fields of one class (or of the rows of one table field), declared once.
// Each field gets a slot in the value array of its kind; lookups by id go
// through a dense index and never allocate.
class FieldTable
{
public:
    FieldTable(std::initializer_list<FieldDef> fields);

    int count() const { return int(m_fields.size()); }
    const FieldDef& at(int index) const { return m_fields[size_t(index)]; }
    // Index of the field with this id, -1 when the table has none.
    int indexOf(int id) const
    {
        const int k = id - m_minId;
        if (k < 0 || k >= int(m_index.size()))
            return -1;
        return m_index[size_t(k)];
    }
    const FieldDef* find(int id) const
    {
        const int i = indexOf(id);
        return i < 0 ? nullptr : &m_fields[size_t(i)];
    }
    // Slot of the field at index in the array of its kind.
    int slotAt(int index) const { return m_slots[size_t(index)]; }
    int slotCount(FieldKind kind) const { return m_slotCounts[size_t(kind)]; }
    bool hasCarried() const { return m_hasCarried; }
    // The first id declared twice (the later declaration wins), 0 when none.
    int duplicateId() const { return m_duplicateId; }

    const FieldDef* begin() const { return m_fields.data(); }
    const FieldDef* end() const { return m_fields.data() + m_fields.size(); }

private:
    std::vector<FieldDef> m_fields;
    std::vector<int> m_slots;
    std::vector<qint16> m_index;
    int m_minId = 0;
    int m_slotCounts[7] = {0, 0, 0, 0, 0, 0, 0};
    bool m_hasCarried = false;
    int m_duplicateId = 0;
};

// Shorthands for field tables.
#define QF_AMT(id, caption) FieldDef{(id), FieldKind::Amount, FieldEntered, caption}
#define QF_AMTC(id, caption) FieldDef{(id), FieldKind::Amount, FieldComputed, caption}
#define QF_INT(id, caption) FieldDef{(id), FieldKind::Int, FieldEntered, caption}
#define QF_CHOICE(id, caption, choices) FieldDef{(id), FieldKind::Int, FieldEntered, caption, choices}
#define QF_TEXT(id, caption) FieldDef{(id), FieldKind::Text, FieldEntered, caption}
#define QF_DATE(id, caption) FieldDef{(id), FieldKind::Date, FieldEntered, caption}
#define QF_FLAG(id, caption) FieldDef{(id), FieldKind::Flag, FieldEntered, caption}
#define QF_ROWS(id, caption, columns) FieldDef{(id), FieldKind::Table, FieldEntered, caption, nullptr, &(columns)}
#define QF_AMT_INIT(id, caption, initial) FieldDef{(id), FieldKind::Amount, FieldEntered, caption, nullptr, nullptr, initial}
// A field of any kind with explicit options (FieldComputed | FieldOwn | ...).
#define QF_FIELD(id, kind, flags, caption) FieldDef{(id), FieldKind::kind, quint8(flags), caption}
