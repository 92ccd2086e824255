#pragma once

#include <QDataStream>

class QIODevice;

// The return file's stream: a QDataStream fixed to Qt 5.15, big-endian, with
// doubles at double precision, that knows whether it is storing or loading.
//
// Readers never trust a length or count taken from the stream: before
// allocating or skipping, they check it against bytesLeft() (see canRead()).
class MyDataStream : public QDataStream
{
public:
    enum Mode { Loading, Storing };

    // The device must already be open in the matching mode.
    MyDataStream(QIODevice* device, Mode mode);

    bool IsStoring() const { return m_mode == Storing; }
    bool IsLoading() const { return m_mode == Loading; }

    // Reads up to len bytes; returns the number read (-1 on error). A short
    // read marks the stream as ReadPastEnd.
    int Read(char* data, int len);
    // Writes len bytes; returns the number written (-1 on error).
    int Write(const char* data, int len);

    // Bytes between the device's position and its end; for a sequential
    // device, the bytes available now.
    qint64 bytesLeft() const;
    // True when n (>= 0) bytes can still be read. A negative n is never
    // readable. When false, the stream is marked ReadCorruptData.
    bool canRead(qint64 n);

    // The stream has met damaged data or its end (status not Ok).
    bool failed() const { return status() != QDataStream::Ok; }
    void markCorrupt() { setStatus(QDataStream::ReadCorruptData); }

private:
    Mode m_mode;
};
