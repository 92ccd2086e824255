/*
 * Keeps one running copy per key through an 8-byte shared-memory segment that holds the holder's
 * process id. isAnotherRunning attaches read-only, reads the id, detaches and asks whether that
 * process lives. tryToRun either takes over an existing segment whose holder is gone or creates a
 * new one, then writes its own id. readHolder and writeHolder hold the segment's lock around each
 * copy, and release detaches.
 */
#include "SingleInstanceGuard.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <signal.h>
#endif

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

// Room for one qint64 process id.
constexpr int kSegmentSize = 8;

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    CloseHandle(h);
    return running;
#else
    // Signal 0 only checks that the process exists; EPERM means it exists but cannot be signalled,
    // so it counts as alive.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& name, QObject* parent)
    : name(name), key(makeKey(name)), sharedMemory(key, parent)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

qint64 SingleInstanceGuard::readHolder()
{
    qint64 pid = 0;
    sharedMemory.lock();
    std::memcpy(&pid, sharedMemory.constData(), sizeof pid);
    sharedMemory.unlock();
    return pid;
}

void SingleInstanceGuard::writeHolder()
{
    const qint64 pid = QCoreApplication::applicationPid();
    sharedMemory.lock();
    std::memcpy(sharedMemory.data(), &pid, sizeof pid);
    sharedMemory.unlock();
}

bool SingleInstanceGuard::isAnotherRunning()
{
    if (sharedMemory.isAttached())
        return false;
    if (!sharedMemory.attach(QSharedMemory::ReadOnly))
        return false;
    // A segment smaller than 8 bytes gives holder 0, which processAlive reports as not alive.
    const qint64 holder = sharedMemory.size() >= kSegmentSize ? readHolder() : 0;
    sharedMemory.detach();
    return processAlive(holder);
}

bool SingleInstanceGuard::tryToRun()
{
    if (sharedMemory.isAttached())
        return true;
    // A segment left by a copy that is gone (killed, crashed) is taken over.
    if (sharedMemory.attach(QSharedMemory::ReadWrite)) {
        // A segment too small to hold an id is not taken over, and the call reports failure.
        if (sharedMemory.size() < kSegmentSize) {
            sharedMemory.detach();
            return false;
        }
        const qint64 holder = readHolder();
        if (processAlive(holder)) {
            sharedMemory.detach();
            return false;
        }
        writeHolder();
        return true;
    }
    if (!sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite))
        return false;
    writeHolder();
    return true;
}

void SingleInstanceGuard::release()
{
    if (sharedMemory.isAttached())
        sharedMemory.detach();
}
