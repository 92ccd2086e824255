/*
 * Implements the worker base's mutex-guarded cancel flag and a list lookup helper.
 */
#include "MyWorkerThread.h"

MyWorkerThread::MyWorkerThread(QObject* parent) : QThread(parent) {}

MyWorkerThread::~MyWorkerThread()
{
    // Cancelling and then waiting makes destruction of a running worker block until its run()
    // returns.
    cancel();
    wait();
}

void MyWorkerThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_cancel = true;
}

bool MyWorkerThread::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancel;
}

bool MyWorkerThread::checkStrInStrList(const QString& text, const QStringList& list, bool caseSensitive)
{
    return list.contains(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
