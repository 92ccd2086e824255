/*
 * Parses blocks written by CFieldBlockWriter into a list of fields and answers typed lookups by
 * id. readFrom takes the length-prefixed body off the stream, and parse decodes the count and then
 * each field's id, kind tag and value. A table field keeps its rows as raw nested bodies, which
 * row() parses on demand into another reader. Each getter returns its default when the id is
 * absent or was stored under a different kind.
 */
#include "CFieldBlockReader.h"

#include "AmountLimits.h"
#include "CFieldBlockWriter.h"
#include "MyDataStream.h"

#include <QBuffer>

namespace {
// Reads a 32-bit length and that many bytes, after checking them against the
// bytes left.
bool readSized(MyDataStream& in, QByteArray& out)
{
    qint32 n = -1;
    in >> n;
    if (in.failed() || !in.canRead(n))
        return false;
    out.resize(n);
    // A short read fails as well.
    return in.Read(out.data(), n) == n;
}
} // namespace

bool CFieldBlockReader::readFrom(MyDataStream& in)
{
    QByteArray body;
    // A bad length and a bad body both mark the stream as damaged.
    if (!readSized(in, body) || !parse(body)) {
        in.markCorrupt();
        return false;
    }
    return true;
}

bool CFieldBlockReader::parse(const QByteArray& body)
{
    m_fields.clear();
    // QBuffer needs a non-const byte array, so the body is copied.
    QByteArray copy(body);
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream in(&buf, MyDataStream::Loading);
    qint32 count = -1;
    in >> count;
    // The smallest field is 6 bytes (id, tag, one-byte flag).
    if (in.failed() || count < 0 || qint64(count) * 6 > in.bytesLeft())
        return false;
    // count is already bounded by the bytes left, so a 60-byte body lets at most 10 fields be
    // reserved.
    m_fields.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        Field f;
        qint32 id = 0;
        in >> id >> f.kind;
        f.id = id;
        switch (f.kind) {
        case CFieldBlockWriter::KindAmount:
            in >> f.amount;
            // An amount that AmountLimits does not accept rejects the whole block.
            if (!AmountLimits::IsStorable(f.amount))
                return false;
            break;
        case CFieldBlockWriter::KindInt: {
            qint32 v = 0;
            in >> v;
            f.number = v;
            break;
        }
        case CFieldBlockWriter::KindText:
            // The text length is checked the same way as the outer block's length.
            if (!readSized(in, f.bytes))
                return false;
            break;
        case CFieldBlockWriter::KindDate:
            in >> f.number;
            break;
        case CFieldBlockWriter::KindFlag: {
            quint8 v = 0;
            in >> v;
            f.number = v;
            break;
        }
        case CFieldBlockWriter::KindTable: {
            qint32 rows = -1;
            in >> rows;
            // Each row takes at least its length and its field count.
            if (in.failed() || rows < 0 || qint64(rows) * 8 > in.bytesLeft())
                return false;
            for (qint32 r = 0; r < rows; ++r) {
                QByteArray rowBody;
                if (!readSized(in, rowBody))
                    return false;
                // Rows are stored unparsed, so damage inside a row shows only when row() is
                // called.
                f.rows.append(rowBody);
            }
            break;
        }
        default:
            return false; // a kind whose size is unknown cannot be stepped over
        }
        // One check after each field catches a short read of any fixed-size value.
        if (in.failed())
            return false;
        m_fields.append(f);
    }
    return true;
}

const CFieldBlockReader::Field* CFieldBlockReader::find(int id) const
{
    // Searching from the end means that, for a duplicated id, the field written last is returned.
    for (int i = m_fields.size() - 1; i >= 0; --i)
        if (m_fields[i].id == id)
            return &m_fields[i];
    return nullptr;
}

double CFieldBlockReader::amount(int id, double def) const
{
    const Field* f = find(id);
    // On a kind mismatch def is returned; an id written by addInt and read through amount gives
    // def, not the integer.
    return f && f->kind == CFieldBlockWriter::KindAmount ? f->amount : def;
}

qint32 CFieldBlockReader::intValue(int id, qint32 def) const
{
    const Field* f = find(id);
    return f && f->kind == CFieldBlockWriter::KindInt ? qint32(f->number) : def;
}

QByteArray CFieldBlockReader::utf8(int id) const
{
    const Field* f = find(id);
    return f && f->kind == CFieldBlockWriter::KindText ? f->bytes : QByteArray();
}

QString CFieldBlockReader::text(int id) const
{
    return QString::fromUtf8(utf8(id));
}

QDate CFieldBlockReader::date(int id) const
{
    const Field* f = find(id);
    return f && f->kind == CFieldBlockWriter::KindDate ? QDate::fromJulianDay(f->number) : QDate();
}

bool CFieldBlockReader::flag(int id, bool def) const
{
    const Field* f = find(id);
    return f && f->kind == CFieldBlockWriter::KindFlag ? f->number != 0 : def;
}

int CFieldBlockReader::rowCount(int id) const
{
    const Field* f = find(id);
    // Missing and empty tables both give 0.
    return f && f->kind == CFieldBlockWriter::KindTable ? f->rows.size() : 0;
}

bool CFieldBlockReader::row(int id, int i, CFieldBlockReader& out) const
{
    const Field* f = find(id);
    if (!f || f->kind != CFieldBlockWriter::KindTable || i < 0 || i >= f->rows.size())
        return false;
    // parse clears out first; on false, out may keep the rows read before the damage.
    return out.parse(f->rows.at(i));
}
