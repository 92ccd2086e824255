#pragma once

#include <QSharedMemory>
#include <QString>

class QObject;

// Tells whether another copy of the program is running. The existence of a
// small shared-memory segment keyed by the application name marks a running
// copy; its content is never read or written.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString& name, QObject* parent = nullptr);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when some process holds the segment.
    bool isAnotherRunning();
    // True when this process now holds the segment; false when another copy
    // holds it or the segment could not be made.
    bool tryToRun();
    // Detaches from the segment.
    void release();

    const QString& segmentKey() const { return key; }

private:
    QString name;
    QString key;
    QSharedMemory sharedMemory;
};
