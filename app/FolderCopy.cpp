/*
 * Copies a folder tree with Qt file calls. copyDirRecursively checks that the source exists and
 * refuses a target that resolves to the source or to a folder inside it. It clears an existing
 * target when allowed, then copyTree creates each sub-folder depth first and copies its files.
 * Paths are compared after resolving symbolic links.
 */
#include "FolderCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace {
// The path with every existing leading part resolved through symbolic links,
// so that a target reached through a link is still seen inside its source.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int cut = existing.lastIndexOf(QLatin1Char('/'));
        // For "/nope/x", the part "/x" is cut off, then "/nope" gives a cut of 0: no part exists,
        // so the plain absolute path is compared.
        if (cut <= 0)
            return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        rest.prepend(existing.mid(cut));
        existing.truncate(cut);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

bool isSameOrInside(const QString& inner, const QString& outer)
{
    if (inner == outer)
        return true;
    // The added slash stops a sibling with a longer name from matching: "/a/bc" is not inside
    // "/a/b".
    const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.startsWith(prefix);
}

void copyTree(const QDir& from, const QString& target)
{
    QDir().mkpath(target);
    const QDir to(target);
    const auto dirs = from.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& sub : dirs)
        copyTree(QDir(from.filePath(sub)), to.filePath(sub));
    const auto files = from.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& file : files)
        QFile::copy(from.filePath(file), to.filePath(file));
}
} // namespace

bool copyDirRecursively(const QString& source, const QString& target, bool overwrite)
{
    const QDir from(source);
    if (!from.exists())
        return false;
    if (isSameOrInside(resolvedPath(target), resolvedPath(source)))
        return false;
    QDir to(target);
    if (to.exists()) {
        if (!overwrite)
            return false;
        to.removeRecursively();
    }
    copyTree(from, target);
    // Refreshing drops the state cached before the copy, so exists() reports the folder as it is
    // now.
    to.refresh();
    return to.exists();
}
