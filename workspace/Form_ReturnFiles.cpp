// Writing the return file and asking before a return closes.

#include "Form_Return.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "AppGlobals.h"
#include "FamilyTaxData.h"
#include "TabWndApp.h"
#include "WaitCursor.h"

int Form_Return::saveReturnAs(QString& path, bool withBackup)
{
    beginWaitCursor();
    storeViewState();
    // getFilePath overwrites path, so the caller gets the written path back whatever it passed in.
    getFilePath(path);
    const TabWndApp* app = TabWndApp::instance();
    const QFileInfo file(path);
    // A backup is written only when one is asked for, the config enables backups and the file
    // already exists. The name is split at its first dot: "a.b.tax" in folder /r gives
    // "/r/a_backup.b.tax" under the folder's canonical path. A name without a dot ends in
    // "_backup.". The backup's result is ignored.
    if (withBackup && app && app->config.SaveBackup != 0 && file.exists()) {
        const QString fileName = file.fileName();
        const int dot = fileName.indexOf(QLatin1Char('.'));
        const QString base = dot < 0 ? fileName : fileName.left(dot);
        const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
        const QString backup = QStringLiteral("%1%2%3_backup.%4")
                                   .arg(QFileInfo(file.absolutePath()).canonicalFilePath(),
                                        QString(QDir::separator()), base, suffix);
        m_household->SaveReturnFile(backup, appEdition);
    }
    QString error;
    const int result = m_household->SaveReturnFile(path, appEdition, &error);
    // On success the snapshot is brought level with the household, so isModified compares against
    // what was just written.
    if (result == 0) {
        // A snapshot that cannot follow added or removed entries is copied whole.
        if (!m_snapshot->UpdateFrom(*m_household))
            *m_snapshot = *m_household;
        addToHistory();
    } else {
        appMsgInformation(tr("Save return file failed!") + QStringLiteral("\n") + error, this);
    }
    // These two steps run whether the save succeeded or failed.
    storeSplitterWidth();
    endWaitCursor();
    return result;
}

int Form_Return::saveReturnFile(bool withBackup)
{
    QString path;
    return saveReturnAs(path, withBackup);
}

bool Form_Return::closeReturn()
{
    // A return that has no file can only be discarded or kept. It is never saved from here.
    if (!hasFilePath()) {
        if (!appMsgQuestion(tr("You haven't save this return file, confirm 'Yes' to discard this return file?")))
            return false;
        closePages();
        return true;
    }
    // Cancel keeps the return open, and No closes it without saving. Yes saves with a backup, and
    // a failed save keeps the return open. An unmodified return closes without any question.
    if (isModified()) {
        const QMessageBox::StandardButton answer = appMsgQuestionButtons(
            tr("Do you want to save changed data to return file before closing?\n\n'Yes' to save it, 'No' to "
               "discard changes, or 'Cancel' closing"),
            this, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes) {
            QString path;
            if (saveReturnAs(path, true) != 0)
                return false; // the failed save was reported; the return stays open
        }
    }
    closePages();
    return true;
}
