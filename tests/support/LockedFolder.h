#pragma once

#include <QString>

// Makes a folder refuse new files while it lives, also for root (the
// immutable attribute where the file system has it, else owner read and
// list only); the folder is writable again when it is destroyed.
class LockedFolder
{
public:
    explicit LockedFolder(const QString& path);
    ~LockedFolder();

    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

private:
    QString m_path;
    bool m_chattr = false;
};
