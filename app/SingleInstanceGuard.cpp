#include "SingleInstanceGuard.h"

#include <QByteArray>

namespace {
// The key is the name's UTF-8 bytes followed by "_qlor", read back as text up
// to the first zero byte.
QString makeKey(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    bytes.append("_qlor");
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

constexpr int kSegmentSize = 8;
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& name, QObject* parent)
    : name(name), key(makeKey(name)), sharedMemory(key, parent)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::isAnotherRunning()
{
    if (sharedMemory.isAttached())
        return false;
    if (!sharedMemory.attach(QSharedMemory::ReadOnly))
        return false;
    sharedMemory.detach();
    return true;
}

bool SingleInstanceGuard::tryToRun()
{
    if (isAnotherRunning())
        return false;
    if (sharedMemory.isAttached())
        return true;
    return sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite);
}

void SingleInstanceGuard::release()
{
    if (sharedMemory.isAttached())
        sharedMemory.detach();
}
