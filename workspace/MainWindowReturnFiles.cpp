// Opening, saving and closing return files, and the window's close.

#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "ActionShowReturn.h"
#include "AppGlobals.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "TabWndApp.h"
#include "WaitCursor.h"

namespace {
// Returns the first selected file, or an empty string on cancel. Save mode accepts new names and
// adds the r25 suffix. Open mode accepts only existing files.
QString runFileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter, bool save)
{
    QFileDialog dlg(parent, caption, path, filter);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dlg.setDefaultSuffix(QStringLiteral("r25"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

// Every open and save prompt in this file goes through this pointer, which setFileDialog can
// replace.
MainWindow::FileDialogFn g_fileDialog = &runFileDialog;
} // namespace

void MainWindow::setFileDialog(FileDialogFn fn)
{
    // A null function restores the stock dialog.
    g_fileDialog = fn ? fn : &runFileDialog;
}

void MainWindow::actionOpenReturn()
{
    if (!canOpenReturn() || !m_app)
        return;
    // The dialog starts in the folder of the last opened return, or in the configured return
    // folder before any open.
    const QString start = !m_app->lastOpenPath.isEmpty() ? QString(m_app->lastOpenPath)
                                                         : QString(m_app->config.RetPath);
    const QString path = g_fileDialog(this, tr("Open Return File"), start,
                                      tr("*.r25 Return files (*.r25);;All files (*.*)"), false);
    if (!path.isEmpty())
        openReturnFile(path);
}

void MainWindow::openReturnFile(const QString& path)
{
    // Starts nonzero, so a reader that returns without setting it counts as a failure.
    int code = 107;
    FamilyTaxData* household = nullptr;
    try {
        household = FamilyTaxData::OpenReturnFile(path, code);
    } catch (...) {
        // The reader reports every fault by its result; should anything
        // throw all the same, what was read is lost rather than shown half.
        delete household;
        showStatusMessage(tr("File open failed"));
        appMsgInformation(tr("Open return file failed!"), this);
        return;
    }
    if (!household || code != 0) {
        delete household;
        // Code 119 gets the version message, and every other failure the generic one.
        appMsgInformation(code == 119 ? tr("The return file is not meant for this version of software!")
                                      : tr("Open return file failed!"),
                          this);
        return;
    }
    int year = 0;
    household->GetIntById(995, year);
    // Any year other than 2025, including the 0 left when nothing is read, asks first. A "no"
    // answer discards what was read.
    if (year != 2025 &&
        !appMsgQuestion(tr("This tax return file is for tax year %1. Do you still want to continue?").arg(year),
                        this)) {
        delete household;
        return;
    }
    beginWaitCursor();
    const QFileInfo info(path);
    // The canonical folder of the file becomes the next open dialog's start.
    if (m_app)
        m_app->lastOpenPath = QFileInfo(info.absolutePath()).canonicalFilePath();
    // Totals are recalculated before the tab shows the return.
    household->CalculateReturns(-1, nullptr);
    openReturnTab(&info, household);
    endWaitCursor();
    showStatusMessage(tr("File read successfully"));
}

// Proposes the return folder, separator, the household's file-name tag and .r25. A chosen name
// without a suffix gets .r25 (return1 becomes return1.r25), while return1.txt is kept.
bool MainWindow::askReturnFileName(FamilyTaxData* household, QString& path)
{
    const QString retPath = m_app ? QString(m_app->config.RetPath) : QString();
    const QString sep = m_app && !m_app->separator.isEmpty() ? m_app->separator : QString(QDir::separator());
    const QString proposed = retPath + sep + QString(household->GetFileNameTag()) + QStringLiteral(".r25");
    QString chosen = g_fileDialog(this, tr("Save Return File"), proposed, tr("Return file (*.r25)"), true);
    if (chosen.isEmpty())
        return false;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".r25");
    path = chosen;
    return true;
}

// Returns 0 when there is no current return or the name prompt is cancelled, otherwise
// saveReturnAs's result.
int MainWindow::saveReturn(bool withDialog)
{
    Form_Return* page = currentReturn();
    if (!page)
        return 0;
    // Remembered so a failed save can put the earlier file back on the page.
    const QString oldPath = page->hasFilePath() ? page->getFullPath() : QString();
    // The name is asked for on Save As and for a return never saved.
    if (withDialog || !page->hasFilePath()) {
        QString path;
        if (!askReturnFileName(page->household(), path))
            return 0;
        const QFileInfo info(path);
        page->setFileInfo(&info);
    }
    beginWaitCursor();
    // Totals are recalculated so the file holds current results.
    page->household()->CalculateReturns(-1, nullptr);
    QString written;
    const int result = page->saveReturnAs(written, true);
    endWaitCursor();
    if (result != 0) {
        showStatusMessage(QString()); // no earlier "File saved" stays up
        // The return keeps the file it had (or none).
        if (oldPath.isEmpty()) {
            page->setFileInfo(nullptr);
        } else {
            const QFileInfo info(oldPath);
            page->setFileInfo(&info);
        }
    } else {
        showStatusMessage(tr("File saved"));
    }
    refreshWindowState();
    return result;
}

void MainWindow::actionSaveReturn()
{
    if (Form_Return* page = returnForCommand()) {
        Q_UNUSED(page);
        saveReturn(false);
    }
}

void MainWindow::on_actionSave_Return_As_triggered()
{
    if (returnForCommand())
        saveReturn(true);
}

void MainWindow::actionCloseReturn()
{
    Form_Return* page = returnForCommand();
    // A false result from closeReturn keeps the return open.
    if (!page || !page->closeReturn())
        return;
    ui->stackedWidget->removeWidget(page);
    ui->menuWindows->removeAction(page->windowAction());
    page->deleteLater();
    // Decrementing frees a slot under the open-return limit.
    --m_openCount;
    refreshWindowState();
}

// The first modified return stops the close and goes through the normal close prompt. The window
// stays open even if that return then closes, so a further close request is needed for the rest.
void MainWindow::closeEvent(QCloseEvent* event)
{
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        auto* page = qobject_cast<Form_Return*>(ui->stackedWidget->widget(i));
        if (!page || !page->isModified())
            continue;
        event->ignore();
        // The prompt is about the modified return: put it in view first.
        ui->stackedWidget->setCurrentWidget(page);
        refreshWindowState();
        actionCloseReturn();
        return;
    }
    event->accept();
}
