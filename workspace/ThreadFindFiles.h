#pragma once

#include <QStringList>

#include "MyWorkerThread.h"

// Walks folders for files with the given suffixes, off the GUI thread. Each
// hit and each status text travel to the GUI thread as signal arguments;
// the end is QThread::finished.
class ThreadFindFiles : public MyWorkerThread
{
    Q_OBJECT
public:
    explicit ThreadFindFiles(QObject* parent);
    ~ThreadFindFiles() override;

    // Copies the folders to walk (in order) and the suffixes to match; before start().
    void setLists(const QStringList& folders, const QStringList& suffixes);

signals:
    // A file whose suffix is one of the suffixes.
    void fileFound(const QString& path);
    // What the search is doing; sent just before progressChanged(seconds).
    void statusChanged(const QString& text);

protected:
    void run() override;

private:
    QStringList m_folders;
    QStringList m_suffixes;
};
