#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Isolates a test from the user's folders while it lives: a temporary HOME
// (and XDG folders below it) and QStandardPaths' test mode. Restores the
// previous environment when destroyed.
class TempHome
{
public:
    TempHome();
    ~TempHome();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // A path below the temporary home.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QList<QPair<QByteArray, QByteArray>> m_saved;
    QList<QByteArray> m_unset;
};
