#pragma once

#include <QByteArray>
#include <QList>

class MyDataStream;
class QDate;
class QString;

// Builds a self-describing block of the return file: a byte length, a field
// count, then per field its id, a one-byte kind tag and the value. Rows of a
// table are nested blocks. CFieldBlockReader reads it back.
//
// Kind tags: 1 amount (double), 2 int (32-bit), 3 text (32-bit byte length,
// UTF-8 bytes), 4 date (64-bit Julian day), 5 flag (one byte), 6 table
// (32-bit row count, then each row as a block).
class CFieldBlockWriter
{
public:
    enum Kind : quint8 { KindAmount = 1, KindInt = 2, KindText = 3, KindDate = 4, KindFlag = 5, KindTable = 6 };

    void addAmount(int id, double value);
    void addInt(int id, qint32 value);
    void addText(int id, const QString& value);
    // UTF-8 bytes written as a text field.
    void addUtf8(int id, const QByteArray& bytes);
    void addDate(int id, const QDate& value);
    void addFlag(int id, bool value);
    void addTable(int id, const QList<CFieldBlockWriter>& rows);

    int fieldCount() const { return m_count; }
    // The field count and the fields, without the leading length.
    QByteArray body() const;
    // Writes the byte length and the body.
    void writeTo(MyDataStream& out) const;

private:
    void begin(int id, Kind kind);

    QByteArray m_fields;
    int m_count = 0;
};
