/*
 * Tries chattr +i and, when that command fails, falls back to owner read and list permissions; the
 * destructor undoes chattr only if it worked, then always restores owner read, write and list.
 */
#include "LockedFolder.h"

#include <QFile>
#include <QProcess>

LockedFolder::LockedFolder(const QString& path) : m_path(path)
{
    m_chattr = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    if (!m_chattr)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

LockedFolder::~LockedFolder()
{
    if (m_chattr)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
