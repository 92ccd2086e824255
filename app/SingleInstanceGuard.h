#pragma once

#include <QSharedMemory>
#include <QString>

class QObject;

// Tells whether another copy of the program is running. A small
// shared-memory segment keyed by the application name holds the process id of
// the copy that holds it; a segment whose holder is gone (a copy that was
// killed or crashed) counts as free and is taken over.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString& name, QObject* parent = nullptr);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when another living process holds the segment.
    bool isAnotherRunning();
    // True when this process now holds the segment; false when another copy
    // holds it or the segment could not be made.
    bool tryToRun();
    // Detaches from the segment.
    void release();

    const QString& segmentKey() const { return key; }

private:
    qint64 readHolder();
    void writeHolder();

    QString name;
    QString key;
    QSharedMemory sharedMemory;
};
