#pragma once

#include <QMutex>
#include <QStringList>
#include <QThread>

// Base of the program's worker threads: a QThread with a mutex and a cancel
// flag. The subclass's run() reads the flag under the mutex (isCancelled())
// and reports progress through progressChanged; QThread's finished() tells
// the end.
class MyWorkerThread : public QThread
{
    Q_OBJECT
public:
    explicit MyWorkerThread(QObject* parent = nullptr);
    ~MyWorkerThread() override;

    // Asks the run to stop; sets the flag under the mutex.
    void cancel();
    bool isCancelled() const;

    // True when text is one of the list's entries (caseSensitive false
    // ignores letter case).
    static bool checkStrInStrList(const QString& text, const QStringList& list, bool caseSensitive);

signals:
    void progressChanged(int percent);

protected:
    mutable QMutex m_mutex;
    bool m_cancel = false;
};
