/*
 * Runs the application shell through a Qt Test suite. initTestCase prepares the single TabWndApp
 * instance once, with a recording prompter, a fixed clock and a logger hook installed, and every
 * later slot checks that shared state. The slots cover start-up folders and logs, file modes,
 * message prompts, the wait cursor, the single-instance guard, folder copying, batch reading of
 * return files, web reply limits, item models, preferences, keeping credentials out of logs, and
 * closing. Slots run in declaration order and share the application. The credentials seeded before
 * init are the ones later slots expect, and the closing slot must stay last because it closes the
 * database. cleanup clears the prompter's record after each slot, while logger messages pile up
 * for the whole run.
 */
#include <QDir>
#include <QProcess>
#include <QSharedMemory>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QAbstractItemModelTester>
#include <QtTest>

#include <csignal>
#include <limits>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "AppGlobals.h"
#include "CReturnSettings.h"
#include "CWidgetPrompter.h"
#include "CWebInfoUtil.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "PrintResultBatch.h"
#include "ReturnFileEntriesModel.h"
#include "QWebClient.h"
#include "ReturnFixtureBuilder.h"
#include "AppTestEnv.h"
#include "FolderCopy.h"
#include "LocalHttpServer.h"
#include "PreferenceDlg.h"
#include "ui_PreferenceDlg.h"
#include "ModalDialogHelper.h"
#include "SingleInstanceGuard.h"
#include "TabWndApp.h"
#include "MessageFunctions.h"
#include "WaitCursor.h"

namespace {
// The test clock reports this fixed moment, so every timestamped log line in the run carries the
// same prefix that the expected strings below hard-code.
const QDateTime kStartTime(QDate(2026, 3, 2), QTime(9, 15, 7));

// Every message sent to Qt's logger during the run.
QStringList g_messages;
// Installed as Qt's message handler in initTestCase. It keeps only the text and drops the type and
// context. Nothing clears the list, so credentialsStayOutOfLogs can search everything logged since
// start-up.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

// Expected modes: read, write and execute for the owner alone on folders, read and write for the
// owner alone on files. The comparisons fail if any group or other bit is set.
const QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The permission bits of a path (the owner's, group's and others').
QFileDevice::Permissions unixPermissions(const QString& path)
{
    // QFileInfo::permissions also reports the current user's bits, so the value is masked to the
    // nine owner, group and other bits before comparing.
    const QFileDevice::Permissions all = kOwnerOnlyFolder | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                                         QFileDevice::ExeOther;
    return QFileInfo(path).permissions() & all;
}

// The process's peak resident size in KiB (VmHWM), 0 when unknown.
qint64 peakResidentKb()
{
    // The file exists only on Linux. If it cannot be opened, 0 tells the caller to skip the memory
    // check.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   20480 kB" yields 20480: the six-character label is dropped, spaces
    // are trimmed and the text before the next space is converted. A malformed value converts to
    // 0.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Every file below root as "relative path=content", sorted.
QStringList treeListing(const QString& root)
{
    // A root that does not exist gives an empty list, which copyDir relies on for its
    // missing-source and missing-target cases.
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        QFile f(path);
        // A directory is listed as "a/" instead of being read, so an empty folder such as a/empty
        // still shows up in the comparison. A file that cannot be opened is left out.
        if (QFileInfo(path).isDir())
            out << rel + QLatin1Char('/');
        else if (f.open(QIODevice::ReadOnly))
            out << rel + QLatin1Char('=') + QString::fromUtf8(f.readAll());
    }
    // Sorting removes any dependence on iteration order, so two trees can be compared with one
    // QCOMPARE.
    out.sort();
    return out;
}
} // namespace

// The fixture's members live for the whole run. app points at the singleton shell. prompter
// records texts, titles, buttons and defaults and feeds scripted answers and inputs. clock pins
// the time. scratch is a temporary folder removed when the fixture is destroyed. site answers the
// web request made at start-up.
class TestAppShell : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    RecordingPrompter prompter;
    FixedTestClock clock{kStartTime};
    QTemporaryDir scratch;
    // The product's web site, named in the run folder's gr_path.ini.
    LocalHttpServer site;

private slots:
    // Order matters here. The prompter, clock and logger hook go in before app->init() so start-up
    // prompts, timestamps and messages are captured. The server listens and gr_path.ini names it
    // before init runs. The earlier database is written first so init finds its credentials.
    void initTestCase()
    {
        app = TabWndApp::instance();
        QVERIFY(app);
        gSetPrompter(&prompter);
        gSetClock(&clock);
        qInstallMessageHandler(recordMessage);
        QVERIFY(site.listen());
        // The start-up request to this path gets a 200 status and a fixed body.
        site.setReply("/phpproj/dorvan/info/quillorainfo.php", 200, "200 20990101");
        const QString runDir =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/run");
        // The settings file holds one key whose value is the server's base URL; url(QString())
        // gives that base with an empty path.
        writeFile(runDir + QStringLiteral("/gr_path.ini"), "QuilloraWebServer=" + site.url(QString()).toUtf8() + "\n");
        // A database of an earlier run holding the preparer's credentials.
        {
            // The block ends this manager's lifetime, closing its connection, before the shell
            // opens the same folder.
            CSqliteDBManager earlier;
            CString dbFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                               QStringLiteral("/._sys");
            QDir().mkpath(dbFolder);
            // openDatabase returns 0 on success, as asserted, and creates the database in the new
            // ._sys folder.
            QCOMPARE(earlier.openDatabase(dbFolder), 0);
            earlier.setConfigValue("BusinessEFileNum", CString("EFN-SECRET-1"), 0);
            earlier.setConfigValue("BusinessEFilePassword", CString("PW-SECRET-2"), 0);
            earlier.setConfigValue("SealbookPswd", CString("SB-SECRET-3"), 0);
            earlier.closeDatabase();
        }
        // Edition 1 is checked before init, so every later comparison against gMsgGetTitle(1)
        // names the title the shell actually uses.
        QCOMPARE(int(appEdition), 1);
        QCOMPARE(appTitle, gMsgGetTitle(1));
        QCOMPARE(app->init(), 0);
    }
    void cleanupTestCase()
    {
        // The prompter and clock are members that are destroyed with the fixture, so the globals
        // are reset to null rather than left pointing at them.
        qInstallMessageHandler(nullptr);
        gSetPrompter(nullptr);
        gSetClock(nullptr);
    }
    // Runs after every slot and every data row, so each check of prompter.texts sees only the
    // prompts of its own slot.
    void cleanup() { prompter.clear(); }

    void startWritesLogFoldersAndDatabase()
    {
        const QString home = QDir::homePath();
        const QString docs = QDir::toNativeSeparators(home + QStringLiteral("/Documents/quillora-efile/2025"));
        // The documents folder is the home folder's Documents subfolder for the 2025 year,
        // compared with native separators.
        QCOMPARE(app->docsDir, docs);
        QVERIFY(QDir(app->docsDir).exists());
        QVERIFY(QDir(app->config.RetPath).exists());
        // runDir and sysDir sit directly under appDataDir, joined with the shell's separator, and
        // the database file name carries the year.
        QCOMPARE(app->runDir, app->appDataDir + app->separator + QStringLiteral("run"));
        QCOMPARE(app->sysDir, app->appDataDir + app->separator + QStringLiteral("._sys"));
        QCOMPARE(app->dbPath, QDir::toNativeSeparators(app->sysDir + QStringLiteral("/mydata2025e.db")));
        QVERIFY(QFile::exists(app->dbPath));
        QVERIFY(app->dbManager.isOpened());
        QVERIFY(!app->screenRect.isNull());
        QVERIFY(prompter.texts.isEmpty());

        // Of the start-up lines, the creation line and the app-local and db path lines carry no
        // timestamp; all the others do. Any new writeLog call during start-up changes this exact
        // list.
        const QString t = QStringLiteral("Log: 2026-03-02 09:15:07 ");
        const QStringList expected{
            QStringLiteral("Log file created"),
            t + QStringLiteral("Only one instance of quillora can run"),
            t + QStringLiteral("check 70"),
            t + QStringLiteral("check 80"),
            t + QStringLiteral("Doc path : ") + app->docsDir,
            QStringLiteral("AppLocal Version path: ") + app->appDataDir + QLatin1Char(' '),
            QStringLiteral("db path : ") + app->sysDir,
            t + QStringLiteral("check 90"),
            t + QStringLiteral("check 120"),
            t + QStringLiteral("check 130"),
        };
        QCOMPARE(app->logPath, app->runDir + app->separator + QStringLiteral("log2025.txt"));
        // The whole log is compared in order, so the log must hold only start-up lines when this
        // slot runs.
        QCOMPARE(readLines(app->logPath), expected);
    }

    // The run folder and the database folder are the user's alone, and so
    // are the files the program writes into them.
    void foldersAndFilesAreOwnerOnly()
    {
        // The run and database folders must be rwx for the owner only, and the database and log
        // files rw for the owner only.
        QCOMPARE(unixPermissions(app->runDir), kOwnerOnlyFolder);
        QCOMPARE(unixPermissions(app->sysDir), kOwnerOnlyFolder);
        QCOMPARE(unixPermissions(app->dbPath), kOwnerOnlyFile);
        QCOMPARE(unixPermissions(app->logPath), kOwnerOnlyFile);
        QString filingLog;
        // The filing log is removed first so writeFilingResult creates it anew. The check then
        // sees the mode of a freshly created file, not one left by an earlier slot.
        app->getEfileLogPath(filingLog, false);
        QFile::remove(filingLog);
        app->writeFilingResult(QStringLiteral("Jo"), QStringLiteral("Accepted"), CString("A1"), QStringLiteral("ok"));
        QCOMPARE(unixPermissions(filingLog), kOwnerOnlyFile);
        CString tddLog;
        // Type 0 selects tddlog.txt in the run folder, per logPaths_data, and appendLogLine
        // creates it if absent.
        app->getTddLogPath(tddLog, 0);
        appendLogLine(tddLog, "download started");
        QCOMPARE(unixPermissions(tddLog), kOwnerOnlyFile);
        // The credentials of the earlier run were loaded.
        QCOMPARE(QString(app->config.BusinessEFileNum), QStringLiteral("EFN-SECRET-1"));
        QCOMPARE(QString(app->config.BusinessEFilePassword), QStringLiteral("PW-SECRET-2"));
        // and reach the return's checks and filing forms through the return settings.
        QCOMPARE(CReturnSettings::value(QStringLiteral("BusinessEFileNum")), QStringLiteral("EFN-SECRET-1"));
        QCOMPARE(CReturnSettings::value(QStringLiteral("BusinessEFilePassword")), QStringLiteral("PW-SECRET-2"));
    }

    // The rows show three rules. A single line gets the timestamp prefix. An embedded newline
    // starts a second line without a prefix. The bytes are decoded as UTF-8, so the two-byte
    // sequence comes back as one accented character.
    void logLines_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("plain") << QByteArray("check 70")
                               << QStringList{QStringLiteral("Log: 2026-03-02 09:15:07 check 70")};
        QTest::newRow("line break") << QByteArray("first\nsecond")
                                    << QStringList{QStringLiteral("Log: 2026-03-02 09:15:07 first"),
                                                   QStringLiteral("second")};
        QTest::newRow("utf-8") << QByteArray("Qu\xc3\xa9" "bec")
                               << QStringList{QStringLiteral("Log: 2026-03-02 09:15:07 Qu\u00e9bec")};
    }
    void logLines()
    {
        QFETCH(QByteArray, message);
        QFETCH(QStringList, lines);
        const QString path = scratch.filePath(QStringLiteral("applog.txt"));
        // The pre-written "earlier" line shows that appendLogLine appends rather than truncating.
        writeFile(path, "earlier\n");
        appendLogLine(path, message.constData());
        QCOMPARE(readLines(path), QStringList{QStringLiteral("earlier")} + lines);
    }

    void createLogFileTruncatesOrComplains()
    {
        const CString saved = app->logPath;
        // The log is pointed into scratch for this slot and restored at the end, so later slots
        // write to the real log.
        app->logPath = scratch.filePath(QStringLiteral("log2025.txt"));
        writeFile(app->logPath, "old line\nold line\n");
        // Two old lines are replaced by the single header line; writeLog then appends the
        // timestamped line after it.
        app->createLogFile();
        app->writeLog("check 70");
        QCOMPARE(readLines(app->logPath),
                 (QStringList{QStringLiteral("Log file created"), QStringLiteral("Log: 2026-03-02 09:15:07 check 70")}));
        QVERIFY(prompter.texts.isEmpty());

        // A log that cannot be written: the message, and later lines are lost silently.
        app->logPath = scratch.filePath(QStringLiteral("logdir"));
        QDir().mkpath(app->logPath);
        app->createLogFile();
        app->writeLog("lost");
        QCOMPARE(prompter.texts, QStringList{QStringLiteral(
                                     "File folder is read only, please adjust security settings to allow program "
                                     "write access!")});
        app->logPath = saved;
    }

    // Types 0 to 2 choose a file name. Both 3 and -1 give an empty name, so the expected path is
    // the run folder followed by a bare separator.
    void logPaths_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("tax data") << 0 << QStringLiteral("tddlog.txt");
        QTest::newRow("tax data 2") << 1 << QStringLiteral("tddlog2.txt");
        QTest::newRow("file search") << 2 << QStringLiteral("findfiles.csv");
        QTest::newRow("other") << 3 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    void logPaths()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        CString path;
        app->getTddLogPath(path, type);
        // getTddLogPath returns native separators, unlike the filing log paths below, which keep
        // '/'.
        QCOMPARE(path, QDir::toNativeSeparators(app->runDir + app->separator + name));
    }

    // The second argument picks the file: false the running log, true the result file. The two
    // getters differ only in the "2" in the name.
    void filingLogPaths()
    {
        QString path;
        app->getEfileLogPath(path, false);
        QCOMPARE(path, app->runDir + QStringLiteral("/efilelog.txt"));
        app->getEfileLogPath(path, true);
        QCOMPARE(path, app->runDir + QStringLiteral("/efileresult.txt"));
        app->getEfile2LogPath(path, false);
        QCOMPARE(path, app->runDir + QStringLiteral("/efile2log.txt"));
        app->getEfile2LogPath(path, true);
        QCOMPARE(path, app->runDir + QStringLiteral("/efile2result.txt"));
    }

    // Each record is 7 lines: Time, Name, Result, Confirmation and Msg, then two empty lines. Two
    // records therefore give 14 lines. The Time lines at 0 and 7 are matched loosely and the other
    // 12 lines exactly.
    void filingRecordsAreSeparatedByTwoEmptyLines()
    {
        QString path;
        app->getEfileLogPath(path, false);
        // The log is removed first so only the two records written here are counted.
        QFile::remove(path);
        QCOMPARE(app->writeFilingResult(QStringLiteral("Ren\u00e9 Tremblay"), QStringLiteral("Accepted"),
                                        CString("AB12345"), QStringLiteral("ok")),
                 0);
        // An empty confirmation still writes its "Confirmation: " label, and the call still
        // returns 0.
        QCOMPARE(app->writeFilingResult(QStringLiteral("Jo"), QStringLiteral("Rejected"), CString(""),
                                        QStringLiteral("E 012")),
                 0);
        const QStringList lines = readLines(path);
        QCOMPARE(lines.size(), 14);
        const QStringList fixed{QStringLiteral("Name: Ren\u00e9 Tremblay"), QStringLiteral("Result: Accepted"),
                                QStringLiteral("Confirmation: AB12345"), QStringLiteral("Msg: ok"), QString(),
                                QString(), QStringLiteral("Name: Jo"), QStringLiteral("Result: Rejected"),
                                QStringLiteral("Confirmation: "), QStringLiteral("Msg: E 012"), QString(),
                                QString()};
        // The first Time line must end in a space after its time text.
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Time: ")) && lines.at(0).endsWith(QLatin1Char(' ')));
        QVERIFY(lines.at(7).startsWith(QStringLiteral("Time: ")));
        QCOMPARE(lines.mid(1, 6) + lines.mid(8), fixed);
    }

    // Yes and Ok count as consent; No, Cancel and Escape (the box being closed) do not.
    void questionAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("consent");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("ok") << int(QMessageBox::Ok) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("closed") << int(QMessageBox::Escape) << false;
    }
    void questionAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, consent);
        // One scripted answer is queued for the single question asked.
        prompter.answers = {answer};
        QCOMPARE(appMsgQuestion(QStringLiteral("Go on?")), consent);
        QCOMPARE(prompter.texts, QStringList{QStringLiteral("Go on?")});
    }

    void informationAndButtons()
    {
        // appMsgInformation returns 1 and uses the edition's title for the box.
        QCOMPARE(appMsgInformation(QStringLiteral("Saved.")), 1);
        QCOMPARE(prompter.texts, QStringList{QStringLiteral("Saved.")});
        QCOMPARE(prompter.titles, QStringList{gMsgGetTitle(1)});

        prompter.clear();
        // The scripted Discard must come back unchanged as the result. The prompter also receives
        // the full button set and NoButton as the default.
        prompter.answers = {int(QMessageBox::Discard)};
        const auto buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        QCOMPARE(appMsgQuestionButtons(QStringLiteral("Save?"), nullptr, buttons), QMessageBox::Discard);
        QCOMPARE(prompter.titles, QStringList{gMsgGetTitle(1)});
        QCOMPARE(prompter.askedButtons, QList<int>{int(buttons)});
        QCOMPARE(prompter.askedDefaults, QList<int>{int(QMessageBox::NoButton)});
    }

    // The question with chosen buttons is shown over the parent it is given.
    void questionButtonsShownOverItsParent()
    {
        // The widget prompter builds a real QMessageBox. The helper's callback runs while the box
        // is modal, records its parent and presses Cancel so the call can return.
        CWidgetPrompter widgets;
        gSetPrompter(&widgets);
        QWidget parent;
        QWidget* shownOver = nullptr;
        ModalDialogHelper helper([&](QWidget* box) {
            shownOver = box->parentWidget();
            ModalDialogHelper::pressButton(box, QMessageBox::Cancel);
        });
        const auto answer = appMsgQuestionButtons(QStringLiteral("Save?"), &parent,
                                                  QMessageBox::Save | QMessageBox::Cancel);
        // The recording prompter is put back before any assertion, so later slots use it even if a
        // check here fails.
        gSetPrompter(&prompter);
        QVERIFY(helper.ran());
        QCOMPARE(answer, QMessageBox::Cancel);
        QCOMPARE(shownOver, &parent);
    }

    // Begin and end calls nest. After two begins and one end the wait cursor is still shown, and
    // only the second end removes it, leaving no override cursor for later slots.
    void waitCursorPairsNest()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        beginWaitCursor();
        beginWaitCursor();
        endWaitCursor();
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        endWaitCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void singleInstanceGuard()
    {
        // The pid in the name keeps separate test runs from sharing a segment.
        const QString name = QStringLiteral("Quillora test %1").arg(QCoreApplication::applicationPid());
        {
            SingleInstanceGuard first(name);
            QCOMPARE(first.segmentKey(), name + QStringLiteral("_qlor"));
            // first finds no holder and takes the segment. second, in the same process, sees it
            // held and cannot take it, and its failed tryToRun leaves that answer unchanged.
            QVERIFY(!first.isAnotherRunning());
            QVERIFY(first.tryToRun());
            SingleInstanceGuard second(name);
            QVERIFY(second.isAnotherRunning());
            QVERIFY(!second.tryToRun());
            QVERIFY(second.isAnotherRunning());
        }
        // Leaving the block destroyed both guards and freed the segment, so third finds none.
        // After third's release() a fourth can take it again.
        SingleInstanceGuard third(name);
        QVERIFY(!third.isAnotherRunning());
        QVERIFY(third.tryToRun());
        third.release();
        SingleInstanceGuard fourth(name);
        QVERIFY(fourth.tryToRun());
    }

    // The segment names the process holding it: one whose holder is gone
    // is taken over without a word, one whose holder lives is not.
    void singleInstanceGuardTakesOverADeadHoldersSegment()
    {
        // Two child processes supply pids: one that has already exited, and one kept alive for 30
        // seconds.
        const QString name = QStringLiteral("Quillora holder %1").arg(QCoreApplication::applicationPid());
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForFinished());
        // processId() is 0 once a QProcess has finished; the fallback below covers that case.
        const qint64 deadPid = gone.processId() ? gone.processId() : 0;
        QProcess living;
        living.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(living.waitForStarted());
        const qint64 livePid = living.processId();

        // The leftover segment is created under the guard's key before any guard exists. Its 8
        // bytes hold one qint64 pid, the layout the guard is expected to read.
        QSharedMemory left(name + QStringLiteral("_qlor"));
        QVERIFY(left.create(8));
        auto holdBy = [&](qint64 pid) { std::memcpy(left.data(), &pid, sizeof pid); };
        // A pid no process has (the finished child's, or one past the limit).
        holdBy(deadPid > 0 ? deadPid : 0x7ffffffe);
        {
            // With a dead holder the guard reports nobody running, takes the segment over, and
            // writes its own pid into the first 8 bytes.
            SingleInstanceGuard guard(name);
            QVERIFY(!guard.isAnotherRunning());
            QVERIFY(guard.tryToRun());
            qint64 holder = 0;
            std::memcpy(&holder, left.constData(), sizeof holder);
            QCOMPARE(holder, QCoreApplication::applicationPid());
        }
        // The same segment now names a living process, so a new guard refuses. Once the child is
        // killed and reaped, the same guard succeeds.
        holdBy(livePid);
        SingleInstanceGuard guard(name);
        QVERIFY(guard.isAnotherRunning());
        QVERIFY(!guard.tryToRun());
        living.kill();
        living.waitForFinished();
        QVERIFY(!guard.isAnotherRunning());
        QVERIFY(guard.tryToRun());
    }

    // Expected outcomes: a missing target is created, even a nested one such as dst/deeper. An
    // existing target is kept unless overwrite is set. A target inside or equal to the source, or
    // a missing source, is refused.
    void copyDir_data()
    {
        QTest::addColumn<QString>("target");     // relative to the scratch folder; "src/..." lies inside the source
        QTest::addColumn<bool>("targetExists"); // the target holds "old.txt" before the copy
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("copied");  // the target holds exactly the source tree afterwards
        QTest::newRow("missing target") << "dst" << false << false << true << true;
        QTest::newRow("missing target, overwrite") << "dst/deeper" << false << true << true << true;
        QTest::newRow("existing target kept") << "dst" << true << false << false << false;
        QTest::newRow("existing target replaced") << "dst" << true << true << true << true;
        QTest::newRow("target inside source") << "src/a/copy" << false << true << false << false;
        QTest::newRow("target is source") << "src" << true << true << false << false;
        QTest::newRow("missing source") << "dst" << false << true << false << false;
    }
    void copyDir()
    {
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QFETCH(bool, overwrite);
        QFETCH(bool, result);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("src"));
        // The missing-source row is recognised by its tag. src is never created, so sourceTree is
        // empty.
        const bool missingSource = QByteArray(QTest::currentDataTag()) == "missing source";
        if (!missingSource) {
            writeFile(src + QStringLiteral("/top.txt"), "top");
            writeFile(src + QStringLiteral("/a/mid.txt"), "mid");
            writeFile(src + QStringLiteral("/a/b/low.txt"), "low");
            // The empty folder checks that directories without files are copied too.
            QDir().mkpath(src + QStringLiteral("/a/empty"));
        }
        const QStringList sourceTree = treeListing(src);
        const QString dst = dir.filePath(target);
        // In the "target is source" row, dst already holds top.txt, so no old.txt is added and the
        // source stays as built.
        if (targetExists && !QFile::exists(dst + QStringLiteral("/top.txt")))
            writeFile(dst + QStringLiteral("/old.txt"), "old");
        // Snapshot of the target before the copy, for the rows where it must stay untouched.
        const QStringList before = treeListing(dst);

        // A full copy must match the source listing exactly, so old.txt must be gone after a
        // replace. A refused copy must leave an existing or in-source target as it was, and
        // otherwise create nothing. In every row the source must be unchanged.
        QCOMPARE(copyDirRecursively(src, dst, overwrite), result);
        if (copied)
            QCOMPARE(treeListing(dst), sourceTree);
        else if (targetExists || target.startsWith(QLatin1String("src")))
            QCOMPARE(treeListing(dst), before);
        else
            QVERIFY(!QFileInfo::exists(dst));
        QCOMPARE(treeListing(src), sourceTree);
    }

    void batchAsksForThePassword_data()
    {
        // By these rows the password match ignores case, and a wrong or cancelled entry gives read
        // error 112.
        QTest::addColumn<QStringList>("typed"); // empty: the prompt is cancelled
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << QStringList{QStringLiteral("Secret")} << true;
        QTest::newRow("other case") << QStringList{QStringLiteral("sECRET")} << true;
        QTest::newRow("wrong") << QStringList{QStringLiteral("Secrets")} << false;
        QTest::newRow("cancelled") << QStringList() << false;
    }
    void batchAsksForThePassword()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, opens);
        ReturnFixtureBuilder builder(9);
        builder.name(QStringLiteral("Ann"), QStringLiteral("Lee")).slip(1).amount(14, 41000.0);
        builder.person()->password = QStringLiteral("Secret");
        std::unique_ptr<FamilyTaxData> household(builder.build());
        const QString path = scratch.filePath(QStringLiteral("locked.r25"));
        QCOMPARE(household->SaveReturnFile(path, 1), 0);

        // The scripted inputs are consumed by the password prompt, and the later emptiness check
        // requires every queued entry to be used.
        prompter.inputs = typed;
        const CString result = printResultOfReturn(path);
        // Titles and texts are joined, so the prompt wording is found whichever part the prompter
        // received it in.
        const QString shown = (prompter.titles + prompter.texts).join(QLatin1Char('|'));
        QVERIFY2(shown.contains(QStringLiteral("Enter password to open file")), qPrintable(shown));
        QVERIFY(prompter.inputs.isEmpty());
        if (opens)
            QVERIFY2(!result.startsWith(QStringLiteral("return file read error")), qPrintable(result));
        else
            QCOMPARE(result, CString("return file read error, read error 112"));
    }

    void batchReportsADamagedReturn()
    {
        const QString path = scratch.filePath(QStringLiteral("damaged.r25"));
        // Sixty-four identical bytes are not a readable return. Reading gives error -1 and the
        // damaged-file warning, while a path that does not exist gives a separate message.
        writeFile(path, QByteArray(64, '\x5a'));
        QCOMPARE(printResultOfReturn(path), CString("return file read error, read error -1"));
        QVERIFY(prompter.texts.contains(
            QStringLiteral("The file being opened may be damaged, please verify the data after opening.")));
        QCOMPARE(printResultOfReturn(scratch.filePath(QStringLiteral("absent.r25"))),
                 CString("cannot find return file"));
    }

    // A single flipped exponent bit makes an amount NaN, infinite or absurd:
    // such a file reads as damaged, never as a good return.
    void batchReportsAnImpossibleAmount_data()
    {
        // Non-finite values, 1e300 and -1e14 must be rejected as damage; 9999999999.99 must be
        // accepted.
        QTest::addColumn<double>("box14");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << true;
        QTest::newRow("1e300") << 1e300 << true;
        QTest::newRow("-1e14") << -1e14 << true;
        QTest::newRow("largest entry") << 9999999999.99 << false;
    }
    void batchReportsAnImpossibleAmount()
    {
        QFETCH(double, box14);
        QFETCH(bool, damaged);
        ReturnFixtureBuilder builder(9);
        builder.name(QStringLiteral("Ann"), QStringLiteral("Lee")).slip(1).amount(14, box14);
        std::unique_ptr<FamilyTaxData> household(builder.build());
        const QString path = scratch.filePath(QStringLiteral("impossible.r25"));
        QCOMPARE(household->SaveReturnFile(path, 1), 0);
        const CString result = printResultOfReturn(path);
        if (damaged) {
            QCOMPARE(result, CString("return file read error, read error -1"));
        } else {
            // The accepted amount comes back with two decimals as the total income of the printed
            // result.
            QVERIFY2(result.startsWith(QStringLiteral("[Total Income]=9999999999.99 ")), qPrintable(result));
        }
    }

    // Return files hold social insurance numbers: a new one is the owner's
    // alone, as are the folders the program makes; a save that fails says
    // why in the system's words.
    void returnFilesAreOwnerOnlyAndAFailedSaveSaysWhy()
    {
        // The application data, documents and return folders created at start-up must all be
        // owner-only.
        for (const QString& folder : {QString(app->appDataDir), QString(app->docsDir), QString(app->config.RetPath)})
            QCOMPARE(unixPermissions(folder), kOwnerOnlyFolder);
        ReturnFixtureBuilder builder(9);
        builder.name(QStringLiteral("Ann"), QStringLiteral("Lee")).slip(1).amount(14, 41000.0);
        std::unique_ptr<FamilyTaxData> household(builder.build());
        const QString path = app->config.RetPath + QStringLiteral("/new-return.r25");
        QCOMPARE(household->SaveReturnFile(path, 1), 0);
        // A return saved through the shell must be rw for the owner only.
        QCOMPARE(unixPermissions(path), kOwnerOnlyFile);
#ifdef Q_OS_UNIX
        // A file-size limit below the return's size.
        struct rlimit saved;
        // The current limit is saved so it can be restored immediately after the failing save.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored while the limit is lowered; otherwise a write past the limit would
        // kill the test process instead of failing with an error.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = saved;
        // With a 100-byte cap, writing the return fails partway with EFBIG.
        limited.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString error;
        const int code = household->SaveReturnFile(scratch.filePath(QStringLiteral("too-large.r25")), 1, &error);
        // The limit and handler are restored before any assertion, so no later write in the run is
        // capped.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        // The failed save must report ReturnCannotSave, pass on the system's text for EFBIG, and
        // leave no partial file behind.
        QCOMPARE(code, int(FamilyTaxData::ReturnCannotSave));
        QCOMPARE(error, QStringLiteral("File too large"));
        QVERIFY(!QFile::exists(scratch.filePath(QStringLiteral("too-large.r25"))));
#endif
    }

    // A reply far beyond the limit is cut off as it arrives and the request
    // fails: the process never holds it.
    void webReplyBeyondTheLimitIsRefused()
    {
        LocalHttpServer big;
        QVERIFY(big.listen());
        LocalHttpServer::Reply fiveMiB;
        // The three streamed replies are 5 MiB on the info page, 32 MiB at /huge and 1000 bytes at
        // /small.
        fiveMiB.streamedBytes = 5 * 1024 * 1024;
        big.setReply(CWebInfoUtil::infoPagePath, fiveMiB);
        LocalHttpServer::Reply huge;
        huge.streamedBytes = 32 * 1024 * 1024;
        big.setReply("/huge", huge);
        LocalHttpServer::Reply small;
        small.streamedBytes = 1000;
        big.setReply("/small", small);

        QWebClient client(big.url(QString::fromLatin1(CWebInfoUtil::infoPagePath)));
        client.addQueryItem("kw1", "QT1E-2025");
        QByteArray reply;
        // With no limit set the client allows 1048576 bytes, so the 5 MiB reply fails with that
        // figure in the error and the output stays empty.
        QVERIFY(!client.post(reply));
        QCOMPARE(client.errorString(), QStringLiteral("reply larger than 1048576 bytes"));
        QVERIFY(reply.isEmpty());
        // The new-version check on such a site finds no newer release.
        const CString site = app->config.QuilloraWebServer;
        app->config.QuilloraWebServer = big.url(QString());
        const QString message = CWebInfoUtil::newVersionMessage(app->config);
        app->config.QuilloraWebServer = site;
        QVERIFY(message.isEmpty());

        // The reply is dropped as it comes: the peak resident size grows by
        // a few read buffers, far less than the reply (the whole reply held
        // would add it twice over).
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        // Writing "5" to clear_refs resets the Linux peak resident size, so VmHWM afterwards
        // reflects only this request. If the reset or the read fails, the size check is skipped.
        const bool peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
        clearRefs.close();
        const qint64 before = peakResidentKb();
        QWebClient hugeClient(big.url(QStringLiteral("/huge")));
        QVERIFY(!hugeClient.post(reply));
        if (peakReset && before > 0)
            QVERIFY2(peakResidentKb() - before < 12 * 1024, qPrintable(QString::number(peakResidentKb() - before)));

        // The limit is the caller's.
        QWebClient limited(big.url(QStringLiteral("/small")));
        // A limit of 999 is one byte short of the 1000-byte reply, so the request fails. A limit
        // of 1000 succeeds, which shows the limit includes its own value, and the body arrives
        // whole.
        limited.setMaxReplySize(999);
        QVERIFY(!limited.post(reply));
        limited.setMaxReplySize(1000);
        QVERIFY(limited.post(reply));
        QCOMPARE(reply, QByteArray(1000, '1'));
    }

    // Every item model of the program under Qt's model tester while it is
    // filled, filtered, trimmed and emptied; a flat table has no children.
    void itemModelsPassTheModelTester()
    {
        ReturnFileEntriesModel& model = app->recentReturns;
        // The tester checks every signal and index of the recent-returns model as it changes, and
        // reports any breach as a QtTest failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList paths;
        for (const char* name : {"ann.r25", "bob.r25", "cy.r25"}) {
            const QString path = scratch.filePath(QLatin1String(name));
            writeFile(path, "r");
            paths << path;
            // Each name is stored with its path, and a positive result is expected for each of the
            // three.
            QVERIFY(app->updateRecentFile(QLatin1String(name), QString(), path) > 0);
        }
        // An empty filter lists all three entries. An index's row and column counts must be 0, as
        // a flat table has no children.
        QCOMPARE(app->loadRecentFiles(QString())->rowCount(), 3);
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        QCOMPARE(model.columnCount(model.index(0, 0)), 0);
        // The "bob" filter leaves one row. The full list is reloaded before removing, so row 1 is
        // one of the three entries.
        QCOMPARE(app->loadRecentFiles(QStringLiteral("bob"))->rowCount(), 1);
        app->loadRecentFiles(QString());
        app->removeRecentFile(model.index(1, 0), false);
        QCOMPARE(model.rowCount(), 2);
        model.clearEntries();
        QCOMPARE(model.rowCount(), 0);
        // The rows added to the database are deleted, so later runs start without them.
        for (const QString& path : paths)
            app->dbManager.deleteRecentFileByPath(path.toUtf8().constData());
    }

    // The dialog made by the main window's command works on the
    // application's settings: Cancel writes nothing, Apply writes the
    // preference rows.
    void preferencesOnTheApplication()
    {
        const QMap<QString, QString> before = readConfigRows(app->dbPath);
        {
            PreferenceDlg dlg(nullptr);
            // The dialog shows the EFILER number loaded at start-up. Cancel must discard the
            // edited business name, leaving the rows and config unchanged.
            QCOMPARE(dlg.form()->edtEFilerID->text(), QStringLiteral("EFN-SECRET-1"));
            dlg.form()->edtBusiName->setText(QStringLiteral("Never stored"));
            dlg.form()->btnCancel->click();
        }
        QCOMPARE(readConfigRows(app->dbPath), before);
        QVERIFY(app->config.BusinessName.isEmpty());
        {
            PreferenceDlg dlg(nullptr);
            // Apply stores the business name with its quote and ampersand unchanged and the EFILER
            // number trimmed of spaces. It also writes the other preference rows, PreAssessment as
            // -1, but none of the close-time ones.
            dlg.form()->edtBusiName->setText(QStringLiteral("L'Étude & Fils"));
            dlg.form()->edtEFilerID->setText(QStringLiteral(" EFN-SECRET-4 "));
            dlg.form()->btnApply->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        const QMap<QString, QString> after = readConfigRows(app->dbPath);
        QCOMPARE(after.value(QStringLiteral("BusinessName")), QStringLiteral("L'Étude & Fils"));
        QCOMPARE(after.value(QStringLiteral("BusinessEFileNum")), QStringLiteral("EFN-SECRET-4"));
        QCOMPARE(after.value(QStringLiteral("PreAssessment")), QStringLiteral("-1"));
        QVERIFY(after.contains(QStringLiteral("SBFromEmail")));
        QVERIFY(!after.contains(QStringLiteral("LeftX"))); // a close-time setting
        QVERIFY(prompter.texts.isEmpty());
    }

    // Neither the EFILER number and password nor the e-signature password
    // reach the application log or Qt's logger, through start, settings
    // loads and saves and the preferences dialog.
    void credentialsStayOutOfLogs()
    {
        // A new e-signature password is saved and reloaded, so settings saves and loads run with
        // all three credentials set.
        app->config.SealbookPswd = QStringLiteral("SB-SECRET-5");
        app->saveSettings();
        app->loadSettings();
        QByteArray logs = readLines(app->logPath).join(QLatin1Char('\n')).toUtf8();
        QString filingLog;
        app->getEfileLogPath(filingLog, false);
        logs += readLines(filingLog).join(QLatin1Char('\n')).toUtf8();
        logs += g_messages.join(QLatin1Char('\n')).toUtf8();
        // A known message confirms that the logger hook captured start-up output, so an absent
        // marker is meaningful.
        QVERIFY(g_messages.contains(QStringLiteral("read fs 12")));
        // All seeded credentials share the "SECRET" marker, so one search over the application
        // log, the filing log and every logger message covers them all.
        QVERIFY2(!logs.contains("SECRET"), logs.constData());
    }

    // Runs last: saving the close-time settings closes the database.
    void closeSavesGeometryAndSettings()
    {
        QWidget standIn; // the main window lies above this library
        app->setMainWindow(&standIn);
        QWidget* window = app->mainWindow();
        // The geometry 50, 70, 900, 600 must come back as the LeftX, LeftY, Width and Height rows.
        window->setGeometry(50, 70, 900, 600);
        app->lastOpenPath = QStringLiteral("/tmp/returns");
        app->config.BKColor = QStringLiteral("#ffffff");
        QCOMPARE(app->saveSettingsOnClose(), 0);
        // Either the manager reports closed or its connection is closed; the rows are then read
        // straight from the file.
        QVERIFY(!app->dbManager.isOpened() || !app->dbManager.db.isOpen());

        const QMap<QString, QString> rows = readConfigRows(app->dbPath);
        QCOMPARE(rows.value(QStringLiteral("LeftX")), QStringLiteral("50"));
        QCOMPARE(rows.value(QStringLiteral("LeftY")), QStringLiteral("70"));
        QCOMPARE(rows.value(QStringLiteral("Width")), QStringLiteral("900"));
        QCOMPARE(rows.value(QStringLiteral("Height")), QStringLiteral("600"));
        QCOMPARE(rows.value(QStringLiteral("BKColor")), QStringLiteral("#ffffff"));
        // The last open path is stored with native separators.
        QCOMPARE(rows.value(QStringLiteral("LastOpenPath")), QDir::toNativeSeparators(QStringLiteral("/tmp/returns")));
        QVERIFY(rows.contains(QStringLiteral("LeftPaneSize")));
        QVERIFY(rows.contains(QStringLiteral("FontSize")));
        QVERIFY(rows.contains(QStringLiteral("LastImportPath")));
    }
};

// The moc include supplies the meta-object code for a Q_OBJECT class defined in this .cpp file.
QUILLORA_APP_TEST_MAIN(TestAppShell)
#include "test_appshell.moc"
