#pragma once

#include <QByteArray>

class MyDataStream;

// A growable byte buffer (barcode pages are built in one).
class CMemoryBlock
{
public:
    // Empties the block for reuse.
    void Init() { m_bytes.clear(); }
    // Appends a zero-terminated text (nothing for null).
    void Append(const char* text);
    // Appends len bytes.
    void Append(const char* data, int len);
    void Append(const QByteArray& bytes) { m_bytes.append(bytes); }

    const char* GetData() const { return m_bytes.constData(); }
    int GetSize() const { return m_bytes.size(); }
    const QByteArray& bytes() const { return m_bytes; }

    // Writes the block as one chunk of the barcode archive: a 32-bit byte
    // count, then exactly that many bytes.
    void WriteToT1BarcodeArchive(MyDataStream& ar) const;

private:
    QByteArray m_bytes;
};
