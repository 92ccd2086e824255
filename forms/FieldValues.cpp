/*
 * Holds one object's field values in one vector per kind. The field table maps each id to its
 * index and to a slot inside that kind's vector, and every accessor goes through slotOf, which
 * returns -1 for unknown ids and for kind mismatches. A table field holds a vector of nested
 * FieldValues built over the column table, so comparing, copying, writing and reading all recurse
 * into the rows. write emits a length-prefixed block. read copies the whole block into a buffer
 * and parses it with readBody, readValue and skipValue, so parsing can never run into the bytes
 * that follow the block.
 */
#include "FieldValues.h"

#include "AmountLimits.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QtDebug>

#include <atomic>
#include <cmath>

namespace {

// Smallest encoded field: int32 id, uint8 tag, one-byte flag value.
constexpr quint32 kMinFieldBytes = 4 + 1 + 1;
// Smallest encoded row block: uint32 length, uint32 count.
constexpr quint32 kMinRowBytes = 8;
// Field id of the object's flags word in an object block.
constexpr qint32 kObjectFlagsId = 0;
// A table nests its rows; deeper nesting than this is treated as damage.
constexpr int kMaxDepth = 8;
// Counts the readBody calls open on this thread; thread_local keeps reads running on different
// threads from adding to each other's depth.
thread_local int t_depth = 0;
// Atomic, so wrong-kind accesses counted on different threads add up correctly.
std::atomic<int> g_wrongKind{0};

bool sameAmount(double a, double b)
{
    // The exact comparison comes first because two equal infinities subtract to NaN, which would
    // fail the tolerance test.
    return a == b || std::fabs(a - b) < 1e-9;
}

} // namespace

FieldValues::FieldValues(const FieldTable* table) : m_table(table)
{
    if (!table)
        return;
    // Every slot starts at zero, an empty text, a null date or no rows, and only fields with a
    // non-zero initial value are reset to it below. A null table leaves all storage empty, so
    // every access misses.
    m_amounts.assign(size_t(table->slotCount(FieldKind::Amount)), 0.0);
    m_ints.assign(size_t(table->slotCount(FieldKind::Int)), 0);
    m_flags.assign(size_t(table->slotCount(FieldKind::Flag)), 0);
    m_texts.resize(size_t(table->slotCount(FieldKind::Text)));
    m_dates.resize(size_t(table->slotCount(FieldKind::Date)));
    m_tables.resize(size_t(table->slotCount(FieldKind::Table)));
    for (int i = 0; i < table->count(); ++i)
        if (table->at(i).initial != 0.0)
            resetAt(i);
}

int FieldValues::slotOf(int id, FieldKind kind) const
{
    if (!m_table)
        return -1;
    const int i = m_table->indexOf(id);
    if (i < 0)
        return -1;
    const FieldKind actual = m_table->at(i).kind;
    // Any kind mismatch returns -1. An integer and flag mix-up returns it without a warning, so
    // intValue and setInt can retry under the field's actual kind.
    if (actual != kind) {
        // Integers and flags are both read and written as integers.
        const bool integral = (kind == FieldKind::Int || kind == FieldKind::Flag)
            && (actual == FieldKind::Int || actual == FieldKind::Flag);
        if (!integral)
            wrongKind(id, kind, actual);
        return -1;
    }
    return m_table->slotAt(i);
}

void FieldValues::wrongKind(int id, FieldKind used, FieldKind actual)
{
    ++g_wrongKind;
    qWarning("Field %d is a field of kind %s, accessed as %s", id, FieldKindName(actual), FieldKindName(used));
}

int FieldValues::wrongKindAccesses() { return g_wrongKind.load(); }

FieldKind FieldValues::kindOf(int id) const
{
    const FieldDef* f = m_table ? m_table->find(id) : nullptr;
    // Ids the table does not know yield FieldKind(0).
    return f ? f->kind : FieldKind(0);
}

double FieldValues::amount(int id) const
{
    const int s = slotOf(id, FieldKind::Amount);
    return s < 0 ? 0.0 : m_amounts[size_t(s)];
}

bool FieldValues::setAmount(int id, double value)
{
    const int s = slotOf(id, FieldKind::Amount);
    if (s < 0)
        return false;
    m_amounts[size_t(s)] = value;
    return true;
}

int FieldValues::intValue(int id) const
{
    const int s = slotOf(id, FieldKind::Int);
    if (s >= 0)
        return m_ints[size_t(s)];
    // An Int lookup on a Flag field fails without a warning, so the retry goes to the flag slot.
    // Any other kind makes the first slotOf call warn and the value read as 0.
    const int f = kindOf(id) == FieldKind::Flag ? slotOf(id, FieldKind::Flag) : -1;
    return f < 0 ? 0 : m_flags[size_t(f)];
}

bool FieldValues::setInt(int id, int value)
{
    const int s = slotOf(id, FieldKind::Int);
    if (s >= 0) {
        m_ints[size_t(s)] = value;
        return true;
    }
    const int f = kindOf(id) == FieldKind::Flag ? slotOf(id, FieldKind::Flag) : -1;
    if (f < 0)
        return false;
    // Flags hold only 0 or 1: setInt(id, 5) on a flag field stores 1.
    m_flags[size_t(f)] = value ? 1 : 0;
    return true;
}

QString FieldValues::text(int id) const
{
    const int s = slotOf(id, FieldKind::Text);
    return s < 0 ? QString() : m_texts[size_t(s)];
}

bool FieldValues::setText(int id, const QString& value)
{
    const int s = slotOf(id, FieldKind::Text);
    if (s < 0)
        return false;
    m_texts[size_t(s)] = value;
    return true;
}

QDate FieldValues::date(int id) const
{
    const int s = slotOf(id, FieldKind::Date);
    return s < 0 ? QDate() : m_dates[size_t(s)];
}

bool FieldValues::setDate(int id, const QDate& value)
{
    const int s = slotOf(id, FieldKind::Date);
    if (s < 0)
        return false;
    m_dates[size_t(s)] = value;
    return true;
}

int FieldValues::rowCount(int id) const
{
    const int s = slotOf(id, FieldKind::Table);
    return s < 0 ? 0 : int(m_tables[size_t(s)].size());
}

FieldValues* FieldValues::row(int id, int index)
{
    const int s = slotOf(id, FieldKind::Table);
    // The returned pointer points into the row vector, so a later addRow (which may reallocate) or
    // removeRow can leave it dangling.
    if (s < 0 || index < 0 || index >= int(m_tables[size_t(s)].size()))
        return nullptr;
    return &m_tables[size_t(s)][size_t(index)];
}

const FieldValues* FieldValues::row(int id, int index) const
{
    // The const overload borrows the non-const lookup, which changes nothing.
    return const_cast<FieldValues*>(this)->row(id, index);
}

int FieldValues::addRow(int id)
{
    const int s = slotOf(id, FieldKind::Table);
    if (s < 0)
        return -1;
    auto& rows = m_tables[size_t(s)];
    // The new row is built over the column table, so its constructor gives its fields their
    // initial values.
    rows.emplace_back(m_table->find(id)->columns);
    return int(rows.size()) - 1;
}

bool FieldValues::removeRow(int id, int index)
{
    const int s = slotOf(id, FieldKind::Table);
    if (s < 0 || index < 0 || index >= int(m_tables[size_t(s)].size()))
        return false;
    auto& rows = m_tables[size_t(s)];
    rows.erase(rows.begin() + index);
    return true;
}

bool FieldValues::clearRows(int id)
{
    const int s = slotOf(id, FieldKind::Table);
    if (s < 0)
        return false;
    m_tables[size_t(s)].clear();
    return true;
}

void FieldValues::resetAt(int index)
{
    // The caller must give a valid index into a non-null table. An initial value is used only by
    // numbers and flags; texts, dates and tables are always emptied.
    const size_t s = size_t(m_table->slotAt(index));
    const FieldDef& f = m_table->at(index);
    switch (f.kind) {
    case FieldKind::Amount: m_amounts[s] = f.initial; break;
    case FieldKind::Int: m_ints[s] = int(f.initial); break;
    case FieldKind::Flag: m_flags[s] = f.initial != 0.0 ? 1 : 0; break;
    case FieldKind::Text: m_texts[s].clear(); break;
    case FieldKind::Date: m_dates[s] = QDate(); break;
    case FieldKind::Table: m_tables[s].clear(); break;
    }
}

void FieldValues::reset(bool onlyNotCarried)
{
    if (!m_table)
        return;
    for (int i = 0; i < m_table->count(); ++i)
        if (!onlyNotCarried || !m_table->at(i).isCarried())
            resetAt(i);
}

bool FieldValues::differs(const FieldValues& other) const
{
    // An object without a table differs only from one whose table has fields.
    if (!m_table)
        return other.m_table && other.m_table->count() > 0;
    for (int i = 0; i < m_table->count(); ++i) {
        const FieldDef& f = m_table->at(i);
        if (!f.isSaved())
            continue;
        const size_t s = size_t(m_table->slotAt(i));
        bool same = true;
        switch (f.kind) {
        // The other side is read by id through its accessors, so an object over a different table
        // can be compared; ids it lacks read as zero or empty.
        case FieldKind::Amount: same = sameAmount(m_amounts[s], other.amount(f.id)); break;
        case FieldKind::Int:
        case FieldKind::Flag: same = intValue(f.id) == other.intValue(f.id); break;
        case FieldKind::Text: same = m_texts[s] == other.text(f.id); break;
        case FieldKind::Date: same = m_dates[s] == other.date(f.id); break;
        case FieldKind::Table: {
            const auto& rows = m_tables[s];
            // Rows are compared by count first, then pairwise and recursively; because the counts
            // match, other.row() is in range for every r.
            same = int(rows.size()) == other.rowCount(f.id);
            for (size_t r = 0; same && r < rows.size(); ++r)
                same = !rows[r].differs(*other.row(f.id, int(r)));
            break;
        }
        }
        // A kind in other that differs from this field's kind counts as a difference even when the
        // values read alike.
        if (!same || other.kindOf(f.id) != f.kind)
            return true;
    }
    return false;
}

void FieldValues::copyFrom(const FieldValues& other, bool counterpart)
{
    // Besides saving work, this guard matters for tables: clearing rows here would leave nothing
    // to copy from.
    if (&other == this)
        return;
    if (!counterpart && other.m_table == m_table) {
        *this = other;
        return;
    }
    if (!m_table)
        return;
    for (int i = 0; i < m_table->count(); ++i) {
        const FieldDef& f = m_table->at(i);
        // Fields that other lacks or holds under another kind are left as they are.
        if ((counterpart && (f.isOwn() || f.isComputed())) || other.kindOf(f.id) != f.kind)
            continue;
        const size_t s = size_t(m_table->slotAt(i));
        switch (f.kind) {
        case FieldKind::Amount: m_amounts[s] = other.amount(f.id); break;
        case FieldKind::Int:
        case FieldKind::Flag: setInt(f.id, other.intValue(f.id)); break;
        case FieldKind::Text: m_texts[s] = other.text(f.id); break;
        case FieldKind::Date: m_dates[s] = other.date(f.id); break;
        case FieldKind::Table: {
            auto& rows = m_tables[s];
            rows.clear();
            for (int r = 0; r < other.rowCount(f.id); ++r) {
                // Each row is rebuilt over the column table and copied in full, without
                // counterpart rules.
                rows.emplace_back(f.columns);
                rows.back().copyFrom(*other.row(f.id, r));
            }
            break;
        }
        }
    }
}

// ---- writing ----

void FieldValues::write(QDataStream& out, const qint32* objectFlags) const
{
    // The body is assembled in memory first so that its byte length can be written in front of it.
    QByteArray body;
    {
        QBuffer buf(&body);
        buf.open(QIODevice::WriteOnly);
        MyDataStream s(&buf, MyDataStream::Storing);
        // The count includes the optional flags word and must match the number of fields written
        // below, or readBody rejects the block.
        quint32 count = objectFlags ? 1 : 0;
        if (m_table)
            for (const FieldDef& f : *m_table)
                count += f.isSaved() ? 1 : 0;
        s << count;
        if (objectFlags)
            s << kObjectFlagsId << quint8(FieldKind::Int) << *objectFlags;
        for (int i = 0; m_table && i < m_table->count(); ++i) {
            const FieldDef& f = m_table->at(i);
            if (!f.isSaved())
                continue;
            const size_t slot = size_t(m_table->slotAt(i));
            s << qint32(f.id) << quint8(f.kind);
            switch (f.kind) {
            case FieldKind::Amount: s << m_amounts[slot]; break;
            case FieldKind::Int: s << qint32(m_ints[slot]); break;
            case FieldKind::Flag: s << quint8(m_flags[slot] ? 1 : 0); break;
            case FieldKind::Text: {
                const QByteArray utf8 = m_texts[slot].toUtf8();
                s << quint32(utf8.size());
                s.writeRawData(utf8.constData(), utf8.size());
                break;
            }
            // A date is stored as its Julian day, with 0 for a null date; readValue turns 0 back
            // into a null date.
            case FieldKind::Date: s << qint64(m_dates[slot].isValid() ? m_dates[slot].toJulianDay() : 0); break;
            case FieldKind::Table: {
                const auto& rows = m_tables[slot];
                s << quint32(rows.size());
                for (const FieldValues& r : rows)
                    r.write(s);
                break;
            }
            }
        }
    }
    out << quint32(body.size());
    out.writeRawData(body.constData(), body.size());
}

// ---- reading ----

bool FieldValues::skip(MyDataStream& in)
{
    quint32 length = 0;
    if (!in.canRead(4))
        return false;
    in >> length;
    if (!in.canRead(length))
        return false;
    // The length is checked against the bytes available before skipping, so a damaged length fails
    // instead of skipping short.
    return in.skipRawData(int(length)) == int(length);
}

bool FieldValues::read(MyDataStream& in, qint32* objectFlags)
{
    if (!in.canRead(4))
        return false;
    quint32 length = 0;
    in >> length;
    // The block must at least hold its 4-byte count and must fit an int, and the check runs before
    // the allocation below so a damaged length cannot request more memory than the stream holds.
    if (length < 4 || length > 0x7fffffffu || !in.canRead(qint64(length)))
        return false;
    QByteArray body(int(length), Qt::Uninitialized);
    if (in.readRawData(body.data(), int(length)) != int(length))
        return false;
    QBuffer buf(&body);
    buf.open(QIODevice::ReadOnly);
    MyDataStream s(&buf, MyDataStream::Loading);
    return readBody(s, length, objectFlags);
}

bool FieldValues::readBody(MyDataStream& s, quint32 length, qint32* objectFlags)
{
    // The Depth guard raises the counter on entry and lowers it on every return, so a failed read
    // deep inside rows still restores it.
    if (t_depth >= kMaxDepth)
        return false;
    struct Depth { Depth() { ++t_depth; } ~Depth() { --t_depth; } } depth;

    if (!s.canRead(4))
        return false;
    quint32 count = 0;
    s >> count;
    // Every field takes at least 6 bytes, so a 40-byte block, 36 bytes after the count, allows at
    // most 6 fields; a larger count is rejected before the loop.
    if (count > (length - 4) / kMinFieldBytes)
        return false;
    for (quint32 n = 0; n < count; ++n) {
        if (!s.canRead(5))
            return false;
        qint32 id = 0;
        quint8 tag = 0;
        s >> id >> tag;
        // The flags word is taken out only when the caller asks for it; otherwise id 0 goes
        // through the normal table lookup.
        if (objectFlags && id == kObjectFlagsId && tag == quint8(FieldKind::Int)) {
            if (!s.canRead(4))
                return false;
            s >> *objectFlags;
            continue;
        }
        const int index = m_table ? m_table->indexOf(id) : -1;
        const bool known = index >= 0 && quint8(m_table->at(index).kind) == tag
                           && m_table->at(index).isSaved();
        // A field counts as known only when the id, the tag and the saved mark all match. Others
        // are stepped over by their tag, so removed fields and changed kinds do not fail the read,
        // but an unknown tag does.
        if (!(known ? readValue(s, index, tag) : skipValue(s, tag)))
            return false;
    }
    // The count and the length must agree.
    return s.status() == QDataStream::Ok && s.atEnd();
}

bool FieldValues::skipValue(MyDataStream& s, quint8 tag)
{
    switch (FieldKind(tag)) {
    case FieldKind::Amount: return s.canRead(8) && s.skipRawData(8) == 8;
    case FieldKind::Int: return s.canRead(4) && s.skipRawData(4) == 4;
    case FieldKind::Flag: return s.canRead(1) && s.skipRawData(1) == 1;
    case FieldKind::Date: return s.canRead(8) && s.skipRawData(8) == 8;
    case FieldKind::Text: {
        quint32 n = 0;
        if (!s.canRead(4))
            return false;
        s >> n;
        return n <= 0x7fffffffu && s.canRead(qint64(n)) && s.skipRawData(int(n)) == int(n);
    }
    case FieldKind::Table: {
        quint32 rows = 0;
        if (!s.canRead(4))
            return false;
        s >> rows;
        // Each row block takes at least 8 bytes, so a row count that could not fit in the bytes
        // left is rejected before any skipping.
        if (qint64(rows) * kMinRowBytes > s.bytesLeft())
            return false;
        for (quint32 r = 0; r < rows; ++r)
            if (!skip(s))
                return false;
        return true;
    }
    }
    return false;
}

bool FieldValues::readValue(MyDataStream& s, int index, quint8 tag)
{
    const FieldDef& f = m_table->at(index);
    const size_t slot = size_t(m_table->slotAt(index));
    switch (FieldKind(tag)) {
    case FieldKind::Amount:
        if (!s.canRead(8))
            return false;
        // The value is stored even when it is rejected; the read then fails as a whole.
        s >> m_amounts[slot];
        // Not finite or beyond any amount the forms reach: damage.
        return AmountLimits::IsStorable(m_amounts[slot]);
    case FieldKind::Int: {
        if (!s.canRead(4))
            return false;
        qint32 v = 0;
        s >> v;
        m_ints[slot] = v;
        return true;
    }
    case FieldKind::Flag: {
        if (!s.canRead(1))
            return false;
        quint8 v = 0;
        s >> v;
        m_flags[slot] = v ? 1 : 0;
        return true;
    }
    case FieldKind::Date: {
        if (!s.canRead(8))
            return false;
        qint64 jd = 0;
        s >> jd;
        m_dates[slot] = jd == 0 ? QDate() : QDate::fromJulianDay(jd);
        return true;
    }
    case FieldKind::Text: {
        quint32 n = 0;
        if (!s.canRead(4))
            return false;
        s >> n;
        if (n > 0x7fffffffu || !s.canRead(qint64(n)))
            return false;
        QByteArray utf8(int(n), Qt::Uninitialized);
        if (s.readRawData(utf8.data(), int(n)) != int(n))
            return false;
        // Bytes that are not valid UTF-8 are replaced during conversion rather than failing the
        // read.
        m_texts[slot] = QString::fromUtf8(utf8);
        return true;
    }
    case FieldKind::Table: {
        quint32 rows = 0;
        if (!s.canRead(4))
            return false;
        s >> rows;
        if (qint64(rows) * kMinRowBytes > s.bytesLeft())
            return false;
        auto& list = m_tables[slot];
        list.clear();
        // The list is rebuilt from scratch; when a row fails, the rows read so far remain,
        // together with the failed one.
        list.reserve(rows);
        for (quint32 r = 0; r < rows; ++r) {
            list.emplace_back(f.columns);
            // Each row goes through read() again, so it is buffered on its own and its readBody
            // adds one to the nesting depth.
            if (!list.back().read(s))
                return false;
        }
        return true;
    }
    }
    return false;
}
