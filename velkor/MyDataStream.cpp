/*
 * Sets the stream format once in the constructor and adds raw byte reads and writes, plus bounds
 * checks that let a reader test a stored length against what the device still holds.
 */
#include "MyDataStream.h"

#include <QIODevice>

MyDataStream::MyDataStream(QIODevice* device, Mode mode) : QDataStream(device), m_mode(mode)
{
    setVersion(QDataStream::Qt_5_15);
    setByteOrder(QDataStream::BigEndian);
    setFloatingPointPrecision(QDataStream::DoublePrecision);
}

int MyDataStream::Read(char* data, int len)
{
    if (len <= 0)
        return 0;
    const int n = readRawData(data, len);
    // readRawData alone does not flag a short read: a request for 10 bytes that yields 4 now fails
    // the stream.
    if (n >= 0 && n < len)
        setStatus(QDataStream::ReadPastEnd);
    return n;
}

int MyDataStream::Write(const char* data, int len)
{
    if (len <= 0)
        return 0;
    return writeRawData(data, len);
}

qint64 MyDataStream::bytesLeft() const
{
    QIODevice* dev = device();
    if (!dev)
        return 0;
    if (dev->isSequential())
        return dev->bytesAvailable();
    const qint64 left = dev->size() - dev->pos();
    return left < 0 ? 0 : left;
}

bool MyDataStream::canRead(qint64 n)
{
    if (n < 0 || n > bytesLeft()) {
        // Only an Ok status is overwritten, so an earlier ReadPastEnd stays the reported cause.
        if (status() == QDataStream::Ok)
            setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return status() == QDataStream::Ok;
}
