/*
 * Runs the search on the worker thread. Each folder is walked in order with its subfolders,
 * without following symbolic links. Every file whose suffix matches one of the suffixes is emitted
 * as fileFound. Cancellation is checked before each file. Status and elapsed whole seconds go out
 * at each folder's start, then whenever more than 4999 ms have passed since the last report.
 */
#include "ThreadFindFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

ThreadFindFiles::ThreadFindFiles(QObject* parent) : MyWorkerThread(parent) {}

ThreadFindFiles::~ThreadFindFiles() = default;

void ThreadFindFiles::setLists(const QStringList& folders, const QStringList& suffixes)
{
    m_folders = folders;
    m_suffixes = suffixes;
}

void ThreadFindFiles::run()
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    qint64 lastReport = start;
    int seconds = 0;
    const QString heading = QStringLiteral("search ") + m_suffixes.join(QLatin1Char(',')) + QStringLiteral(" from ")
                            + m_folders.join(QLatin1Char(','));
    for (const QString& folder : m_folders) {
        emit statusChanged(heading);
        emit progressChanged(seconds);
        QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        for (;;) {
            if (isCancelled())
                return;
            if (!it.hasNext())
                break;
            const QString path = it.next();
            if (checkStrInStrList(QFileInfo(path).suffix(), m_suffixes, false))
                emit fileFound(path);
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (now - lastReport > 4999) {
                seconds = int((now - start) / 1000);
                lastReport = now;
                emit statusChanged(QStringLiteral("looking ") + path);
                emit progressChanged(seconds);
            }
        }
    }
}
