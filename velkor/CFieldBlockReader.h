#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

class MyDataStream;

// Reads a block written by CFieldBlockWriter. Nothing in the block is
// trusted: every length and count is checked against the bytes left, so a
// damaged or truncated block is reported and never read past. Fields whose id
// the caller does not ask for are simply skipped.
class CFieldBlockReader
{
public:
    // Reads the byte length and the block from the stream. On success the
    // stream sits just past the block. On failure the stream is marked as
    // damaged and false is returned.
    bool readFrom(MyDataStream& in);
    // Parses a block body (field count and fields, without the length).
    bool parse(const QByteArray& body);

    bool has(int id) const { return find(id) != nullptr; }
    double amount(int id, double def = 0.0) const;
    qint32 intValue(int id, qint32 def = 0) const;
    QString text(int id) const;
    QByteArray utf8(int id) const;
    QDate date(int id) const;
    bool flag(int id, bool def = false) const;
    int rowCount(int id) const;
    // Parses row i of table id into out; false when missing or damaged.
    bool row(int id, int i, CFieldBlockReader& out) const;

private:
    struct Field {
        int id = 0;
        quint8 kind = 0;
        double amount = 0.0;
        qint64 number = 0;
        QByteArray bytes;
        QList<QByteArray> rows;
    };
    const Field* find(int id) const;

    QVector<Field> m_fields;
};
