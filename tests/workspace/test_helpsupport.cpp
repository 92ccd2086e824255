/*
 * Checks the help-menu commands: the report of recent returns that were not filed online, the
 * edition-dependent help messages, email checking in the send-for-help dialog, and uploads of a
 * return file or the log to a local HTTP server. initTestCase installs a fixed clock, so report
 * names, upload name prefixes and release text are predictable, and trusts a test certificate
 * authority before any upload. cleanup closes every return after each test, so each test starts
 * with none open. Each upload test points the configured web server at its own local server, and
 * the Ok press on the dialog is scripted by fillHelp.
 */
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include "ActionShowReturn.h"
#include "AppGlobals.h"
#include "AppTestEnv.h"
#include "DlgSendFileForHelp.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "LocalHttpServer.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include "TestCertificates.h"
#include "WorkspaceTestSupport.h"

namespace {
// The endpoint the local server answers on; the upload tests check the request path against it.
const char* const kUploadPath = "/php/fileupload2.php";

// Saves a return at path; the T1 filing status of self and spouse (-1: no spouse).
void saveReturn(const QString& path, int selfStatus, int spouseStatus = -1)
{
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Smith")).on(1).integer(TaxData_T1New::FILING_STATUS, selfStatus);
    if (spouseStatus >= 0)
        b.spouse(9).name(QStringLiteral("Bob"), QStringLiteral("Smith")).on(1).integer(TaxData_T1New::FILING_STATUS,
                                                                                      spouseStatus);
    FamilyTaxData* h = b.build();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Saving must return 0; the built data is then cleared and deleted because this helper owns
    // it.
    QCOMPARE(h->SaveReturnFile(path, 1), 0);
    h->Clear();
    delete h;
}

QString readText(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty string, so a missing report shows up as a text mismatch
    // rather than a crash.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Fills the support dialog and presses Ok.
ModalDialogHelper::Action fillHelp(const QString& email, const QString& message)
{
    // The email and message are copied into the lambda, so the action stays valid after fillHelp
    // returns and runs once the dialog opens.
    return [email, message](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("edtEmail"))->setText(email);
        d->findChild<QTextEdit*>(QStringLiteral("edtMsg"))->setPlainText(message);
        ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
    };
}
} // namespace

class TestHelpSupport : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    // The fixed time behind the report file name and the upload name prefix; initTestCase installs
    // it and cleanupTestCase removes it.
    FixedTestClock clock{QDateTime(QDate(2026, 2, 19), QTime(15, 30, 12))};

    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    void closeAll() { closeAllReturns(window); }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        window = makeTestWindow(app, false);
        QVERIFY(window);
        // Every clock read in the app goes through this clock until it is reset to nullptr.
        gSetClock(&clock);
        TestCertificates::trustTestAuthority();
    }
    void cleanupTestCase()
    {
        closeAll();
        gSetClock(nullptr);
        delete window;
    }
    void cleanup() { closeAll(); }

    // ---- returns not filed online ----

    void reportEmpty()
    {
        // A name that matches no entry leaves the recent list empty, so the report scans zero
        // files.
        app->loadRecentFiles(QStringLiteral("no such name"));
        const QString report = QDir(QString(app->runDir)).filePath(QStringLiteral("empty.txt"));
        // Both counts start at -1 so the checks prove the function writes them even when there is
        // nothing to scan.
        int scanned = -1, notFiled = -1;
        QCOMPARE(MainWindow::writeNotFiledReport(report, scanned, notFiled), 0);
        QCOMPARE(scanned, 0);
        QCOMPARE(notFiled, 0);
        // With nothing scanned, the report holds only the summary line and a blank line.
        QCOMPARE(readText(report), QStringLiteral("Summary: Total files scaned: 0;  Not-filed files: 0\n\n"));
    }

    void report()
    {
        const QString dir = QString(app->config.RetPath);
        const QString filed = dir + QStringLiteral("/Filed.r25");
        const QString couple = dir + QStringLiteral("/Couple.r25");
        const QString gone = dir + QStringLiteral("/Gone.r25");
        const QString damaged = dir + QStringLiteral("/Damaged.r25");
        // Filed has its own status at 1; Couple has self at 1 and spouse at 0; Gone and Damaged
        // have 0 and are then spoiled below.
        saveReturn(filed, 1);
        saveReturn(couple, 1, 0);
        saveReturn(gone, 0);
        saveReturn(damaged, 0);
        // Gone is deleted and Damaged is cut to half its length, so neither can be read back.
        QFile::remove(gone);
        QFile d(damaged);
        QVERIFY(d.open(QIODevice::ReadWrite));
        d.resize(d.size() / 2);
        d.close();
        // All four go under one name, so loading that name gives exactly these four rows.
        for (const QString& p : {filed, couple, gone, damaged})
            app->updateRecentFile(QStringLiteral("Reported"), QString(), p);
        app->loadRecentFiles(QStringLiteral("Reported"));
        QCOMPARE(app->recentReturns.rowCount(), 4);

        // The prompter takes the message raised while reading the damaged file, so the report runs
        // without a real box.
        ScriptedPrompter prompter; // the damaged file's message
        const QString report = QDir(QString(app->runDir)).filePath(QStringLiteral("report.txt"));
        int scanned = 0, notFiled = 0;
        // scanned counts all four rows, unreadable ones included; notFiled counts only the couple,
        // because the unreadable files are not counted.
        QCOMPARE(MainWindow::writeNotFiledReport(report, scanned, notFiled), 0);
        QCOMPARE(scanned, 4);
        QCOMPARE(notFiled, 1);
        const QStringList lines = readText(report).split(QLatin1Char('\n'));
        QString expected;
        // The expected text is built in model row order, since the report numbers entries by row
        // and not by the order they were saved.
        for (int row = 0; row < 4; ++row) {
            const QString path = app->recentReturns.getFilePathAt(row);
            // Each entry starts with its row number, zero-padded to four digits, and the path; for
            // example row 2 gives "0002 " and then the path.
            const QString head = QStringLiteral("%1 %2").arg(row, 4, 10, QLatin1Char('0')).arg(path);
            if (path == filed) {
                // A fully filed return gets no entry, though its row number is still used up.
                QVERIFY(!lines.contains(head));
                continue;
            }
            // The deleted and the damaged file both report that the file could not be opened.
            QString status = QStringLiteral("===> file open failed");
            if (path == couple)
                status = QStringLiteral("===> Bob Smith: (not filed/unknown)  ");
            expected += head + QLatin1Char('\n') + status + QStringLiteral("\n\n");
        }
        expected += QStringLiteral("Summary: Total files scaned: 4;  Not-filed files: 1\n\n");
        QCOMPARE(readText(report), expected);
    }

    void reportFolderRefused()
    {
        const CString saved = app->runDir;
        QTemporaryDir dir;
        // A plain file sits where the run folder should be, so no report file can be created
        // inside it.
        writeFile(dir.filePath(QStringLiteral("run")), "a file, not a folder");
        app->runDir = dir.filePath(QStringLiteral("run"));
        ScriptedPrompter prompter;
        action("actionFind_Returns_Not_Filed_Online")->trigger();
        // runDir is restored before the check, so a failing QCOMPARE, which returns at once,
        // cannot leave it pointing at the file.
        app->runDir = saved;
        // The message names the full intended report path, whose digits come from the fixed clock.
        QCOMPARE(prompter.texts(), QStringList{"cannot create report file " + dir.filePath(QStringLiteral("run"))
                                               + QStringLiteral("/filing260219153012.txt")});
    }

    // ---- help ----

    void helpCommands_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("EFILE") << 1;
        QTest::newRow("NETFILE") << 2;
    }
    void helpCommands()
    {
        QFETCH(int, edition);
        // appEdition is global; it is restored before the checks so a failed row cannot leak its
        // edition into later tests.
        const unsigned char saved = appEdition;
        appEdition = static_cast<unsigned char>(edition);
        const QString title = edition == 2 ? QStringLiteral("Quillora 2025 for NetFile")
                                           : QStringLiteral("Quillora 2025 for EFile");
        ScriptedPrompter prompter;
        // Each of these four commands produces exactly one message-with-link record, with rows for
        // title, text, link caption, link and note.
        window->actionAbout();
        window->on_actionUpdate_Quillora_triggered();
        window->on_actionFind_Industry_Code_triggered();
        window->on_HelpDirectDepositForm();
        appEdition = saved;
        QCOMPARE(prompter.records.size(), 4);
        for (const auto& r : prompter.records)
            QCOMPARE(r.text, QStringLiteral("DlgMsgWithLink"));
        QCOMPARE(prompter.records[0].rows,
                 (QStringList{"About " + title, "This software is released on 2026-02-19.\n", "", "", ""}));
        const QStringList update = prompter.records[1].rows;
        QCOMPARE(update[0], "Update " + title);
        QVERIFY(update[1].startsWith(QStringLiteral("Today's anti-virus software favours software update by re-install.")));
        QCOMPARE(update[2], QStringLiteral("You can download %1 from the following link").arg(title));
        QVERIFY(update[3].startsWith(QStringLiteral("https://")));
        // The two editions differ only in the end of their download link.
        QVERIFY(update[3].endsWith(edition == 2 ? "/download25-in.html" : "/download25-do.html"));
        const QStringList industry = prompter.records[2].rows;
        QCOMPARE(industry.mid(0, 3), (QStringList{"Find Industry Code", "Industry code is a 6-digit code.",
                                                  "Find a industry code from the following web link:"}));
        QVERIFY(industry[3].endsWith(QStringLiteral("/imdb/p3VD.pl?Function=getVD&TVD=1369825")));
        const QStringList deposit = prompter.records[3].rows;
        QCOMPARE(deposit[0], QStringLiteral("Direct Deposit Enrolment"));
        QVERIFY(deposit[3].endsWith(QStringLiteral("/direct-deposit/individuals-canada/enrolment-form.html")));
        QVERIFY(!deposit[4].isEmpty());
    }

    // ---- support ----

    void emailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        // Accepted forms include dots, plus, percent, underscore and hyphen in the name part and a
        // multi-label domain.
        for (const char* ok : {"a.b@x.ca", "A@B.COM", "x@y.info", "first_last+tag%1@mail-host.example.org"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        // Rejected: a six-letter top-level domain, a leading space, trailing text, a domain with
        // no dot, an empty string and a space in the name part.
        for (const char* bad : {"x@y.museum", " a@b.ca", "a@b.ca x", "a@b", "", "a b@c.ca"})
            QTest::newRow(bad[0] ? bad : "empty") << QString::fromLatin1(bad) << false;
    }
    void emailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        // The static check and the dialog's accept() must agree on each address.
        QCOMPARE(DlgSendFileForHelp::isValidEmail(address), valid);
        DlgSendFileForHelp dlg(nullptr);
        dlg.show();
        dlg.findChild<QLineEdit*>(QStringLiteral("edtEmail"))->setText(address);
        ScriptedPrompter prompter;
        // An invalid address keeps the dialog open and Rejected, shows one prompt and leaves
        // email() empty; a valid one closes it as Accepted with the address.
        dlg.accept();
        QCOMPARE(dlg.isVisible(), !valid);
        QCOMPARE(dlg.result(), valid ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(prompter.texts(), valid ? QStringList{} : QStringList{"please enter a valid email address."});
        QCOMPARE(dlg.email(), valid ? address : QString());
    }

    void sendReturnFile()
    {
        LocalHttpServer site;
        // Port 0 makes the server pick a free port, which url() then reports.
        QVERIFY(site.listen(0, true));
        site.setReply(kUploadPath, 200, "ok");
        // The app's web server setting now points at the local server root, so uploads reach it.
        app->config.QuilloraWebServer = site.url(QString());
        const QString path = QDir(QString(app->config.RetPath)).filePath(QStringLiteral("Smith.r25"));
        saveReturn(path, 0);
        QByteArray bytes;
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The bytes on disk right after saving are what the upload must carry.
            bytes = f.readAll();
        }
        window->openReturnFile(path);
        QCOMPARE(window->openReturnCount(), 1);
        // A change after the save is not what is sent.
        window->currentReturn()->household()->GetForm(1)->SetText(TaxData_T1New::MAIL_CITY, QStringLiteral("Unsaved"));

        ScriptedPrompter prompter;
        ModalDialogHelper dlg(fillHelp(QStringLiteral("a@b.ca"), QStringLiteral("Please check line 15000.")));
        // Uses the menu action when the window has one, otherwise calls the slot directly.
        action("actionSend_Return_File_to_Quillora") ? action("actionSend_Return_File_to_Quillora")->trigger()
                                                      : window->onSendReturnFile();
        QVERIFY(dlg.ran());
        QCOMPARE(dlg.title(), QStringLiteral("Send Return File for Help"));
        QCOMPARE(site.requests.size(), 1);
        const LocalHttpServer::Request r = site.requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray(kUploadPath));
        const QList<LocalHttpServer::Request::Part> parts = r.multipartParts();
        QStringList names;
        for (const auto& p : parts)
            names << QString::fromLatin1(p.name);
        // Exactly four multipart parts, in this order.
        QCOMPARE(names, (QStringList{"email", "msg", "path", "file"}));
        QCOMPARE(parts[0].body, QByteArray("a@b.ca"));
        // The message part is the app title, a newline and the user's text.
        QCOMPARE(QString::fromUtf8(parts[1].body), appTitle + QStringLiteral("\nPlease check line 15000."));
        QCOMPARE(QString::fromUtf8(parts[2].body), path);
        // The file part's name is the base name prefixed with the clock's month, day, hour and
        // minute digits and a dash.
        QCOMPARE(parts[3].fileName, QByteArray("02191530-Smith.r25"));
        QCOMPARE(parts[3].body, bytes);
        QCOMPARE(prompter.texts(), QStringList{"file is sent successfully, we will contact you at a@b.ca"});
    }

    void sendUntitledReturn()
    {
        LocalHttpServer site;
        QVERIFY(site.listen(0, true));
        app->config.QuilloraWebServer = site.url(QString());
        window->openReturnTab(nullptr, ReturnFixtureBuilder(9).name(QStringLiteral("U"), QStringLiteral("T")).build());
        ScriptedPrompter prompter;
        window->onSendReturnFile();
        // A return that was never saved has no path, so the command stops at a prompt and sends
        // nothing.
        QCOMPARE(prompter.texts(), QStringList{"Please save return to a file first."});
        QVERIFY(site.requests.isEmpty());
    }

    void sendLogFile_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<bool>("debug");
        // The three rows cross a reachable or closed server with MODEDEBUG on or off.
        QTest::newRow("sent") << true << false;
        QTest::newRow("server closed") << false << false;
        QTest::newRow("server closed, MODEDEBUG") << false << true;
    }
    void sendLogFile()
    {
        QFETCH(bool, serverUp);
        QFETCH(bool, debug);
        LocalHttpServer site;
        QVERIFY(site.listen(0, true));
        site.setReply(kUploadPath, 200, "ok");
        app->config.QuilloraWebServer = site.url(QString());
        // Closing the server after it bound a port makes the upload fail.
        if (!serverUp)
            site.close();
        // The password is set and then written into the log, so the sent log can be checked for
        // masking.
        app->config.BusinessEFilePassword = QStringLiteral("s3cretPw");
        app->writeLog("login with s3cretPw");
        const bool savedDebug = app->config.MODEDEBUG;
        // MODEDEBUG decides whether supportlog.txt stays on disk after sending; the checks below
        // expect it to exist only in debug mode.
        app->config.MODEDEBUG = debug;
        const QString log = QString(app->runDir) + QStringLiteral("/supportlog.txt");
        // Any earlier log is removed so its presence reflects only this run.
        QFile::remove(log);

        ScriptedPrompter prompter;
        ModalDialogHelper dlg(fillHelp(QStringLiteral("a@b.ca"), QStringLiteral("It stopped.")));
        window->onSendLogFile();
        // Settings are restored before the checks so a failure cannot leave the password or debug
        // mode set.
        app->config.MODEDEBUG = savedDebug;
        app->config.BusinessEFilePassword.clear();
        QVERIFY(dlg.ran());
        QCOMPARE(dlg.title(), QStringLiteral("Send Log File for Help"));
        QCOMPARE(prompter.texts(), QStringList{serverUp ? "file is sent successfully, we will contact you at a@b.ca"
                                                        : "file is NOT sent, please contact us for solution."});
        QCOMPARE(QFile::exists(log), debug);
        if (debug) {
            const QString text = readText(log);
            QVERIFY(text.contains(QStringLiteral("Release: 20260219")));
            // The password is replaced by eight asterisks and does not appear anywhere in the kept
            // log.
            QVERIFY(text.contains(QStringLiteral("login with ********")));
            QVERIFY(!text.contains(QStringLiteral("s3cretPw")));
        }
        if (serverUp) {
            const QList<LocalHttpServer::Request::Part> parts = site.requests.first().multipartParts();
            QStringList items;
            for (const auto& p : parts)
                items << QString::fromLatin1(p.name) + QLatin1Char('=')
                             + (p.name == "file" ? QString::fromLatin1(p.fileName) : QString::fromUtf8(p.body));
            // Unlike the return upload, the log upload adds an uploaded part after path and before
            // file.
            QCOMPARE(items, (QStringList{"email=a@b.ca", "msg=Quillora 2025\nIt stopped.", "path=" + log,
                                         "uploaded=Quillora 2025", "file=02191530-supportlog.txt"}));
        }
    }
};

// Builds the test executable's main around this class and its shared app setup.
QUILLORA_APP_TEST_MAIN(TestHelpSupport)
#include "test_helpsupport.moc"
