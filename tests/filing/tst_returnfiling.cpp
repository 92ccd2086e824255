// Filing a whole return online from the workspace: the gates and rules of the
// command, the submission dialog's EFILE and NETFILE roads against the fake
// agency (and the fake signing service for the filing report), the outcome
// dialog, and what the return, its file, the logs and the history keep.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextBrowser>

#include <memory>

#include "FilingTestBase.h"
#include "AppGlobals.h"
#include "AppTestEnv.h"
#include "CBasicEvent.h"
#include "CNetfileResultDlg.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "EfileServices.h"
#include "FakeAgency.h"
#include "FakeSealbook.h"
#include "FilingAvailability.h"
#include "FixedClock.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "PrintLibrary.h"
#include "ScriptedPrompter.h"
#include "CReturnSettings.h"
#include "TaxData_T1New.h"
#include "TaxData_Slip_T4.h"
#include "validation/ValidationMsgStruct.h"
#include "TaxData_T183New.h"
#include "TestCertificates.h"
#include "ui_CNetfileResultDlg.h"

namespace {
using T1 = TaxData_T1New;

// Runs person validation for the current edition and returns the error count that ValidatePerson
// reports. Each message of every group is also logged as a warning, so a test that expects zero
// shows why it got more. The callers use it to prove a return is valid before filing
// (efileEndToEnd) or invalid on purpose (firstRefusalOnly).
int validationErrors(FamilyTaxData* h)
{
    // ValidatePerson fills this list, and the groups are released with FreeList before returning,
    // so no pointer from it may be kept.
    QList<ValidationMsgStruct*> groups;
    CString name;
    const int n = h->ValidatePerson(static_cast<unsigned char>(appEdition), groups, name, false, false);
    for (const ValidationMsgStruct* g : groups)
        for (const QString& m : g->messages)
            qWarning("validation: %s", qPrintable(m));
    // n was read before the free, so the count stays valid after the groups are gone.
    ValidationMsgStruct::FreeList(groups);
    return n;
}
using Step = ModalDialogHelper::Step;

// Only a prefix of this text is ever compared. questions uses startsWith and efileEndToEnd
// compares the first 40 characters, so the rest of the question may change without breaking the
// tests.
const char* const kMultiYear = "<h3>EFile accepts the current year (2025) and up to 7 prior-year returns.";
// questions uses this to tell the re-file notice apart from the warning dialogs: a yes/no dialog
// whose rows contain this text is the notice, and any other counts as a warning.
const char* const kRefileNotice = "Please note that this is an Amended Return for Re-File purpose.";
// Expected in the outcome details and in the accepted-return history when the agency's reply
// carries this code (the cv-2139 reply). efileEndToEnd also checks that it never reaches the
// filing log.
const char* const kNotice2139 = "(E) 2139 - The CRA is performing pre-assessment verification on this return.";
// The second notice, expected only for the cv-24 reply; efileOutcomes checks each notice appears
// exactly when its row names it.
const char* const kNotice24 = "(E) 24 - The CRA may perform a verification of this taxpayer's return.";

// What the outcome dialog showed.
struct Outcome {
    // Filled by readOutcome from the outcome dialog's title and its four widgets, which are looked
    // up by object name.
    QString title, overview, details, bottom, link;
};

// Returns a dialog action that copies the outcome dialog's texts into out, then presses Ok so the
// filing command can return. out is captured by reference, so it must outlive the helper's run. If
// a widget is renamed, findChild yields null and the test crashes instead of failing a compare.
ModalDialogHelper::Action readOutcome(Outcome& out)
{
    return [&out](QWidget* d) {
        out.title = d->windowTitle();
        out.overview = d->findChild<QLabel*>(QStringLiteral("lblOverview"))->text();
        out.details = d->findChild<QTextBrowser*>(QStringLiteral("pteDetails"))->toPlainText();
        out.bottom = d->findChild<QLabel*>(QStringLiteral("lblBottom"))->text();
        out.link = d->findChild<QLabel*>(QStringLiteral("lblLink"))->text();
        ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
    };
}

// Reads a text field of the first person's T1. The tests use it for CONFIRMATION, which holds
// either the agency's number or, on rejection, a code text.
QString t1Text(FamilyTaxData* h, int field)
{
    return h->GetSelf()->GetT1()->GetText(field);
}

// Integer counterpart, used mainly for FILING_STATUS, which the tests expect to be 1 after an
// accepted filing and 0 otherwise.
int t1Int(FamilyTaxData* h, int field)
{
    return h->GetSelf()->GetT1()->GetInt(field);
}

// The t1:T1Return element of a text.
QByteArray t1ReturnOf(const QByteArray& text)
{
    // Both tags are searched from the start of the text, and a miss on either one gives an empty
    // result.
    const int from = text.indexOf("<t1:T1Return");
    const int to = text.indexOf("</t1:T1Return>");
    // 14 is the length of the closing tag, so the slice ends just after it. For example, with from
    // = 10 and to = 100 the length is 104, covering bytes 10 to 113. Two texts that both lack the
    // element compare equal, which is why efileEndToEnd first checks the expected side is
    // non-empty.
    return from < 0 || to < 0 ? QByteArray() : text.mid(from, to + 14 - from);
}

// Counts history rows for one event id in the application's database. It returns -1 when the query
// fails to run or yields no row, so a broken query cannot pass for "no rows".
int eventRows(int eventId)
{
    QSqlQuery q(TabWndApp::instance()->dbManager.db);
    q.prepare(QStringLiteral("select count(*) from tb_history where eventid = ?"));
    q.addBindValue(eventId);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}
} // namespace

// Builds on FilingTestBase for the shared rig: app, agency (the fake agency), sealbook (the fake
// signing service), clock, window, dir and openReturn.
class TestReturnFiling : public FilingTestBase
{
    Q_OBJECT

private slots:
    // The rig is started once for the whole test case and stopped once at the end; configureRig
    // and cleanupRig wrap each test function.
    void initTestCase() { startRig(); }
    void cleanupTestCase() { stopRig(); }
    // Gives each test function the same starting config. NoWarningMsg is on, so warnings do not
    // prompt unless a test clears it (questions, debugCopy). The default EFILE reply is cv-0,
    // which efileOutcomes shows is accepted with no notice.
    void init()
    {
        configureRig();
        CT1AppConfig& c = app->config;
        c.NoWarningMsg = true;
        // NETFILE posts here; netfileServiceDown stops the server behind this address. The EFILE
        // road instead follows EOLSERVER, as efileServiceDown shows.
        c.NETFILESERVER = agency->host();
        agency->setEfileReply(QStringLiteral("filing/reply-efile-cv-0.xml"));
        publish();
    }
    void cleanup() { cleanupRig(); }

    // ---- the gates ----
    void gates_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("refile");
        QTest::addColumn<bool>("refileOn");
        // An empty stopText means the command passed the gates.
        QTest::addColumn<QString>("stopText"); // empty: the command went on

        // The message shown when the date falls before the season's first day.
        const QString tryAgain = QStringLiteral("CRA NetFile/EFile for new tax season starts on (2026-02-23). Please try "
                                                "again when this day arrives.");
        // The message shown when a re-file return meets switched-off re-filing; it reuses the
        // season sentence with a different second half.
        const QString certified = QStringLiteral("CRA NetFile/EFile for new tax season starts on (2026-02-23). A "
                                                 "certified version will be released a few days before this date.");
        // The day before the season stops the command, while the next row shows the first day
        // itself passes, so the boundary is inclusive.
        QTest::newRow("day before the season") << QDate(2026, 2, 22) << false << false << true << tryAgain;
        QTest::newRow("first day of the season") << QDate(2026, 2, 23) << false << false << true << QString();
        // Debug mode lets a date weeks before the season through.
        QTest::newRow("debug ignores the date") << QDate(2026, 1, 5) << true << false << true << QString();
        // The date is inside the season, so only the REFILE flag against
        // FilingAvailability::refile being off can stop it; the next row shows debug mode lifts
        // that stop too.
        QTest::newRow("re-filing off") << QDate(2026, 3, 1) << false << true << false << certified;
        QTest::newRow("re-filing off, debug turns it on") << QDate(2026, 3, 1) << true << true << false << QString();
    }
    // Every row files a bankrupt return. When the gates let the command on, the first prompt is
    // that rule's "information" refusal and no dialog opens, which proves the gates passed without
    // anything reaching the agency. In every row, FILING_STATUS must stay 0.
    void gates()
    {
        QFETCH(QDate, today);
        QFETCH(bool, debug);
        QFETCH(bool, refile);
        QFETCH(bool, refileOn);
        QFETCH(QString, stopText);
        // Only the date matters to the rows; 9:00 just makes a full date-time for the fixed clock.
        clock->set(QDateTime(today, QTime(9, 0)));
        app->config.MODEDEBUG = debug;
        publish();
        // Set after publish, directly on the static flag that the re-file gate reads.
        FilingAvailability::refile = refileOn;
        // An ineligible return: going on shows the refusal of a rule.
        auto page = openReturn([&](ReturnFixtureBuilder& b) {
            // The bankruptcy date and return kind make the return ineligible, so the command
            // always ends at a refusal and never files.
            b.on(1).date(T1::BANKRUPTCY_DATE, QDate(2025, 4, 1)).integer(T1::BANKRUPT_RETURN, 2);
            if (refile)
                b.integer(T1::REFILE, 1);
        });
        QVERIFY(page);
        // The prompter records every message box and dialog shown while it is in scope, in order.
        ScriptedPrompter prompter;
        page->fileReturnOnline();
        QVERIFY(!prompter.records.isEmpty());
        const ScriptedPrompter::Record& first = prompter.records.first();
        // The went-on case: the refusal comes first, and no dialog of any kind was opened.
        if (stopText.isEmpty()) {
            QCOMPARE(first.kind, QStringLiteral("information"));
            QCOMPARE(prompter.count(QStringLiteral("dialog")), 0);
        } else {
            // The stopped case: the link dialog is the only prompt, and its rows carry the title,
            // the stop text and the FAQ link.
            QCOMPARE(prompter.records.size(), 1);
            QCOMPARE(first.text, QString::fromLatin1(DlgMsgWithLink::Name));
            QCOMPARE(first.rows.value(DlgMsgWithLink::RowTitle), QStringLiteral("Quillora 2025"));
            QCOMPARE(first.rows.value(DlgMsgWithLink::RowMsg1), stopText);
            QCOMPARE(first.rows.value(DlgMsgWithLink::RowMsg2), QStringLiteral("Please refer the following URL:"));
            QCOMPARE(first.rows.value(DlgMsgWithLink::RowLink),
                     QStringLiteral("https://www.quillora.test/faq/index.php?action=artikel&cat=6&id=16&artlang=en"));
        }
        QCOMPARE(t1Int(page->household(), T1::FILING_STATUS), 0);
    }

    // ---- the rules and the questions ----
    void firstRefusalOnly()
    {
        // A return with several faults: it is bankrupt, and its T4 slip has no employer. So both
        // validation and the eligibility rules would complain.
        auto page = openReturn([](ReturnFixtureBuilder& b) {
            b.on(1)
                .text(T1::SIN, QStringLiteral("091234567"))
                .date(T1::BANKRUPTCY_DATE, QDate(2025, 4, 1))
                .integer(T1::BANKRUPT_RETURN, 2);
            b.slip(1).amount(14, 100); // a T4 without its employer
        });
        // The return fails validation, yet the command below must still show only the first
        // eligibility refusal and no validation messages.
        QVERIFY(validationErrors(page->household()) > 0);
        std::list<CString> all;
        // Collects every eligibility refusal for person 1. More than one must exist, or the check
        // that only the first is shown would prove nothing.
        page->household()->CheckEfileEligibility(1, all);
        QVERIFY(all.size() > 1);
        ScriptedPrompter prompter;
        page->fileReturnOnline();
        // The command shows the first refusal alone and stops there.
        QCOMPARE(prompter.texts(), QStringList{all.front()});
        // A refused return logs no submission-started event.
        QCOMPARE(eventRows(CBasicEvent::EventSubmissionStarted), 0);
    }

    // All four pairs of first filing or re-file, with warnings shown or suppressed.
    void questions_data()
    {
        QTest::addColumn<bool>("refile");
        QTest::addColumn<bool>("noWarning");
        QTest::newRow("first filing") << false << false;
        QTest::newRow("first filing, no warnings") << false << true;
        QTest::newRow("re-file") << true << false;
        QTest::newRow("re-file, no warnings") << true << true;
    }
    void questions()
    {
        QFETCH(bool, refile);
        QFETCH(bool, noWarning);
        // Set without publish, unlike the other config changes in gates; the assertions below show
        // the command still honours it.
        app->config.NoWarningMsg = noWarning;
        auto page = openReturn([&](ReturnFixtureBuilder& b) {
            if (refile)
                b.on(1).integer(T1::REFILE, 1);
        });
        // The re-file row gets form 159 created for the first person (the true argument) and
        // filled from form 93 before filing.
        if (refile) {
            IndividualTaxData* self = page->household()->GetSelf();
            self->GetForm(159, 0, true)->CopyFrom(self->GetForm(93));
        }
        // Every warning and the re-file notice are answered Yes, the
        // multiple-year question No; the submission dialog is cancelled.
        ScriptedPrompter prompter;
        // Only a first filing asks the multiple-year question, so only then is a No answer queued
        // for it.
        if (!refile)
            prompter.answerButton(QMessageBox::No);
        // Thirty Yes answers are queued, enough for however many warning dialogs and the re-file
        // notice appear; the ones left over are never used.
        for (int i = 0; i < 30; ++i)
            prompter.answerDialog(1);
        // Cancelling the submission dialog ends the command before anything is posted, which the
        // final check on the agency confirms.
        ModalDialogHelper helper({{QStringLiteral("CNetfileResultDlg"), press(QDialogButtonBox::Cancel)}});
        page->fileReturnOnline();

        // Sorts the records: the multiple-year question by its prefix, and each yes/no dialog into
        // either the re-file notice or a warning.
        bool multiYear = false, notice = false;
        int warnings = 0;
        for (const ScriptedPrompter::Record& r : prompter.records) {
            multiYear |= r.text.startsWith(QLatin1String(kMultiYear));
            if (r.kind == QLatin1String("dialog") && r.text == QLatin1String(CYesNoContinueDlg::Name)) {
                if (r.rows.contains(QLatin1String(kRefileNotice)))
                    notice = true;
                else
                    ++warnings;
            }
        }
        // Expects the question only on a first filing, the notice only on a re-file, and warnings
        // only when NoWarningMsg is off.
        QCOMPARE(multiYear, !refile);
        QCOMPARE(notice, refile);
        QCOMPARE(warnings > 0, !noWarning);
        QVERIFY(helper.ran());
        // The multiple-year flag stays 0, because the question was answered No or never asked.
        QCOMPARE(t1Int(page->household(), T1::MULTI_YEAR), 0);
        QCOMPARE(agency->received().size(), 0);
    }

    // ---- EFILE from the main window's filing action ----
    void efileEndToEnd()
    {
        // With backups on, the filing's save also writes main_backup.25t beside the return, which
        // the loop checks.
        app->config.SaveBackup = 1;
        agency->setEfileReply(QStringLiteral("filing/reply-efile-cv-2139.xml"));
        // A complete return that must pass validation, so the filing goes all the way to the
        // agency.
        Household h = makeEfileReturn(9, completeReturn, true);
        h->CalculateReturns();
        QCOMPARE(validationErrors(h.get()), 0);
        const QString path = dir.filePath(QStringLiteral("main.25t"));
        // Saving first lets the loop prove the accepted filing rewrote the file, by comparing its
        // bytes.
        QCOMPARE(h->SaveReturnFile(path, appEdition), 0);
        const QByteArray before = fileBytes(path);
        const QFileInfo info(path);
        FamilyTaxData* household = h.get();
        // The tab takes the household from h via release; household keeps a plain pointer for the
        // checks that follow.
        Form_Return* page = window->openReturnTab(&info, h.release());
        QVERIFY(page);
        // The person summary that the submission dialog is expected to show in lblResult_2.
        const QString summary = household->GetPersonSummary();

        // Files the same return twice. Each round must write one more "Name: " entry to the filing
        // log and send one filing report, while the history keeps a single submission-started and
        // a single accepted event across both rounds.
        for (int round = 0; round < 2; ++round) {
            // Clearing both request lists makes every count below cover only this round.
            agency->clearReceived();
            sealbook->server.requests.clear();
            ScriptedPrompter prompter;
            // Yes to the multiple-year question, which sets MultipleTaxYearReturnIndicator to 1 in
            // the posted body.
            prompter.answerButton(QMessageBox::Yes);
            QString caption, summaryLine, okText;
            Outcome out;
            // The steps run in order: first the submission dialog is read and its Ok pressed, then
            // the outcome dialog is read.
            ModalDialogHelper helper({{QStringLiteral("CNetfileResultDlg"),
                                       [&](QWidget* d) {
                                           caption = d->findChild<QLabel*>(QStringLiteral("lblResult"))->text();
                                           summaryLine = d->findChild<QLabel*>(QStringLiteral("lblResult_2"))->text();
                                           okText = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
                                           // Outside debug mode the test-case field stays hidden;
                                           // debugCopy shows it appears in debug mode.
                                           QVERIFY(d->findChild<QLineEdit*>(QStringLiteral("edtTestcase"))->isHidden());
                                           ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
                                       }},
                                      {QStringLiteral("DlgFilingResult"), readOutcome(out)}});
            // Triggers the main window's filing action instead of calling the page directly, so
            // the route from the menu command is covered.
            window->findChild<QAction*>(QStringLiteral("actionInternetFiling"))->trigger();
            QVERIFY(helper.finished());
            // The first prompt is the multiple-year question, checked by its first 40 characters.
            QCOMPARE(prompter.records.first().text.left(40), QString::fromLatin1(kMultiYear).left(40));
            QCOMPARE(caption, QStringLiteral("EFile (by Tax Professional)"));
            QCOMPARE(okText, QStringLiteral("EFile Return"));
            QCOMPARE(summaryLine, summary);
            QCOMPARE(helper.seen().first().title, QStringLiteral("EFile Tax Return to CRA"));

            const QList<FakeAgency::Received> got = agency->received();
            QCOMPARE(got.size(), 1);
            QCOMPARE(got[0].path, QByteArray(FakeAgency::efilePath));
            QString expected;
            // Builds the expected XML from the same household. Only the t1:T1Return element is
            // compared with the posted body; the rest of the body is not.
            household->GenerateT1ReturnXML(expected, 1);
            QVERIFY(!t1ReturnOf(expected.toUtf8()).isEmpty());
            QCOMPARE(t1ReturnOf(got[0].body), t1ReturnOf(expected.toUtf8()));
            QVERIFY(got[0].body.contains("<t1:MultipleTaxYearReturnIndicator>1</t1:MultipleTaxYearReturnIndicator>"));

            QCOMPARE(out.title, QStringLiteral("Efile Filing Result"));
            // The date in the overview comes from the rig's fixed clock, so the text is stable.
            QVERIFY2(out.overview.startsWith(QStringLiteral("Efile is submitted successfully. Result code is [0]. The "
                                                            "confirmation number is [A7Q3K9].\n2026-03-02 10:15:00")),
                     qPrintable(out.overview));
            QCOMPARE(out.bottom, QStringLiteral("Check filing log file (0)"));
            QVERIFY(out.link.contains(QStringLiteral("efilelog.txt")));
            // The cv-2139 reply puts its notice in the details.
            QVERIFY(out.details.contains(QLatin1String(kNotice2139)));

            QCOMPARE(t1Int(household, T1::FILING_STATUS), 1);
            QCOMPARE(t1Text(household, T1::CONFIRMATION), QStringLiteral("A7Q3K9"));
            // An accepted EFILE rewrites the saved return, and the backup copy appears next to it.
            QVERIFY(fileBytes(path) != before);
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("main_backup.25t"))));

            // The filing log keeps every accepted filing, so after round r it holds r + 1 entries.
            // The notice code is never written to it.
            const QByteArray log = fileBytes(runFile("efilelog.txt"));
            QCOMPARE(log.count("Name: "), round + 1);
            QVERIFY(!log.contains("2139"));
            // Exactly one filing report goes to the signing service's /api/filing per accepted
            // EFILE.
            int filingReports = 0;
            for (const auto& r : sealbook->server.requests.list())
                filingReports += r.path == "/api/filing";
            QCOMPARE(filingReports, 1);
        }
        CString history;
        // findEvent returns 1 and fills history with the accepted event's text, which keeps the
        // 2139 notice.
        QCOMPARE(CBasicEvent::findEvent(app->dbManager.db, CBasicEvent::EventReturnAccepted, history, false), 1);
        QVERIFY(history.contains(QLatin1String(kNotice2139)));
        QCOMPARE(eventRows(CBasicEvent::EventSubmissionStarted), 1);
        QCOMPARE(eventRows(CBasicEvent::EventReturnAccepted), 1);
    }

    // ---- EFILE outcomes ----
    void efileOutcomes_data()
    {
        // One row per agency reply, naming what the outcome dialog and the T1 must show.
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("overview");     // the overview begins with it
        QTest::addColumn<QString>("notice");       // in the details (empty: none of the two)
        QTest::addColumn<QString>("confirmation"); // kept in the T1

        // The accepted rows all share this overview start; the cv code in the reply changes only
        // which notice appears.
        const QString ok = QStringLiteral("Efile is submitted successfully. Result code is [0]. The confirmation "
                                          "number is [A7Q3K9].\n");
        QTest::newRow("cv 2139") << "filing/reply-efile-cv-2139.xml" << true << ok << QString(kNotice2139) << "A7Q3K9";
        QTest::newRow("cv 24") << "filing/reply-efile-cv-24.xml" << true << ok << QString(kNotice24) << "A7Q3K9";
        // Replies with cv 0, an empty cv or cv 99 are still accepted, with no notice in the
        // details.
        QTest::newRow("cv 0") << "filing/reply-efile-cv-0.xml" << true << ok << QString() << "A7Q3K9";
        QTest::newRow("cv empty") << "filing/reply-efile-cv-empty.xml" << true << ok << QString() << "A7Q3K9";
        QTest::newRow("cv 99") << "filing/reply-efile-cv-99.xml" << true << ok << QString() << "A7Q3K9";
        // A rejection stores a code text instead of a confirmation number in CONFIRMATION, here
        // with its clue code.
        QTest::newRow("rejected 1840")
            << "efile/reply-efile-1840.xml" << false
            << "Efile submission for [Ann Lee] failed. Document Control Number is [R1234D0000777].\nEFile result code "
               "is [1840], Error clue codes are [00233]. "
            << QString() << "code=1840, clue=00233";
        // Without clue codes, the overview names only the result code and is followed by the
        // clock's time.
        QTest::newRow("rejected 1200")
            << "filing/reply-efile-1200.xml" << false
            << "Efile submission for [Ann Lee] failed. Document Control Number is [R1234D0000777].\nEFile result code "
               "is [1200]. 2026-03-02 10:15:00"
            << QString() << "code=1200";
    }
    void efileOutcomes()
    {
        QFETCH(QString, reply);
        QFETCH(bool, accepted);
        QFETCH(QString, overview);
        QFETCH(QString, notice);
        QFETCH(QString, confirmation);
        agency->setEfileReply(reply);
        QString path;
        // Opens a saved return and receives its path, so the file can be compared byte for byte
        // afterwards.
        auto page = openReturn(nullptr, &path);
        QVERIFY(page);
        const QByteArray before = fileBytes(path);
        ScriptedPrompter prompter;
        Outcome out;
        ModalDialogHelper helper({{QStringLiteral("CNetfileResultDlg"), press(QDialogButtonBox::Ok)},
                                  {QStringLiteral("DlgFilingResult"), readOutcome(out)}});
        page->fileReturnOnline();
        QVERIFY(helper.finished());
        QVERIFY2(out.overview.startsWith(overview), qPrintable(out.overview));
        // Each notice is in the details exactly when the row names it, so the notice of another
        // code fails the test.
        QCOMPARE(out.details.contains(QLatin1String(kNotice2139)), notice == QLatin1String(kNotice2139));
        QCOMPARE(out.details.contains(QLatin1String(kNotice24)), notice == QLatin1String(kNotice24));
        QCOMPARE(t1Text(page->household(), T1::CONFIRMATION), confirmation);
        QCOMPARE(t1Int(page->household(), T1::FILING_STATUS), accepted ? 1 : 0);
        // An acceptance links the filing log, while a rejection links the result file instead.
        QVERIFY(out.link.contains(QLatin1String(accepted ? "efilelog.txt" : "efileresult.txt")));
        // The filing log is created only when a filing is accepted.
        QCOMPARE(QFile::exists(runFile("efilelog.txt")), accepted);
        // A rejected filing leaves the saved file exactly as it was.
        if (!accepted)
            QCOMPARE(fileBytes(path), before);
    }

    void efileServiceDown()
    {
        // Starting and then stopping a fake agency yields an address with nothing listening, so
        // the post fails to connect.
        FakeAgency down;
        QVERIFY(down.start());
        down.stop();
        // EFILE goes to EOLSERVER, so only that road is broken here.
        app->config.EOLSERVER = down.host();
        QString path;
        auto page = openReturn(nullptr, &path);
        const QByteArray before = fileBytes(path);
        ScriptedPrompter prompter;
        Outcome out;
        ModalDialogHelper helper({{QStringLiteral("CNetfileResultDlg"), press(QDialogButtonBox::Ok)},
                                  {QStringLiteral("DlgFilingResult"), readOutcome(out)}});
        page->fileReturnOnline();
        QVERIFY(helper.finished());
        QCOMPARE(out.overview, QStringLiteral("EFile Filing Failed"));
        // A failed post reports code 106 in the details and points to the result file.
        QCOMPARE(out.details, QStringLiteral("Msg: efile failed, check firewall and write file access; Code: 106."));
        QCOMPARE(out.bottom, QStringLiteral("Check filing result file"));
        QVERIFY(out.link.contains(QStringLiteral("efileresult.txt")));
        // A failed post changes neither the saved file nor the confirmation, and sends no filing
        // report.
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(t1Text(page->household(), T1::CONFIRMATION), QString());
        QVERIFY(sealbook->server.requests.isEmpty());
    }

    // ---- the guard, Cancel and the EFILER settings ----
    void guardAndCancel()
    {
        auto page = openReturn();
        FamilyTaxData* h = page->household();
        // A minimal body; the final check on the agency shows none of the three dialogs posts it.
        CString xml = QStringLiteral("<t1:T1Return/>");
        {
            // The submission dialog is built directly, to exercise its guard and buttons without
            // the command in front of it.
            CNetfileResultDlg dlg(1, h, 0, &xml, page.get());
            // With submitLock already held, submit() does not accept. The lock is released before
            // the dialog is destroyed.
            dlg.submitLock.lock();
            dlg.submit();
            dlg.submitLock.unlock();
            QVERIFY(!dlg.accepted);
        }
        {
            // Cancel closes the dialog unaccepted and leaves the confirmation empty.
            CNetfileResultDlg dlg(1, h, 0, &xml, page.get());
            ModalDialogHelper helper(press(QDialogButtonBox::Cancel));
            dlg.exec();
            QVERIFY(helper.ran());
            QVERIFY(!dlg.accepted);
            QVERIFY(dlg.confirmation.isEmpty());
        }
        // Without an EFiler password, Ok shows the preference message and the dialog is not
        // accepted.
        app->config.BusinessEFilePassword.clear();
        {
            ScriptedPrompter prompter;
            CNetfileResultDlg dlg(1, h, 0, &xml, page.get());
            ModalDialogHelper helper(press(QDialogButtonBox::Ok));
            dlg.exec();
            QVERIFY(helper.ran());
            QVERIFY(!dlg.accepted);
            QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Please enter EFiler ID/password and RepID into "
                                                                  "preference from menu Start | Preference.")});
        }
        QCOMPARE(agency->received().size(), 0);
    }

    // ---- NETFILE ----
    void netfile_data()
    {
        // The wizard is expected when an amount owing or a refund is at least a cent, or an e-mail
        // address is given.
        QTest::addColumn<QString>("email");
        QTest::addColumn<double>("owing");
        QTest::addColumn<double>("refund");
        QTest::addColumn<bool>("wizard");
        QTest::newRow("no e-mail, a cent owing") << QString() << 0.01 << 0.0 << true;
        QTest::newRow("no e-mail, a cent of refund") << QString() << 0.0 << 0.01 << true;
        // 0.009 is under a cent, so with no e-mail no wizard opens and helper.finished() must be
        // false.
        QTest::newRow("no e-mail, less than a cent") << QString() << 0.009 << 0.0 << false;
        QTest::newRow("e-mail, nothing owed") << QStringLiteral("ann@example.com") << 0.0 << 0.0 << true;
    }
    void netfile()
    {
        QFETCH(QString, email);
        QFETCH(double, owing);
        QFETCH(double, refund);
        QFETCH(bool, wizard);
        // Edition 2 takes the NETFILE road, which has its own caption, title and terms dialog.
        appEdition = 2;
        publish();
        auto page = openReturn([&](ReturnFixtureBuilder& b) { b.on(1).text(T1::EMAIL, email); });
        CTaxData_Form* t1 = page->household()->GetSelf()->GetT1();
        // The owing and refund lines are set after the return is opened, so they hold the row's
        // values when the command reads them.
        t1->SetAmount(TaxData_T1New::L_48500, owing);
        t1->SetAmount(TaxData_T1New::L_48400, refund);
        ScriptedPrompter prompter;
        // No to the multiple-year question.
        prompter.answerButton(QMessageBox::No);
        Outcome out;
        QString wizardTitle, caption;
        // The steps: Ok on the submission dialog, accept the terms, read the outcome, then reject
        // the wizard. The last step is only reached when the wizard opens.
        ModalDialogHelper helper(
            {{QStringLiteral("CNetfileResultDlg"),
              [&](QWidget* d) {
                  caption = d->findChild<QLabel*>(QStringLiteral("lblResult"))->text();
                  ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
              }},
             {QStringLiteral("DlgFilingTerm"),
              [](QWidget* d) {
                  d->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
                  ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
              }},
             {QStringLiteral("DlgFilingResult"), readOutcome(out)},
             {QStringLiteral("WizardBase"),
              [&](QWidget* d) {
                  wizardTitle = d->windowTitle();
                  static_cast<QDialog*>(d)->reject();
              }}},
            2000);
        page->fileReturnOnline();
        QCOMPARE(caption, QStringLiteral("NetFile (for youself, family member or friend's tax return)"));
        QCOMPARE(helper.seen().first().title, QStringLiteral("NetFile Tax Return to CRA"));
        QVERIFY2(out.overview.startsWith(QStringLiteral("Netfile is submitted successfully. The confirmation code is "
                                                        "[N5X2P8].\nResult code is [")),
                 qPrintable(out.overview));
        QCOMPARE(out.bottom, QStringLiteral("Check filing log file"));
        // finished() is true only if the wizard step ran too, so it matches the row's wizard
        // column.
        QCOMPARE(helper.finished(), wizard);
        if (wizard)
            QCOMPARE(wizardTitle, QStringLiteral("CRA Online Service"));
        QCOMPARE(t1Int(page->household(), T1::FILING_STATUS), 1);
        QCOMPARE(t1Text(page->household(), T1::CONFIRMATION), QStringLiteral("N5X2P8"));
        // NETFILE sends no filing report to the signing service.
        QVERIFY(sealbook->server.requests.isEmpty());
    }

    void netfileRejected()
    {
        appEdition = 2;
        publish();
        // The processing reply makes the NETFILE submission unsuccessful.
        agency->setNetfileReply(QStringLiteral("efile/reply-netfile-processing.xml"));
        QString path;
        auto page = openReturn(nullptr, &path);
        const QByteArray before = fileBytes(path);
        ScriptedPrompter prompter;
        prompter.answerButton(QMessageBox::No);
        Outcome out;
        ModalDialogHelper helper({{QStringLiteral("CNetfileResultDlg"), press(QDialogButtonBox::Ok)},
                                  {QStringLiteral("DlgFilingTerm"),
                                   [](QWidget* d) {
                                       d->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
                                       ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
                                   }},
                                  {QStringLiteral("DlgFilingResult"), readOutcome(out)}});
        page->fileReturnOnline();
        QVERIFY(helper.finished());
        QVERIFY2(out.overview.startsWith(QStringLiteral("Netfile submission is NOT successful!\nResult code is [")),
                 qPrintable(out.overview));
        QCOMPARE(out.bottom, QStringLiteral("Check filing result file"));
        QVERIFY(out.link.contains(QStringLiteral("efileresult.txt")));
        // An unsuccessful NETFILE leaves the status, the confirmation and the saved file
        // unchanged, and creates no filing log.
        QCOMPARE(t1Int(page->household(), T1::FILING_STATUS), 0);
        QCOMPARE(t1Text(page->household(), T1::CONFIRMATION), QString());
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFile::exists(runFile("efilelog.txt")));
    }

    void netfileServiceDown()
    {
        appEdition = 2;
        publish();
        // The server runs until the terms dialog, so every step before that sees a live server.
        // Stopping it inside that step makes the post itself fail.
        FakeAgency down;
        QVERIFY(down.start());
        app->config.NETFILESERVER = down.host();
        auto page = openReturn();
        ScriptedPrompter prompter;
        prompter.answerButton(QMessageBox::No);
        Outcome out;
        ModalDialogHelper helper({{QStringLiteral("CNetfileResultDlg"), press(QDialogButtonBox::Ok)},
                                  {QStringLiteral("DlgFilingTerm"),
                                   [&](QWidget* d) {
                                       down.stop();
                                       d->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
                                       ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
                                   }},
                                  {QStringLiteral("DlgFilingResult"), readOutcome(out)}});
        page->fileReturnOnline();
        QVERIFY(helper.finished());
        QCOMPARE(out.overview, QStringLiteral("NetFile Filing Failed"));
        // A connection failure on the NETFILE road reports code -20.
        QCOMPARE(out.details, QStringLiteral("Msg: cannot connect to CRA server, check firewall and CRA system "
                                             "status; Code: -20."));
        QCOMPARE(t1Int(page->household(), T1::FILING_STATUS), 0);
    }

    // ---- the debug copy of the filed XML ----
    void debugCopy()
    {
        // Debug mode writes a copy of the filed XML to the run folder and shows the test-case
        // field.
        app->config.MODEDEBUG = true;
        publish();
        auto page = openReturn();
        // The copy's path in the run folder, built from the person's name and the year.
        const QString copy = runFile("Ann_Lee_2025.xml");
        ScriptedPrompter prompter;
        prompter.answerButton(QMessageBox::No);
        QByteArray whileOpen;
        bool testFieldShown = false;
        ModalDialogHelper helper({{QStringLiteral("CNetfileResultDlg"),
                                   [&](QWidget* d) {
                                       // Read while the submission dialog is still open, because
                                       // the copy is gone once the command ends.
                                       whileOpen = fileBytes(copy);
                                       testFieldShown =
                                           !d->findChild<QLineEdit*>(QStringLiteral("edtTestcase"))->isHidden();
                                       ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
                                   }},
                                  {QStringLiteral("DlgFilingResult"), press(QDialogButtonBox::Ok)}});
        page->fileReturnOnline();
        QVERIFY(helper.finished());
        QVERIFY(testFieldShown);
        QCOMPARE(agency->received().size(), 1);
        QVERIFY(!whileOpen.isEmpty());
        // The posted T1Return element equals the one in the copy.
        QCOMPARE(t1ReturnOf(agency->received()[0].body), t1ReturnOf(whileOpen));
        // The copy is removed after the filing.
        QVERIFY(!QFile::exists(copy));

        // A No to a pre-filing question stops the command; the copy goes too.
        app->config.NoWarningMsg = false;
        ScriptedPrompter no;
        no.fallbackButton = QMessageBox::No;
        page->fileReturnOnline();
        QVERIFY(no.count(QStringLiteral("dialog")) >= 1);
        // The No stopped the command, so the agency still has only the first submission.
        QCOMPARE(agency->received().size(), 1);
        QVERIFY(!QFile::exists(copy));

        // A run folder the copy cannot be written to stops the command
        // before anything is asked or sent.
        const CString runDir = app->runDir;
        // A run folder that does not exist makes writing the copy fail.
        app->runDir = dir.filePath(QStringLiteral("missing/folder"));
        ScriptedPrompter blocked;
        page->fileReturnOnline();
        // The run folder is restored before the compares, so a failure there cannot leave it
        // broken for later tests.
        app->runDir = runDir;
        // Writing the copy fails before any question is asked or anything is sent, and this
        // message is the only prompt.
        QCOMPARE(blocked.texts(), QStringList{QStringLiteral("Netfile or EFile can NOT be created. Check firewall "
                                                             "program or anti-virus software settings.")});
        QCOMPARE(agency->received().size(), 1);
    }
};

QUILLORA_APP_TEST_MAIN(TestReturnFiling)
#include "tst_returnfiling.moc"
