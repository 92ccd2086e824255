/*
 * Exercises the main window's handling of tax return files through Qt Test: opening good, refused
 * and other-year files, where file dialogs start, opening from the start page, saving, backups,
 * failed saves, close prompts, start-page commands, context menus, and the installable e-file,
 * tax-data and print hooks. One window is built for the whole run, and MainWindow::setFileDialog
 * routes every file dialog to scriptedDialog. That function records the start path and save flag
 * in g_dialogs and hands out queued answers. ScriptedPrompter instances capture message boxes and
 * can script their buttons. init clears the dialog script and turns backups off before each slot,
 * and cleanup calls closeAllReturns after it.
 */
#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include <memory>

#include "ActionShowReturn.h"
#include "AppGlobals.h"
#include "CTaxData_Form.h"
#include "TreeItem.h"
#include "AppTestEnv.h"
#include "DoubleLineEdit.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "LockedFolder.h"
#include "ModalDialogHelper.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxFormEntry.h"
#include "ViewIntroduction.h"
#include "WorkspaceHooks.h"
#include "WorkspaceTestSupport.h"

namespace {
// The answers of the file dialogs and what they were asked.
struct FileDialogScript
{
    // Answers are consumed front to back, one per dialog call, so a test queues them in the order
    // its dialogs will appear.
    QStringList answers;
    // Filled by every dialog call, whether or not an answer was queued, so tests can check the
    // proposed folder or file even when the dialog is cancelled.
    QStringList startPaths;
    QList<bool> saves;
} g_dialogs;

// With no queued answer it returns an empty QString, which the save and open paths treat as a
// cancelled dialog; Save As below relies on this to leave the page's path unchanged.
QString scriptedDialog(QWidget*, const QString&, const QString& path, const QString&, bool save)
{
    g_dialogs.startPaths << path;
    g_dialogs.saves << save;
    return g_dialogs.answers.isEmpty() ? QString() : g_dialogs.answers.takeFirst();
}

// Builds a household with one slip of type 1 whose box 14 holds the income, then calculates it.
// The caller owns the result: saveFixture deletes it, and open() passes it to the window.
FamilyTaxData* single(const QString& first, const QString& last, double income = 42000)
{
    FamilyTaxData* h = ReturnFixtureBuilder(9).name(first, last).slip(1).amount(14, income).build();
    h->CalculateReturns();
    return h;
}

// A missing or unreadable file gives an empty array, so comparisons on paths never written (the
// untitled close rows) compare empty against empty.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a fixture household to path through the model.
void saveFixture(FamilyTaxData* h, const QString& path)
{
    // Creates the target folder first, because retPath or a temporary subfolder may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    // On a mismatch QCOMPARE returns from this helper, not from the calling test, so the caller
    // carries on with the file it expected.
    QCOMPARE(h->SaveReturnFile(path, 1, &error), 0);
    // Clear runs before delete, as in the reread teardown of commandsCommitFirst.
    h->Clear();
    delete h;
}

} // namespace

// Every slot shares the one window and returns folder set up in initTestCase, so each slot must
// leave no dialog answers or hooks behind for the next.
class TestReturnFiles : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    QString retPath;

    // Looks the action up by object name; a missing name gives null, and callers trigger it
    // without checking.
    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    QString statusMessage() { return window->statusBar()->currentMessage(); }
    // Hands the household to openReturnTab and returns the new page, which becomes the current
    // return.
    Form_Return* open(FamilyTaxData* h) { return window->openReturnTab(nullptr, h); }
    void closeAll() { closeAllReturns(window); }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        // The window is created once here and deleted in cleanupTestCase, so returns opened in one
        // slot must be closed by cleanup before the next.
        window = makeTestWindow(app, true);
        QVERIFY(window);
        // Captured once; tests build fixture paths under it and compare proposed dialog folders
        // against it.
        retPath = app->config.RetPath;
        window->show();
        // Installed before any slot runs, so no real file dialog ever blocks the test run.
        MainWindow::setFileDialog(&scriptedDialog);
    }
    void cleanupTestCase()
    {
        closeAll();
        // Restores the default dialog before the window goes away.
        MainWindow::setFileDialog(nullptr);
        delete window;
    }
    void init()
    {
        // A fresh script each slot means startPaths and saves hold only the current slot's dialog
        // calls.
        g_dialogs = FileDialogScript();
        // Backups stay off unless a slot turns them on, so only the backups slot writes _backup
        // files.
        app->config.SaveBackup = 0;
    }
    void cleanup() { closeAll(); }

    void openGoodFile()
    {
        const QString path = QDir(retPath).filePath(QStringLiteral("Good.r25"));
        saveFixture(single(QStringLiteral("Gail"), QStringLiteral("Good")), path);
        ScriptedPrompter prompter;
        // The prompter created just before open records any message box; an empty record list
        // means the file opened silently.
        window->openReturnFile(path);
        QVERIFY(prompter.records.isEmpty());
        Form_Return* page = window->currentReturn();
        QVERIFY(page);
        QCOMPARE(page->getFullPath(), QDir::toNativeSeparators(path));
        QCOMPARE(statusMessage(), QStringLiteral("File read successfully"));
        QVERIFY(window->windowTitle().endsWith(QDir::toNativeSeparators(path)));
        app->loadRecentFiles(QStringLiteral("Gail"));
        QCOMPARE(app->recentReturns.rowCount(), 1);
        // Canonical paths are compared so that differences in separators or symlinks in the
        // returns folder do not fail the check.
        QCOMPARE(QFileInfo(app->recentReturns.getFilePathAt(0)).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    }

    void openRefused_data()
    {
        // kind picks how the file is prepared; messages lists substrings the prompts must contain,
        // one per prompt, in order.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        // This row writes a fixture whose self province is set to 14; the opener is expected to
        // refuse it with the version message.
        QTest::newRow("other version") << "119" << QStringList{"The return file is not meant for this version of software!"};
        // No file is written for this kind, so the path does not exist when it is opened.
        QTest::newRow("missing") << "missing" << QStringList{"Open return file failed!"};
        QTest::newRow("truncated") << "truncated"
                                   << QStringList{"damaged", "Open return file failed!"};
    }
    void openRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        // Each row uses its own file name under the returns folder, built from the kind.
        const QString path = QDir(retPath).filePath(kind + QStringLiteral(".r25"));
        if (kind == QLatin1String("119")) {
            FamilyTaxData* h = single(QStringLiteral("Ned"), QStringLiteral("Next"));
            h->GetSelf()->province = 14;
            saveFixture(h, path);
        } else if (kind == QLatin1String("truncated")) {
            saveFixture(single(QStringLiteral("Tom"), QStringLiteral("Cut")), path);
            const QByteArray bytes = readBytes(path);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Opening WriteOnly truncates the file, so only the first half remains (a 1001-byte
            // file keeps 500 bytes). The QFile closes at the end of this block, before the open
            // below reads it.
            f.write(bytes.left(bytes.size() / 2));
        }
        ScriptedPrompter prompter;
        window->openReturnFile(path);
        // A refused file must leave no current page and no open tab.
        QVERIFY(!window->currentReturn());
        QCOMPARE(window->openReturnCount(), 0);
        const QStringList texts = prompter.texts();
        // The counts must match first, so an extra or missing prompt fails before the per-message
        // substring checks run.
        QCOMPARE(texts.size(), messages.size());
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(texts[i].contains(messages[i]), qPrintable(texts[i]));
    }

    void openOtherYear_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
    }
    void openOtherYear()
    {
        QFETCH(int, answer);
        const QString path = QDir(retPath).filePath(QStringLiteral("Old.r25"));
        saveFixture(single(QStringLiteral("Olga"), QStringLiteral("Old")), path);
        // The person record starts with its version (1 in the high word)
        // and the tax year.
        QByteArray bytes = readBytes(path);
        // The four bytes the variable names for the year are searched for. The replacement below
        // uses bytes of the same length, so no later offset in the file moves.
        const QByteArray year2025("\x00\x00\x07\xe9", 4);
        // The same four bytes can appear elsewhere, so matches are skipped until one is preceded,
        // four bytes earlier, by the version bytes 00 01.
        int at = bytes.indexOf(year2025);
        // The at >= 4 test also ends the loop when indexOf returns -1 or the match lies too close
        // to the start; the QVERIFY below then fails instead of reading out of range.
        while (at >= 4 && (bytes[at - 4] != '\x00' || bytes[at - 3] != '\x01'))
            at = bytes.indexOf(year2025, at + 1);
        QVERIFY(at >= 4);
        bytes.replace(at, 4, QByteArray("\x00\x00\x07\xe8", 4));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed explicitly so the rewritten bytes are on disk before openReturnFile reads them.
        f.close();

        ScriptedPrompter prompter;
        // The fetched button answers the year question; Yes opens one return, No opens none.
        prompter.answerButton(answer);
        window->openReturnFile(path);
        QCOMPARE(prompter.texts(),
                 QStringList{"This tax return file is for tax year 2024. Do you still want to continue?"});
        QCOMPARE(window->openReturnCount(), answer == QMessageBox::Yes ? 1 : 0);
        if (answer == QMessageBox::Yes)
            QCOMPARE(statusMessage(), QStringLiteral("File read successfully"));
    }

    // The open dialog starts in the returns folder, then in the folder of
    // the last file opened, also after a restart.
    void openDialogFolder()
    {
        // With no remembered folder, the first dialog must start in the returns folder. No answer
        // is queued, so that dialog is cancelled and nothing opens.
        app->lastOpenPath.clear();
        window->actionOpenReturn();
        QCOMPARE(g_dialogs.startPaths, QStringList{retPath});
        QCOMPARE(g_dialogs.saves, QList<bool>{false});

        QTemporaryDir other;
        const QString path = QDir(other.path()).filePath(QStringLiteral("Elsewhere.r25"));
        saveFixture(single(QStringLiteral("Eli"), QStringLiteral("Where")), path);
        // Resets the script so that startPaths from here on holds only the calls made after a file
        // was opened elsewhere.
        g_dialogs = FileDialogScript();
        g_dialogs.answers << path;
        window->actionOpenReturn();
        QCOMPARE(window->openReturnCount(), 1);
        window->actionOpenReturn();
        // The third call has no answer; its start folder must be the canonical form of the
        // temporary folder the last file came from.
        QCOMPARE(g_dialogs.startPaths.last(), QFileInfo(other.path()).canonicalFilePath());
        // The application object stores it with the close-time settings.
    }

    // After sorting, the start page opens the row the user sees; Return on
    // the table opens, in the filter not; with two returns open only the
    // maximum message.
    void startPageOpens()
    {
        // The names sort Abe before Zoe, so after an ascending sort the view row of Zoe differs
        // from the order the recent entries were added in.
        const QString a = QDir(retPath).filePath(QStringLiteral("Zoe.r25"));
        const QString b = QDir(retPath).filePath(QStringLiteral("Abe.r25"));
        saveFixture(single(QStringLiteral("Zoe"), QStringLiteral("Zed")), a);
        saveFixture(single(QStringLiteral("Abe"), QStringLiteral("Ant")), b);
        // Adding the files to the recent list is what makes them appear in the start page table.
        app->updateRecentFile(QStringLiteral("Zoe Zed"), QString(), a);
        app->updateRecentFile(QStringLiteral("Abe Ant"), QString(), b);
        ViewIntroduction* page = window->startPage();
        window->actionShowWelcome();
        auto* filter = page->findChild<QLineEdit*>(QStringLiteral("edtFilter"));
        // Typing a name and then clearing it runs the filter once before the sort, with the filter
        // empty again afterwards.
        filter->setText(QStringLiteral("Zoe Zed"));
        filter->setText(QString());
        auto* table = page->findChild<QTableView*>(QStringLiteral("tableView"));
        table->sortByColumn(0, Qt::AscendingOrder);
        int row = -1;
        // The row is looked up by its shown text in the sorted view rather than assumed, so the
        // open must map the view row to the right file.
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, 0).data().toString() == QStringLiteral("Zoe Zed"))
                row = r;
        QVERIFY(row >= 0);
        table->selectRow(row);
        page->findChild<QPushButton*>(QStringLiteral("openButton"))->click();
        QCOMPARE(window->currentReturn()->getFullPath(), QDir::toNativeSeparators(a));

        // Return in the filter opens nothing; on the table it opens.
        window->actionShowWelcome();
        table->selectRow(row);
        // Focus only moves inside the active window, so the window is activated before each
        // setFocus, and hasFocus confirms that it took.
        QApplication::setActiveWindow(window);
        filter->setFocus();
        QVERIFY(filter->hasFocus());
        // Return typed into the filter must not open a return; the count stays at the one opened
        // above.
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(window->openReturnCount(), 1);
        QApplication::setActiveWindow(window);
        table->setFocus();
        QVERIFY(table->hasFocus());
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key event goes to the page, not the table, while the table holds focus; the page
        // must open the selected row, giving a second tab.
        QCoreApplication::sendEvent(page, &ret);
        QCOMPARE(window->openReturnCount(), 2);

        // Two open: Open only tells.
        window->actionShowWelcome();
        ScriptedPrompter prompter;
        // With two returns open, Open must only show one information box and open nothing more.
        page->findChild<QPushButton*>(QStringLiteral("openButton"))->click();
        QCOMPARE(window->openReturnCount(), 2);
        QCOMPARE(prompter.count(QStringLiteral("information")), 1);
        QVERIFY(prompter.texts().first().startsWith(QStringLiteral("Maximum number of returns")));
    }

    void saveAndSaveAs()
    {
        Form_Return* page = open(single(QStringLiteral("Dana"), QStringLiteral("Smith")));
        // The answer has no extension; the saved file is expected to be Smith.r25, so the save
        // adds the extension.
        g_dialogs.answers << QDir(retPath).filePath(QStringLiteral("Smith"));
        action("actionSave_Return")->trigger();
        const QString path = QDir(retPath).filePath(QStringLiteral("Smith.r25"));
        QCOMPARE(g_dialogs.saves, QList<bool>{true});
        // The proposed name is the returns folder, the separator, then first and last name joined
        // by an underscore, with .r25 added.
        QCOMPARE(g_dialogs.startPaths, QStringList{retPath + app->separator + QStringLiteral("Dana_Smith.r25")});
        QVERIFY(QFile::exists(path));
        QCOMPARE(page->getFullPath(), QDir::toNativeSeparators(path));
        QCOMPARE(statusMessage(), QStringLiteral("File saved"));
        QVERIFY(!page->isModified());
        // A second save asks nothing.
        action("actionSave_Return")->trigger();
        // The page now has a path, so a second Save writes straight to it and the dialog count
        // stays at one.
        QCOMPARE(g_dialogs.saves.size(), 1);
        // Save As proposes the returns folder and the tag, not the file.
        action("actionSave_Return_As")->trigger();
        // No answer is queued, so this Save As dialog is cancelled; it still records its proposed
        // start path.
        QCOMPARE(g_dialogs.saves.size(), 2);
        QCOMPARE(g_dialogs.startPaths.last(), retPath + app->separator + QStringLiteral("Dana_Smith.r25"));
        QCOMPARE(page->getFullPath(), QDir::toNativeSeparators(path)); // cancelled: unchanged
    }

    void backups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("backup");
        // The backup name puts _backup before the first dot of the name: a.b.r25 gives
        // a_backup.b.r25, not a.b_backup.r25.
        QTest::newRow("Smith") << "Smith.r25" << "Smith_backup.r25";
        QTest::newRow("a.b") << "a.b.r25" << "a_backup.b.r25";
    }
    void backups()
    {
        QFETCH(QString, name);
        QFETCH(QString, backup);
        QTemporaryDir dir;
        // Enabled for this slot only; init turns it off again before the next slot.
        app->config.SaveBackup = 1;
        Form_Return* page = open(single(QStringLiteral("Bea"), QStringLiteral("Back")));
        g_dialogs.answers << QDir(dir.path()).filePath(name);
        QCOMPARE(window->saveReturn(false), 0);
        const QString backupPath = QDir(dir.path()).filePath(backup);
        QVERIFY(!QFile::exists(backupPath)); // nothing to back up the first time
        // The second save has a file to back up. Nothing changed between the saves, so the backup
        // must hold the same bytes as the saved file.
        QCOMPARE(window->saveReturn(false), 0);
        QVERIFY(QFile::exists(backupPath));
        QCOMPARE(readBytes(backupPath), readBytes(QDir(dir.path()).filePath(name)));
        // The page is only opened so that it is the current return that saveReturn acts on.
        Q_UNUSED(page);
    }

    // The snapshot follows a save also after entries were added.
    void notModifiedAfterSave()
    {
        QTemporaryDir dir;
        Form_Return* page = open(single(QStringLiteral("Sam"), QStringLiteral("Slip")));
        g_dialogs.answers << QDir(dir.path()).filePath(QStringLiteral("Slip.r25"));
        QCOMPARE(window->saveReturn(false), 0);
        QVERIFY(!page->isModified());
        // Adding a slip straight to the household, without the UI, must still mark the page
        // modified.
        page->household()->AddSlip(8);
        QVERIFY(page->isModified());
        QCOMPARE(window->saveReturn(false), 0);
        QVERIFY(!page->isModified());
    }

    // A failed save says why, keeps the old bytes and the return modified,
    // and a failed Save As keeps the old path.
    void failedSave()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Kept.r25"));
        Form_Return* page = open(single(QStringLiteral("Kim"), QStringLiteral("Kept")));
        g_dialogs.answers << path;
        QCOMPARE(window->saveReturn(false), 0);
        const QByteArray before = readBytes(path);
        page->household()->AddSlip(8);
        QVERIFY(page->isModified());
        {
            // The folder stays locked only while this object lives, so every failing call sits
            // inside this block.
            LockedFolder locked(dir.path());
            ScriptedPrompter prompter;
            // A failed write makes saveReturn return 108 rather than 0, and exactly one
            // information box is shown.
            QCOMPARE(window->saveReturn(false), 108);
            QCOMPARE(prompter.count(QStringLiteral("information")), 1);
            QVERIFY2(prompter.texts().first().startsWith(QStringLiteral("Save return file failed!\n")),
                     qPrintable(prompter.texts().first()));
            // The message must be longer than its fixed prefix, so a reason follows the prefix.
            QVERIFY(prompter.texts().first().size() > QStringLiteral("Save return file failed!\n").size());
            QVERIFY(statusMessage() != QStringLiteral("File saved"));
            QVERIFY(page->isModified());
            // The file on disk must still hold the bytes of the last good save.
            QCOMPARE(readBytes(path), before);

            // Save As into the locked folder: the title keeps the old path.
            g_dialogs.answers << QDir(dir.path()).filePath(QStringLiteral("Other.r25"));
            QCOMPARE(window->saveReturn(true), 108);
            QCOMPARE(page->getFullPath(), QDir::toNativeSeparators(path));
            QVERIFY(window->windowTitle().endsWith(QDir::toNativeSeparators(path)));

            // Close with Yes: the save fails, the return stays open.
            prompter.answerButton(QMessageBox::Yes);
            window->actionCloseReturn();
            QCOMPARE(window->openReturnCount(), 1);
        }
    }

    void closeReturn_data()
    {
        // withFile saves the page first; modified adds a slip; answer is the scripted button (0
        // means none); closed and rewritten are the expected results; question is the expected
        // prompt prefix (empty means no prompt).
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<QString>("question");
        const QString discard =
            QStringLiteral("You haven't save this return file, confirm 'Yes' to discard this return file?");
        const QString save = QStringLiteral("Do you want to save changed data to return file before closing?");
        // An untitled page asks the discard question even when not modified: Yes closes it, No
        // keeps it.
        QTest::newRow("untitled Yes") << false << false << int(QMessageBox::Yes) << true << false << discard;
        QTest::newRow("untitled No") << false << false << int(QMessageBox::No) << false << false << discard;
        QTest::newRow("modified Yes") << true << true << int(QMessageBox::Yes) << true << true << save;
        QTest::newRow("modified No") << true << true << int(QMessageBox::No) << true << false << save;
        QTest::newRow("modified Cancel") << true << true << int(QMessageBox::Cancel) << false << false << save;
        // A saved, unmodified page closes with no prompt, so no button is scripted.
        QTest::newRow("unmodified") << true << false << 0 << true << false << QString();
    }
    void closeReturn()
    {
        QFETCH(bool, withFile);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, rewritten);
        QFETCH(QString, question);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Close.r25"));
        Form_Return* page = open(single(QStringLiteral("Cal"), QStringLiteral("Close")));
        if (withFile) {
            g_dialogs.answers << path;
            QCOMPARE(window->saveReturn(false), 0);
        }
        // For untitled rows the path was never written, so this is empty and is not compared
        // later.
        const QByteArray before = readBytes(path);
        if (modified)
            page->household()->AddSlip(8);
        ScriptedPrompter prompter;
        if (answer)
            prompter.answerButton(answer);
        action("actionClose_Return")->trigger();
        // Processes pending deferred deletions before the open count is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (question.isEmpty())
            QVERIFY(prompter.records.isEmpty());
        else
            QVERIFY2(prompter.texts().value(0).startsWith(question), qPrintable(prompter.texts().value(0)));
        QCOMPARE(window->openReturnCount(), closed ? 0 : 1);
        if (withFile)
            QCOMPARE(readBytes(path) != before, rewritten);
        if (!closed) {
            prompter.answerButton(QMessageBox::No);
            if (!withFile)
                prompter.script.first().result = QMessageBox::Yes;
        }
    }

    // Closing the window with return 2 modified and the start page in view
    // brings return 2 forward and asks about it; Quit asks the same.
    void closeWindowAsks()
    {
        QTemporaryDir dir;
        open(single(QStringLiteral("One"), QStringLiteral("First")));
        Form_Return* second = open(single(QStringLiteral("Two"), QStringLiteral("Second")));
        g_dialogs.answers << QDir(dir.path()).filePath(QStringLiteral("Two.r25"));
        // Only the second return gets a file; it is then modified and the start page is put in
        // front, so the close must find it behind the start page.
        QCOMPARE(window->saveReturn(false), 0);
        second->household()->AddSlip(8);
        window->actionShowWelcome();
        {
            ScriptedPrompter prompter;
            prompter.answerButton(QMessageBox::Cancel);
            // A QEvent starts out accepted, so isAccepted being false shows the window refused the
            // close after Cancel.
            QCloseEvent e;
            QCoreApplication::sendEvent(window, &e);
            QVERIFY(!e.isAccepted());
            QCOMPARE(window->currentReturn(), second);
            QCOMPARE(prompter.count(QStringLiteral("question")), 1);
            QVERIFY(prompter.texts().first().startsWith(QStringLiteral("Do you want to save changed data")));
        }
        {
            ScriptedPrompter prompter;
            prompter.answerButton(QMessageBox::Cancel);
            window->actionShowWelcome();
            // Quit must ask the same single question; after Cancel the window is still visible.
            action("actionQuit")->trigger();
            QVERIFY(window->isVisible());
            QCOMPARE(prompter.count(QStringLiteral("question")), 1);
        }
    }

    // Commands with the start page in view change nothing; a typed value not
    // yet ended is committed before a save.
    void commandsCommitFirst()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Commit.r25"));
        Form_Return* page = open(single(QStringLiteral("Cora"), QStringLiteral("Commit")));
        g_dialogs.answers << path;
        QCOMPARE(window->saveReturn(false), 0);
        FolderView* tree = page->folderView();
        // Selecting the first slip node shows the slip page whose box 14 field is looked up next.
        tree->setCurrentItem(tree->slipsNode()->child(0));
        auto* box14 = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_14"));
        QVERIFY(box14);
        box14->setText(QStringLiteral("12345"));
        // textEdited fires without the edit being finished, so the value only reaches the file if
        // Save commits pending edits first.
        emit box14->textEdited(box14->text()); // typed, the edit not ended
        action("actionSave_Return")->trigger();
        FamilyTaxData* reread = nullptr;
        int code = -1;
        // Reading the saved file back through the model checks what reached disk, not what the
        // page shows. The caller owns the reread household.
        reread = FamilyTaxData::OpenReturnFile(path, code);
        QCOMPARE(code, 0);
        QCOMPARE(reread->GetSelf()->slips.first()->object->GetAmount(14), 12345.0);
        reread->Clear();
        delete reread;
    }

    void startPageCommandsDoNothing()
    {
        open(single(QStringLiteral("Stan"), QStringLiteral("Still")));
        window->actionShowWelcome();
        ScriptedPrompter prompter;
        // With the start page in front, each of these commands must show no message and open no
        // file dialog.
        for (const char* name : {"actionSave_Return_As", "actionRemove_Selected_Slip", "actionSlip_summary",
                                 "actionAdd_T4A_slip", "actionChange_Tax_Province", "actionMaximize_View",
                                 "actionUn_set_Return_for_ReFile", "actionFile_T1135_Online"})
            action(name)->trigger();
        QVERIFY(prompter.records.isEmpty());
        QVERIFY(g_dialogs.startPaths.isEmpty());
        // The unchanged text shows that Maximize View did not toggle.
        QCOMPARE(action("actionMaximize_View")->text(), QStringLiteral("Maximize View"));
    }

    void contextMenus_data()
    {
        // type is the tree item type passed to fillContextMenu; texts are the expected action
        // texts in menu order, and type 5 gives an empty menu.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("slip") << 1
                              << QStringList{"Remove Selected Tax Slip/Note", "Share slip with spouse",
                                             "Un-share slip with spouse"};
        QTest::newRow("forms") << 10 << QStringList{"Add a Tax Form ..."};
        QTest::newRow("form") << 11
                              << QStringList{"Remove Selected Form/Schedule", "Share form to spouse's return",
                                             "Un-share form with spouse's return"};
        QTest::newRow("notes") << 20 << QStringList{"Add a tax note"};
        QTest::newRow("note") << 21 << QStringList{"Remove Selected Tax Slip/Note"};
        QTest::newRow("other") << 5 << QStringList{};
    }
    void contextMenus()
    {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QMenu menu;
        window->fillContextMenu(type, &menu);
        QStringList got;
        for (QAction* a : menu.actions())
            got << a->text();
        QCOMPARE(got, texts);
    }

    void slipsMenuAndT5008()
    {
        QMenu menu;
        // Type 0, the slips folder, lists the add-slip actions in this exact order.
        window->fillContextMenu(0, &menu);
        QStringList got;
        for (QAction* a : menu.actions())
            got << a->text();
        QCOMPARE(got, (QStringList{"Add T3 slip", "Add T4 slip", "Add T4A slip", "Add T4A(P) slip",
                                   "Add T4A(OAS) slip", "Add T4A-RCA slip", "Add T4E slip", "Add T4FHSA slip",
                                   "Add T4PS slip", "Add T4RIF slip", "Add T4RSP slip", "Add T5 slip",
                                   "Add T5003 slip", "Add T5006 slip", "Add T5007", "Add T5008 slip",
                                   "Add T5013 slip", "Add RC62 slip", "Add RC210 slip", "Add NR4 slip",
                                   "Add PRPP slip", "Add T1204 slip", "Add T2202 slip",
                                   "Add Manitoba shelter benefit slip"}));
        // The T5008 note, from the start page and from a return, adds nothing.
        for (bool withReturn : {false, true}) {
            // The first pass runs with no return open, since cleanup closed them; the second opens
            // one, so the T5008 action is checked in both states.
            Form_Return* page = withReturn ? open(single(QStringLiteral("Ty"), QStringLiteral("Note"))) : nullptr;
            const int slips = page ? page->household()->GetSelf()->slips.size() : 0;
            ScriptedPrompter prompter;
            action("actionAdd_T5008_slip")->trigger();
            // The single record is the linked-message dialog; its rows give the title, the notice
            // and a link, checked by its ending.
            QCOMPARE(prompter.records.size(), 1);
            QCOMPARE(prompter.records[0].text, QStringLiteral("DlgMsgWithLink"));
            QCOMPARE(prompter.records[0].rows.value(0), QStringLiteral("T5008 Tax Slip Information"));
            QCOMPARE(prompter.records[0].rows.value(1),
                     QStringLiteral("T5008 tax slip is NOT used directly in tax return."));
            QVERIFY(prompter.records[0].rows.value(3).endsWith(
                QStringLiteral("/faq/index.php?action=artikel&cat=8&id=48&artlang=en&highlight=t5008")));
            // The T5008 action must not add a slip to the open return.
            if (page)
                QCOMPARE(page->household()->GetSelf()->slips.size(), slips);
        }
    }

    // The run folder taken by a file: internet filing tells and stops.
    void runFolderCheck()
    {
        int filed = 0;
        // The lambda captures nothing, so it reaches the local counter through this static pointer
        // set on each run.
        static int* counter = nullptr;
        counter = &filed;
        EfileCommands efile;
        efile.fileReturnOnline = [](Form_Return*) { ++*counter; };
        installEfileCommands(efile);
        open(single(QStringLiteral("Rae"), QStringLiteral("Run")));
        // The real run folder is saved so it can be restored below.
        const QString runDir = app->runDir;
        QTemporaryDir scratch;
        app->runDir = QDir(scratch.path()).filePath(QStringLiteral("taken"));
        // A file sits where the folder should be, so the run folder cannot be created and filing
        // must stop after its one message.
        writeFile(app->runDir, "a file where the folder should be");
        {
            ScriptedPrompter prompter;
            action("actionInternetFiling")->trigger();
            QCOMPARE(prompter.texts(),
                     QStringList{"NetFile/EFile cannot be created and saved into the folder, please check firewall "
                                 "and anti-virus software settings to unblock Quillora."});
            QCOMPARE(filed, 0);
        }
        app->runDir = runDir;
        action("actionInternetFiling")->trigger();
        QCOMPARE(filed, 1);
        // Installs a default EfileCommands so later slots no longer count filings.
        installEfileCommands(EfileCommands());
    }

    // Auto-fill: the page's edits first, the S.I.N. of the current person,
    // the download dialog (kind 1), then the pages show the imported data.
    void autoFill()
    {
        // Static for the same reason as the counter above: the captureless lambda cannot reach a
        // local.
        static QStringList calls;
        calls.clear();
        TaxDataCommands tdd;
        tdd.openDownloadDialog = [](int kind, QSqlDatabase&, const QString& sin, Form_Return* page, QWidget*) {
            calls << QStringLiteral("%1|%2|%3").arg(kind).arg(sin).arg(page ? 1 : 0);
            if (page) // the download writes into the return
                page->household()->GetSelf()->slips.first()->object->SetAmount(14, 777);
            return 1;
        };
        installTaxDataCommands(tdd);
        // With no return open, the hook gets kind 1, an empty S.I.N. and no page, recorded as
        // 1||0.
        action("actionAuto_Fill_AFR")->trigger();
        // The fixture sets text field 3 on person 1; the second call must pass that value as the
        // S.I.N.
        FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Al"), QStringLiteral("Fill")).on(1).text(3, QStringLiteral("046454286")).slip(1).build();
        h->CalculateReturns();
        Form_Return* page = open(h);
        FolderView* tree = page->folderView();
        tree->setCurrentItem(tree->slipsNode()->child(0));
        auto* box14 = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_14"));
        action("actionAuto_Fill_AFR")->trigger();
        installTaxDataCommands(TaxDataCommands());
        QCOMPARE(calls, (QStringList{QStringLiteral("1||0"), QStringLiteral("1|046454286|1")}));
        double shown = 0;
        // The shown text is parsed back; 777 appears only if the page refreshed its fields from
        // the household after the download.
        QVERIFY(DoubleLineEdit::parseAmount(box14->text(), shown, false));
        QCOMPARE(shown, 777.0);
    }

    // The diagnostic generator: No writes the print tables in order.
    void generatePrintFiles()
    {
        static QStringList calls;
        calls.clear();
        PrintCommands print;
        print.generateTaxFormType = [] { calls << QStringLiteral("forms"); };
        print.generateSlipDataType = [] { calls << QStringLiteral("slips"); };
        print.generateNoteDataType = [] { calls << QStringLiteral("notes"); };
        installPrintCommands(print);
        ScriptedPrompter prompter;
        prompter.answerButton(QMessageBox::No);
        // The flag is true only while w is built, so the generator action exists on w and the
        // shared config is back to false at once.
        app->config.EnableGenPrint = true;
        MainWindow w(app, nullptr);
        app->config.EnableGenPrint = false;
        w.generatePrintFilesAction()->trigger();
        installPrintCommands(PrintCommands());
        // One question, answered No, must lead to the three generator calls in the order forms,
        // slips, notes.
        QCOMPARE(prompter.texts(), QStringList{"Creat test data file?"});
        QCOMPARE(calls, (QStringList{"forms", "slips", "notes"}));
    }

    void fontsColourAndView()
    {
        Form_Return* page = open(single(QStringLiteral("Fay"), QStringLiteral("Font")));
        QCOMPARE(window->fontSize(), 12);
        for (int i = 0; i < 5; ++i)
            action("actionLarge")->trigger();
        // Each Large adds 2 points: 12 plus 5 times 2 gives 22, and the size is stored in config
        // as text.
        QCOMPARE(window->fontSize(), 22);
        QCOMPARE(QString(app->config.FontSize), QStringLiteral("22"));
        QCOMPARE(page->fontSize(), 22);
        for (int i = 0; i < 12; ++i)
            action("actionSmall")->trigger();
        // Twelve Small presses from 22 would reach -2 at 2 points each, but the size stops at 6.
        QCOMPARE(window->fontSize(), 6);
        QCOMPARE(page->fontSize(), 6);
        // Restores the default size so later slots and runs start from 12.
        app->config.FontSize = QStringLiteral("12");

        // The colour dialog: "#202020" makes the workspace dark.
        ModalDialogHelper colour([](QWidget* dlg) {
            auto* d = qobject_cast<QColorDialog*>(dlg);
            QVERIFY(d);
            d->setCurrentColor(QColor(QStringLiteral("#202020")));
            d->accept();
        });
        action("actionBackground_Color")->trigger();
        QVERIFY(colour.ran());
        QCOMPARE(QString(app->config.BKColor), QStringLiteral("#202020"));
        // A dark background makes the folder tree's style sheet use white text.
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("treeFolderView"))
                    ->styleSheet()
                    .contains(QStringLiteral("color: #FFFFFF")));
        // Restores the default background so later slots and runs start from it.
        app->config.BKColor = QStringLiteral("#d0f1ff");

        action("actionMaximize_View")->trigger();
        QCOMPARE(action("actionMaximize_View")->text(), QStringLiteral("Restore View"));
        action("actionMaximize_View")->trigger();
        QCOMPARE(action("actionMaximize_View")->text(), QStringLiteral("Maximize View"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the generated moc file is included right
// after this line.
QUILLORA_APP_TEST_MAIN(TestReturnFiles)
#include "test_returnfiles.moc"
