/*
 * Checks the return-file search in three layers: the fixed folder list, the worker thread that
 * walks those folders for file suffixes, and the dialog that runs the worker, lists its hits and
 * copies them into a list file. initTestCase plants three return-like files and a symlink under
 * Documents and Home, so every hit count below follows from them. init deletes the list file
 * before each test, so each dialog starts with no saved rows and readLines sees only that test's
 * writes. The later tests open, refuse or reload entries through the one main window the whole
 * class shares.
 */
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ActionShowReturn.h"
#include "AppTestEnv.h"
#include "DlgFindFiles.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "ThreadFindFiles.h"
#include "WorkspaceTestSupport.h"

namespace {
// The planted files and the expected folder list are both built from these two writable locations,
// so the expectations follow whatever paths the test environment gives.
QString home()
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}
QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Runs a worker over the folders and collects its hits on this thread.
QStringList runWorker(const QStringList& folders, const QStringList& suffixes, bool cancelFirst = false)
{
    QStringList hits;
    // The context object lives on this thread, so each fileFound call is queued here and only
    // appends to hits while events are processed, never from the worker thread.
    QObject context;
    ThreadFindFiles worker(nullptr);
    QObject::connect(&worker, &ThreadFindFiles::fileFound, &context, [&hits](const QString& p) { hits << p; });
    QSignalSpy finished(&worker, &QThread::finished);
    worker.setLists(folders, suffixes);
    // Cancelling before start lets worker() check that a cancelled run reports no hits but still
    // finishes exactly once.
    if (cancelFirst)
        worker.cancel();
    worker.start();
    worker.wait();
    // wait() only joins the thread; processEvents then delivers the queued fileFound calls, and
    // the spy gets up to a second more if finished has not arrived yet.
    QCoreApplication::processEvents();
    if (finished.isEmpty())
        finished.wait(1000);
    // The finish count is appended as a last marker, so callers check "finished:1" with takeLast
    // and then count only real hits.
    hits << QStringLiteral("finished:%1").arg(finished.size());
    return hits;
}

// Writes a real, openable return so the dialog's Open has something it can read; the folder is
// created first because it may not exist yet.
void saveReturn(const QString& path)
{
    FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Fay"), QStringLiteral("Found")).build();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A nonzero result fails the test here; the built data is then cleared and deleted because
    // this helper owns it.
    QCOMPARE(h->SaveReturnFile(path, 1), 0);
    h->Clear();
    delete h;
}
} // namespace

class TestFindFiles : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    // The list file the dialog reads when built and appends hits to; initTestCase takes it from
    // the app and checks its file name.
    QString listPath;

    QPushButton* button(DlgFindFiles& dlg, const char* name) { return dlg.findChild<QPushButton*>(QLatin1String(name)); }
    QLabel* status(DlgFindFiles& dlg) { return dlg.findChild<QLabel*>(QStringLiteral("lblSearching")); }
    // Reads every item's text in model order, so the comparisons see duplicates and ordering as
    // well as content.
    QStringList rows(DlgFindFiles& dlg)
    {
        QStringList out;
        for (int i = 0; i < dlg.resultModel()->rowCount(); ++i)
            out << dlg.resultModel()->item(i)->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        window = makeTestWindow(app, false);
        QVERIFY(window);
        CString path;
        app->getTddLogPath(path, 2);
        listPath = path;
        QVERIFY(listPath.endsWith(QStringLiteral("findfiles.csv")));
        // Ann.r25 sits in this year's Documents folder, Big.R25 has an upper-case suffix under
        // Home, and Last.r24 has last year's suffix.
        writeFile(documents() + QStringLiteral("/quillora/2025/Ann.r25"), "x");
        writeFile(home() + QStringLiteral("/old/Big.R25"), "x");
        writeFile(home() + QStringLiteral("/old/Last.r24"), "x");
        // A symlink with an r25 name pointing at Ann.r25; worker() expects it not to be reported.
        QVERIFY(QFile::link(documents() + QStringLiteral("/quillora/2025/Ann.r25"),
                            home() + QStringLiteral("/old/Link.r25")));
    }
    void cleanupTestCase() { delete window; }
    void init() { QFile::remove(listPath); }

    void folders()
    {
        const QStringList f = DlgFindFiles::searchFolders();
        // Order matters: the six year folders come first, then Home, then the parent folder of the
        // data location.
        QCOMPARE(f.size(), 8);
        // root is the parent of the data location, which the two older-year folders and the last
        // entry share.
        const QString root = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).dir().path();
        QCOMPARE(f, (QStringList{root + "/quillora_2022n", root + "/quillora_2022e", documents() + "/quillora/2024",
                                 documents() + "/quillora-efile/2024", documents() + "/quillora/2025",
                                 documents() + "/quillora-efile/2025", home(), root}));
    }

    void worker()
    {
        QStringList hits = runWorker(DlgFindFiles::searchFolders(), {QStringLiteral("r25")});
        QCOMPARE(hits.takeLast(), QStringLiteral("finished:1"));
        const QString ann = documents() + QStringLiteral("/quillora/2025/Ann.r25");
        // Documents lies under Home, so the walk of Home reaches Ann.r25 a second time and the
        // worker does not drop the repeat.
        QCOMPARE(hits.count(ann), 2); // its own folder, then under Home
        // The suffix match ignores case: "r25" finds Big.R25.
        QCOMPARE(hits.count(home() + QStringLiteral("/old/Big.R25")), 1);
        QCOMPARE(hits.size(), 3); // the link and the r24 are not hits

        // A run cancelled before start yields only the finish marker.
        hits = runWorker(DlgFindFiles::searchFolders(), {QStringLiteral("r25")}, true);
        QCOMPARE(hits, QStringList{"finished:1"});
        // A folder that does not exist gives no hits and no error, and the worker still finishes
        // once.
        hits = runWorker({home() + QStringLiteral("/none")}, {QStringLiteral("r25")});
        QCOMPARE(hits, QStringList{"finished:1"});
    }

    void searchNeedsAnOption()
    {
        DlgFindFiles dlg(QStringLiteral("Find Return Files"), listPath, window);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Find Return Files"));
        // No search option is chosen when the dialog opens, so the first Search press must be
        // refused.
        QVERIFY(!dlg.findChild<QButtonGroup*>(QStringLiteral("grpSearchOption"))->checkedButton());
        // The helper presses Ok on the warning box; ran() and seen() show that a box appeared and
        // what it said.
        ModalDialogHelper box([](QWidget* d) { ModalDialogHelper::pressButton(d, QMessageBox::Ok); });
        QTest::mouseClick(button(dlg, "btnSearch"), Qt::LeftButton);
        QVERIFY(box.ran());
        QCOMPARE(box.title(), QStringLiteral("Warning"));
        QVERIFY(box.seen().first().labels.contains(QStringLiteral("Please choose search file option first!")));
        QVERIFY(!dlg.isSearching());
    }

    void searchThisYear()
    {
        // Held in a unique_ptr so the dialog can be destroyed mid-test, which shows the list file
        // outlives it.
        auto dlg = std::make_unique<DlgFindFiles>(QStringLiteral("Find Return Files"), listPath, window);
        // The current-year option makes the search use the r25 suffix, as the first progress text
        // shows.
        dlg->findChild<QRadioButton*>(QStringLiteral("radCurYear"))->setChecked(true);
        QTest::mouseClick(button(*dlg, "btnSearch"), Qt::LeftButton);
        QVERIFY(dlg->isSearching());
        // The first progress text, read just after the dialog showed it.
        QStringList texts;
        // The worker is a child of the dialog, so it can be found only after Search has created
        // it.
        auto* worker = dlg->findChild<ThreadFindFiles*>();
        QVERIFY(worker);
        // Each progress signal records the label's text at that moment, so texts.first() is the
        // first text the dialog showed.
        connect(worker, &MyWorkerThread::progressChanged, this,
                [&texts, &dlg, this] { texts << status(*dlg)->text(); });
        // Clear and Open are refused while the search runs.
        {
            // The prompter records messages instead of showing them, so both refusals come back as
            // text while the search keeps running.
            ScriptedPrompter prompter;
            QTest::mouseClick(button(*dlg, "btnClear"), Qt::LeftButton);
            QTest::mouseClick(button(*dlg, "btnOpen"), Qt::LeftButton);
            QCOMPARE(prompter.texts(), (QStringList{"Please stop the search process first",
                                                    "Please stop the search process first"}));
        }
        // QTRY_COMPARE keeps processing events until the worker finishes and the label reads
        // "search stopped".
        QTRY_COMPARE(status(*dlg)->text(), QStringLiteral("search stopped"));
        QVERIFY(!dlg->isSearching());
        QVERIFY(!texts.isEmpty());
        // The first progress text gives the elapsed seconds, the suffix and all eight folders
        // joined by commas.
        QCOMPARE(texts.first(), QStringLiteral("(0 seconds) search r25 from ")
                                    + DlgFindFiles::searchFolders().join(QLatin1Char(',')));
        const QStringList found = rows(*dlg);
        // The same three hits as worker(): Ann.r25 twice and Big.R25 once.
        QCOMPARE(found.size(), 3);
        // The list file holds the same lines as the view, in the same order.
        QCOMPARE(readLines(listPath), found);

        // Searching again lists the rows twice; Clear then Close keeps the file.
        QTest::mouseClick(button(*dlg, "btnSearch"), Qt::LeftButton);
        QTRY_VERIFY(!dlg->isSearching());
        // A second search appends rather than replaces: 3 + 3 = 6 rows in the view and 6 lines in
        // the file.
        QCOMPARE(rows(*dlg).size(), 6);
        QCOMPARE(readLines(listPath).size(), 6);
        // Clear empties only the view; the file still has 6 lines after Close and after the dialog
        // is destroyed.
        QTest::mouseClick(button(*dlg, "btnClear"), Qt::LeftButton);
        QVERIFY(rows(*dlg).isEmpty());
        QTest::mouseClick(button(*dlg, "btnClose"), Qt::LeftButton);
        dlg.reset();
        QCOMPARE(readLines(listPath).size(), 6);
    }

    void closeWhileSearching()
    {
        // A tree big enough to be walking when Close comes.
        QTemporaryDir big(home() + QStringLiteral("/bigXXXXXX"));
        // 300 branches, each three folders deep, make 900 folders, so the walk is still running
        // when the dialog is closed.
        for (int i = 0; i < 300; ++i)
            QVERIFY(QDir().mkpath(big.filePath(QStringLiteral("d%1/e/f").arg(i))));
        // Round 0 closes with the button, round 1 with Escape, and round 2 only deletes the dialog
        // while its worker runs.
        for (int round = 0; round < 3; ++round) {
            auto* dlg = new DlgFindFiles(QStringLiteral("Find Return Files"), listPath, window);
            dlg->findChild<QRadioButton*>(QStringLiteral("radCurYear"))->setChecked(true);
            QTest::mouseClick(button(*dlg, "btnSearch"), Qt::LeftButton);
            if (round == 0)
                QTest::mouseClick(button(*dlg, "btnClose"), Qt::LeftButton);
            else if (round == 1)
                QTest::keyClick(dlg, Qt::Key_Escape);
            // Close and Escape must stop the search before they return; only the third round may
            // still be searching.
            QVERIFY(!dlg->isSearching() || round == 2);
            delete dlg; // the last round: destroyed while searching
        }
    }

    void listFile()
    {
        // A list file holding a short line, a path padded with spaces, a blank line and another
        // short line.
        writeFile(listPath, "abc\n  /tmp/gone/Old.r25  \n\nab\n");
        DlgFindFiles dlg(QStringLiteral("Find Return Files"), listPath, window);
        // Only the path is kept, trimmed; the short lines and the blank line give no rows.
        QCOMPARE(rows(dlg), QStringList{"/tmp/gone/Old.r25"});
        auto* view = dlg.findChild<QListView*>(QStringLiteral("listView"));
        view->setCurrentIndex(dlg.resultModel()->index(0, 0));
        ScriptedPrompter prompter;
        QTest::mouseClick(button(dlg, "btnOpen"), Qt::LeftButton);
        // The listed file does not exist, so Open reports that it cannot read it and the row
        // stays.
        QCOMPARE(prompter.texts(), QStringList{"cannot read this file"});
        QCOMPARE(rows(dlg).size(), 1);
    }

    void openFound()
    {
        const QString path = documents() + QStringLiteral("/quillora/2025/Found.r25");
        saveReturn(path);
        // The list holds only the saved return, so row 0 is that file.
        writeFile(listPath, path.toUtf8() + "\n");
        {
            DlgFindFiles dlg(QStringLiteral("Find Return Files"), listPath, window);
            dlg.findChild<QListView*>(QStringLiteral("listView"))->setCurrentIndex(dlg.resultModel()->index(0, 0));
            ScriptedPrompter prompter;
            QTest::mouseClick(button(dlg, "btnOpen"), Qt::LeftButton);
            // Opening a found return ends the dialog with Rejected, not Accepted; the braces
            // destroy the dialog before the window is checked.
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
        // The return now open in the window is the one from the list, by its full path.
        QCOMPARE(window->openReturnCount(), 1);
        QCOMPARE(window->currentReturn()->getFullPath(), path);
    }

    void twoReturnsOpen()
    {
        // Fixture returns are opened until two are open, however many earlier tests left.
        while (window->openReturnCount() < 2)
            window->openReturnTab(nullptr, ReturnFixtureBuilder(9).name(QStringLiteral("T"), QStringLiteral("W")).build());
        ScriptedPrompter prompter;
        // The helper presses Ok on any dialog that appears; here none should appear, so the 350 ms
        // wait below outlasts its 300.
        ModalDialogHelper none([](QWidget* d) { ModalDialogHelper::pressButton(d, QMessageBox::Ok); }, 300);
        window->findChild<QAction*>(QStringLiteral("actionFind_Return_Files"))->trigger();
        // With two returns open the command only asks the user to close one and opens no search
        // dialog.
        QCOMPARE(prompter.texts(), QStringList{"Please close a return file to proceed!"});
        QTest::qWait(350);
        QVERIFY(!none.ran());
    }
};

// Builds the test executable's main around this class and its shared app setup.
QUILLORA_APP_TEST_MAIN(TestFindFiles)
#include "test_findfiles.moc"
