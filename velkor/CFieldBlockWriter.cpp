/*
 * Serializes typed fields into a growing byte array. Each add call writes the id and kind tag
 * through begin, then the value, all through a MyDataStream over a QBuffer in append mode. The
 * field count is written only when body() is called, in front of the accumulated fields. writeTo
 * puts the byte length before that, so a writer can still add fields after a body was taken. A
 * table nests the writeTo output of each row.
 */
#include "CFieldBlockWriter.h"

#include "MyDataStream.h"

#include <QBuffer>
#include <QDate>
#include <QString>

namespace {
// Appends to a byte array through a stream of the return file's format.
template <typename F>
void appendTo(QByteArray& bytes, F&& write)
{
    // Append mode makes each call add after the existing bytes instead of overwriting from the
    // start.
    QBuffer buf(&bytes);
    buf.open(QIODevice::Append);
    MyDataStream out(&buf, MyDataStream::Storing);
    write(out);
}
} // namespace

void CFieldBlockWriter::begin(int id, Kind kind)
{
    // One count per header, so the count matches the number of fields parse will loop over.
    ++m_count;
    appendTo(m_fields, [&](MyDataStream& out) { out << qint32(id) << quint8(kind); });
}

void CFieldBlockWriter::addAmount(int id, double value)
{
    begin(id, KindAmount);
    appendTo(m_fields, [&](MyDataStream& out) { out << value; });
}

void CFieldBlockWriter::addInt(int id, qint32 value)
{
    begin(id, KindInt);
    appendTo(m_fields, [&](MyDataStream& out) { out << value; });
}

void CFieldBlockWriter::addText(int id, const QString& value)
{
    addUtf8(id, value.toUtf8());
}

void CFieldBlockWriter::addUtf8(int id, const QByteArray& bytes)
{
    begin(id, KindText);
    appendTo(m_fields, [&](MyDataStream& out) {
        // A byte count, not a character count: "é" counts as 2.
        out << qint32(bytes.size());
        out.Write(bytes.constData(), bytes.size());
    });
}

void CFieldBlockWriter::addDate(int id, const QDate& value)
{
    begin(id, KindDate);
    appendTo(m_fields, [&](MyDataStream& out) { out << qint64(value.toJulianDay()); });
}

void CFieldBlockWriter::addFlag(int id, bool value)
{
    begin(id, KindFlag);
    appendTo(m_fields, [&](MyDataStream& out) { out << quint8(value ? 1 : 0); });
}

void CFieldBlockWriter::addTable(int id, const QList<CFieldBlockWriter>& rows)
{
    begin(id, KindTable);
    appendTo(m_fields, [&](MyDataStream& out) {
        out << qint32(rows.size());
        for (const CFieldBlockWriter& row : rows)
            row.writeTo(out);
    });
}

QByteArray CFieldBlockWriter::body() const
{
    QByteArray bytes;
    appendTo(bytes, [&](MyDataStream& out) { out << qint32(m_count); });
    // Count first, then the fields, in the order parse reads them.
    return bytes + m_fields;
}

void CFieldBlockWriter::writeTo(MyDataStream& out) const
{
    const QByteArray b = body();
    out << qint32(b.size());
    out.Write(b.constData(), b.size());
}
