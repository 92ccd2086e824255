// The T1135, T1013 and pre-authorised-debit documents, and the single-form
// filing dialog with the services handing back canned records.
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

#include "AppTestEnv.h"
#include "CFormFilingDlg.h"
#include "CReturnSettings.h"
#include "CT1AppConfig.h"
#include "DlgFilingResult.h"
#include "EfileSettings.h"
#include "FamilyTaxData.h"
#include "FilingServices.h"
#include "FixedClock.h"
#include "FormDocuments.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T185.h"
#include "WorkspaceHooks.h"
#include "ui_CFormFilingDlg.h"
#include "ui_DlgFilingResult.h"

namespace {

// The SIN passed to setTaxpayer and expected in the request keys. The T1135 form stores the same
// digits with spaces.
const QString kSin = QStringLiteral("046454286");

// Reads a golden file from the source tree's tests/data/efile folder. An unreadable file yields an
// empty array, so the comparison then fails on the contents.
QByteArray golden(const char* name)
{
    QFile f(QStringLiteral(QUILLORA_SOURCE_DIR "/tests/data/efile/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the golden when QUILLORA_WRITE_GOLDEN is set (to review by eye).
void compareGolden(const QByteArray& actual, const char* name)
{
    // When the variable is set, the file is rewritten before the comparison, so that comparison
    // passes and the new golden can be checked by eye.
    if (qEnvironmentVariableIsSet("QUILLORA_WRITE_GOLDEN")) {
        QFile f(QStringLiteral(QUILLORA_SOURCE_DIR "/tests/data/efile/") + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(actual);
    }
    // Comparing as QString makes a mismatch print as readable text.
    QCOMPARE(QString::fromUtf8(actual), QString::fromUtf8(golden(name)));
}

// Canned service replies and what the services were given.
struct Canned {
    // The value the sender returns. The canned result is copied to the caller only when it is 0,
    // so a non-zero code leaves the caller's result untouched.
    int code = 0;
    T1135Result t1135;
    T1013PadResult pad;
    // Counts the sends, so a test can prove that nothing was sent or that exactly one request went
    // out.
    int calls = 0;
    bool isT1013 = false;
    // The request keys and document as the dialog passed them. requestKeys and the document
    // comparisons read them back.
    CStringKeyMap keys;
    QByteArray xml;
} g_canned;

// init installs this through setT1135Sender, so no T1135 request leaves the process. Every call is
// counted and its inputs kept, even when a failing code is returned.
int cannedT1135(CStringKeyMap& keys, const QByteArray& xml, T1135Result* result)
{
    ++g_canned.calls;
    g_canned.keys = keys;
    g_canned.xml = xml;
    if (g_canned.code == 0)
        *result = g_canned.t1135;
    return g_canned.code;
}

// Handles both T1013 and pre-authorised-debit requests. isT1013 records which one the dialog sent,
// and the QString document is stored as UTF-8 so it compares the same way as the T1135 path.
int cannedT1013Pad(bool isT1013, CStringKeyMap& keys, const QString& xml, T1013PadResult* result)
{
    ++g_canned.calls;
    g_canned.isT1013 = isT1013;
    g_canned.keys = keys;
    g_canned.xml = xml.toUtf8();
    if (g_canned.code == 0)
        *result = g_canned.pad;
    return g_canned.code;
}

// The filing records the workspace was asked to send.
struct FilingRecord {
    int formType;
    bool accepted;
    QString confirmation;
    QString message;
};
// Filled by recordFiling, which initTestCase installs as sendFilingRecord. init empties it before
// each test.
QList<FilingRecord> g_records;

// Always returns 0, so recording a filing never turns it into a failure.
int recordFiling(Form_Return*, int formType, bool accepted, const QString& confirmation, const QString& message)
{
    g_records << FilingRecord{formType, accepted, confirmation, message};
    return 0;
}

// A household whose current person has the three forms, street and name
// with characters that XML must escape.
FamilyTaxData* household(bool withForms = true)
{
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Without forms, each document getter has no form to read, and withoutTheForm relies on that.
    if (withForms) {
        using T = TaxData_T1135New;
        // The last name and the street contain &, < and >, so the T1135 document shows whether
        // each value is escaped exactly once.
        b.form(FORM_T1135)
            .text(T::FIRST_NAME, QStringLiteral("Ann"))
            .text(T::LAST_NAME, QStringLiteral("Lee & <Sons>"))
            .text(T::SIN, QStringLiteral("046 454 286"))
            .text(T::STREET, QStringLiteral("12 Bay & <Main> St"))
            .text(T::CITY, QStringLiteral("Toronto"))
            .integer(T::PROVINCE, 9)
            .text(T::POSTCODE, QStringLiteral("m5v 2t6"))
            .text(T::COUNTRY, QStringLiteral("can"))
            .text(T::PHONE, QStringLiteral("(416) 555-0199"))
            .text(T::SELF_EMPLOYMENT, QStringLiteral("2"))
            .text(T::CERT_POSITION, QStringLiteral("Owner"))
            .date(T::CERT_DATE, QDate(2026, 2, 27))
            .text(T::PREPARER_NAME, QStringLiteral("Bay Tax Services"))
            .text(T::PREPARER_ADDRESS, QStringLiteral("1 Front St W, Toronto ON"))
            .text(T::PREPARER_POSTCODE, QStringLiteral("M5J 2X5"))
            .text(T::PREPARER_PHONE, QStringLiteral("416-555-0100"));
        b.form(FORM_T1013)
            .text(TaxData_T1013New::SIN, kSin)
            .text(TaxData_T1013New::REP_ID, QStringLiteral("RP1234567"))
            .text(TaxData_T1013New::REP_NAME, QStringLiteral("Bay Tax Services"));
        b.form(FORM_T185)
            .text(TaxData_T185::INSTITUTION, QStringLiteral("003"))
            .text(TaxData_T185::BRANCH, QStringLiteral("12345"))
            .text(TaxData_T185::ACCOUNT, QStringLiteral("1234567"))
            .amount(TaxData_T185::AMOUNT, 1234.5)
            .date(TaxData_T185::DEBIT_DATE, QDate(2026, 4, 30));
    }
    return b.build();
}

// Wraps the fragment in a root that declares the four prefixes the documents use. QXmlStreamReader
// rejects undeclared prefixes and more than one top-level element.
bool wellFormed(const QString& fragment)
{
    QXmlStreamReader xml(QStringLiteral("<root xmlns:t1135=\"urn:t1135\" xmlns:ccms=\"urn:ccms\" "
                                        "xmlns:padrq=\"urn:padrq\" xmlns:pad=\"urn:pad\">")
                         + fragment + QStringLiteral("</root>"));
    // Reading to the end is what reports an error. The message and line number are logged before
    // the result is returned.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        qWarning() << xml.errorString() << xml.lineNumber();
    return !xml.hasError();
}

} // namespace

class TestEfileForms : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    // Becomes the app's runDir in initTestCase. The filing log and result files are written here,
    // and logText reads them back.
    QTemporaryDir run;
    CT1AppConfig cfg;
    // Lives for the whole run. Every time that appears in the expected result texts, notes and log
    // checks is the time it was built with.
    std::unique_ptr<FixedClock> clock;

    // The page takes the household, and the tests note that it owns it, so callers keep only a raw
    // pointer and must not delete it.
    std::unique_ptr<Form_Return> workspace(FamilyTaxData* h)
    {
        return std::make_unique<Form_Return>(nullptr, h, window, nullptr, 1, 11);
    }

    // A missing file gives empty bytes, which the tests read as nothing logged.
    QByteArray logText(const char* name) const
    {
        QFile f(run.filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // init must return 0 before the window or the configuration can be set up.
        app = TabWndApp::instance();
        QCOMPARE(app->init(), 0);
        QVERIFY(run.isValid());
        // Points runDir at the temporary folder, so logs and result files go there for the whole
        // run.
        app->runDir = run.path();
        window = new MainWindow(app, nullptr);
        app->setMainWindow(window);
        // The expected software codes come from this value plus a form letter: 0456K in the T1135
        // document, 0456H for T1013 and 0456P for the debit request.
        cfg.EfileSoftwareCode = "0456";
        cfg.EfileSoftwareDate = "2025-11-30";
        // The business EFILE number that building the T1013 document copies into the form.
        cfg.BusinessEFileNum = "E9876";
        // The web server whose address the T1013 error prompt links to.
        cfg.QuilloraWebServer = "www.quillora.ca";
        EfileSettings::setConfig(&cfg);
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 0)));
        PrintCommands print;
        // Every filing record the workspace is asked to send goes to recordFiling, which fills
        // g_records.
        print.sendFilingRecord = recordFiling;
        installPrintCommands(print);
    }
    void cleanupTestCase()
    {
        // The print commands go back to their defaults and the main window is cleared from the app
        // before it is deleted, so the app keeps no pointer to a deleted window.
        installPrintCommands(PrintCommands());
        app->setMainWindow(nullptr);
        delete window;
        EfileSettings::setConfig(nullptr);
    }
    void init()
    {
        // Before each test: fresh canned state, no records, debug mode off and both canned senders
        // installed. Removing the log makes log counts start at zero.
        g_canned = Canned();
        g_records.clear();
        CReturnSettings::setDebugMode(false);
        FilingServices::setT1135Sender(cannedT1135);
        FilingServices::setT1013PadSender(cannedT1013Pad);
        QFile::remove(run.filePath(QStringLiteral("efilelog.txt")));
    }
    void cleanup()
    {
        // With the senders reset, a later call would use the real services, as
        // t1135ServiceUnreachable shows.
        FilingServices::setT1135Sender(nullptr);
        FilingServices::setT1013PadSender(nullptr);
        // Every filing path must restore the cursor it overrides, so any override cursor still set
        // fails the test.
        QVERIFY(!QApplication::overrideCursor());
    }

    // ---- documents ----
    void withoutTheForm()
    {
        std::unique_ptr<FamilyTaxData> h(household(false));
        QString t1135 = QStringLiteral("kept");
        CString t1013 = "kept", pad = "kept", label = "kept";
        // Each getter returns -100 when its form is missing and leaves every output, the debit
        // label included, as it was.
        QCOMPARE(h->GetT1135XML(t1135), -100);
        QCOMPARE(h->GetT1013XML(t1013), -100);
        QCOMPARE(h->GetPadXML(pad, label), -100);
        QCOMPARE(t1135, QStringLiteral("kept"));
        QCOMPARE(QString(t1013), QStringLiteral("kept"));
        QCOMPARE(QString(pad), QStringLiteral("kept"));
        QCOMPARE(QString(label), QStringLiteral("kept"));
    }

    void t1135Document()
    {
        std::unique_ptr<FamilyTaxData> h(household());
        QString xml;
        QCOMPARE(h->GetT1135XML(xml), 0);
        // compareGolden checks the exact text, and wellFormed checks that the fragment parses once
        // its prefixes are declared.
        compareGolden(xml.toUtf8(), "form-t1135.xml");
        QVERIFY(wellFormed(xml));
        // The revision date is fixed, whatever the EFILE software date says.
        QVERIFY(xml.contains(QStringLiteral("<t1135:SoftwareRevisionDate>2026-02-19<")));
        // The SoftwareID is the configured software code with K appended.
        QVERIFY(xml.contains(QStringLiteral("<t1135:SoftwareID>0456K<")));
        // Escaped exactly once.
        QVERIFY(xml.contains(QStringLiteral("12 Bay &amp; &lt;Main&gt; St")));
        QVERIFY(xml.contains(QStringLiteral("Lee &amp; &lt;Sons&gt;")));
        QVERIFY(!xml.contains(QStringLiteral("&amp;amp;")));
    }

    void t1135WriterFails()
    {
        // A taxation year that ends before it starts: the identification part
        // is kept, the certification and the end part are not written.
        std::unique_ptr<FamilyTaxData> h(household());
        CTaxData_Form* form = h->GetForm(FORM_T1135);
        form->SetDate(TaxData_T1135New::DATE, QDate(2025, 6, 1));
        form->SetDate(TaxData_T1135New::END_DATE, QDate(2025, 5, 31));
        QString xml = QStringLiteral("<before/>");
        // Return code 6 comes with a shortened document. Everything written before the failure
        // stays after the existing <before/>, so the writer appends.
        QCOMPARE(h->GetT1135XML(xml), 6);
        QVERIFY(xml.startsWith(QStringLiteral("<before/><t1135:ForeignIncomeVerificationStatement>")));
        QVERIFY(xml.contains(QStringLiteral("<t1135:TaxationYearEndDate>2025-05-31<")));
        QVERIFY(!xml.contains(QStringLiteral("CertificationDetail")));
        QVERIFY(!xml.contains(QStringLiteral("</t1135:ForeignIncomeVerificationStatement>")));
    }

    void t1013Document()
    {
        CStringKeyMap keys;
        // The keys come from configuration and fixed values. The software code is the configured
        // one with H appended.
        FillT1013DocumentKeys(keys);
        QCOMPARE(QString(keys["version"]), QStringLiteral("2025"));
        QCOMPARE(QString(keys["releaseyear"]), QStringLiteral("2026"));
        QCOMPARE(QString(keys["releasemonth"]), QStringLiteral("02"));
        QCOMPARE(QString(keys["releaseday"]), QStringLiteral("19"));
        QCOMPARE(QString(keys["softwarecode"]), QStringLiteral("0456H"));

        std::unique_ptr<FamilyTaxData> h(household());
        CString xml = "old";
        // The templates are not among the resources: an empty document.
        QCOMPARE(h->GetT1013XML(xml), 0);
        // The output held "old" and is now empty, so GetT1013XML replaces its output rather than
        // appending to it.
        QVERIFY(xml.isEmpty());
        // Building the document also copies the configured business EFILE number into the form.
        QCOMPARE(h->GetForm(FORM_T1013)->GetText(TaxData_T1013New::EFILE_NUM), QStringLiteral("E9876"));
        // An authorisation without online access is filed on paper.
        h->GetForm(FORM_T1013)->SetInt(TaxData_T1013New::NO_ONLINE_ACCESS, 1);
        // Return code 10 marks an authorisation that cannot be filed online.
        QCOMPARE(h->GetT1013XML(xml), 10);
    }

    void padDocument()
    {
        std::unique_ptr<FamilyTaxData> h(household());
        CString xml, label;
        QCOMPARE(h->GetPadXML(xml, label), 0);
        compareGolden(xml.toUtf8(), "form-pad.xml");
        QVERIFY(wellFormed(xml));
        // The label is built from the T185 fields: the amount with two decimals, the debit date,
        // the account, then the institution and branch in brackets.
        QCOMPARE(QString(label), QStringLiteral("Pre-authorized debit of $1234.50 on 2026-04-30 from account 1234567 "
                                                "(institution 003, branch 12345)."));
    }

    // ---- dialog ----
    void labels_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("formName");
        // Form types 101, 117 and 181 each have their own title, heading and form name. Any other
        // type, such as 96, gets the generic texts and the form name T183.
        QTest::newRow("T1135") << 101 << "Submit T1135" << "File T1135 Online" << "T1135";
        QTest::newRow("T1013") << 117 << "Submit E-Auth" << "File E-Auth (T1013) Online" << "T1013";
        QTest::newRow("PAD") << 181 << "Submit PAD" << "File Pre-Authorized Debit Agreement (T185) Online"
                             << "T183-PAD";
        QTest::newRow("other") << 96 << "EFile Online" << "Submit Form To CRA" << "T183";
    }
    void labels()
    {
        QFETCH(int, formType);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, formName);
        std::unique_ptr<FamilyTaxData> h(household());
        const QString doc = QStringLiteral("<x/>");
        CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), formType, &doc, h.get(), nullptr);
        dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->text(), title);
        QCOMPARE(dlg.form()->lbl1->text(), heading);
        // The taxpayer line shows the name followed by the SIN in brackets, in bold.
        QCOMPARE(dlg.form()->lbl2->text(), QStringLiteral("This filing is for <b>Ann Lee (046454286)</b>"));
        QCOMPARE(dlg.formName(), formName);
        // The dialog has a fixed size of 612 by 325.
        QCOMPARE(dlg.size(), QSize(612, 325));
        // Enter presses Cancel: nothing is sent.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::keyClick(&dlg, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(g_canned.calls, 0);
    }

    void emptyCredentials()
    {
        std::unique_ptr<FamilyTaxData> h(household());
        const QString doc;
        // The password is empty, so OK must stop before anything is sent.
        CFormFilingDlg dlg(QStringLiteral("E1"), QString(), 101, &doc, h.get(), nullptr);
        // Prompts raised while the prompter exists are collected in texts() instead of being left
        // waiting for a user.
        ScriptedPrompter prompter;
        dlg.show();
        QPushButton* ok = dlg.form()->buttonBox->button(QDialogButtonBox::Ok);
        ok->click();
        QVERIFY(dlg.isVisible());
        // A second click shows the same message again, sends nothing and keeps the dialog open, so
        // the user can still fix the credentials or cancel.
        ok->click();
        QVERIFY(dlg.isVisible());
        const QString msg = QStringLiteral(
            "Please enter EFiler ID/password and RepID into preference from menu Start | Preference.");
        QCOMPARE(prompter.texts(), QStringList({msg, msg}));
        QCOMPARE(g_canned.calls, 0);
    }

    void t1135Outcomes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("overview"); // empty: no result dialog
        QTest::addColumn<QString>("file");
        // The value expected in the form's STATUS field: 1 accepted, -1 refused, 0 when the call
        // itself failed.
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 0 << "T1135CONF9" << "T1135 is submitted successfully. Time: 2026-03-02 10:15:00"
                                  << "efilelog.txt" << 1;
        // A code of 0 with an empty confirmation counts as refused. The overview then gives the
        // result code and the time, and the link points at efileresult.txt instead of
        // efilelog.txt.
        QTest::newRow("refused") << 0 << ""
                                 << "Ann Lee submission failed. \nThe error codes are [1500].\nTime: 2026-03-02 10:15:00"
                                 << "efileresult.txt" << -1;
        // A non-zero code from the service shows no result dialog, only an error prompt carrying
        // the code.
        QTest::newRow("service failed") << -10 << "" << "" << "" << 0;
    }
    void t1135Outcomes()
    {
        QFETCH(int, code);
        QFETCH(QString, confirmation);
        QFETCH(QString, overview);
        QFETCH(QString, file);
        QFETCH(int, status);
        g_canned.code = code;
        g_canned.t1135.confirmation = confirmation;
        g_canned.t1135.resultCode = QStringLiteral("1500");
        g_canned.t1135.messagesHtml = QStringLiteral("Message one<br/>");
        FamilyTaxData* h = household();
        auto page = workspace(h); // the page owns the household
        QString doc;
        QCOMPARE(h->GetT1135XML(doc), 0);
        ScriptedPrompter prompter;
        CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), 101, &doc, h, page.get());
        dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
        QString shownOverview, shownLink, shownDetails, shownTitle;
        // The helper runs this callback on the modal window that opens. It copies the result
        // dialog's parts and closes the window, so the OK click below can return.
        ModalDialogHelper result([&](QWidget* w) {
            auto* d = qobject_cast<DlgFilingResult*>(w);
            if (d) {
                shownTitle = d->windowTitle();
                shownOverview = d->form()->lblOverview->text();
                shownLink = d->form()->lblLink->text();
                shownDetails = d->form()->pteDetails->toPlainText();
            }
            w->close();
        });
        dlg.show();
        dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(g_canned.calls, 1);
        // The service receives exactly the document GetT1135XML built.
        QCOMPARE(g_canned.xml, doc.toUtf8());
        QCOMPARE(dlg.isAccepted(), status == 1);
        CTaxData_Form* t1135 = h->GetForm(FORM_T1135);
        QCOMPARE(t1135->GetInt(TaxData_T1135New::STATUS), status);
        QCOMPARE(t1135->GetText(TaxData_T1135New::CONFIRMATION), status == 1 ? confirmation : QString());
        // Only an accepted filing adds a record to efilelog.txt. init removed the file, so the
        // count covers this test alone.
        const int logRecords = logText("efilelog.txt").count("Name: Ann Lee\n");
        QCOMPARE(logRecords, status == 1 ? 1 : 0);
        // An empty overview marks the service-failed row, whose checks end here.
        if (overview.isEmpty()) {
            QVERIFY(!result.ran());
            QCOMPARE(prompter.texts(), QStringList({QStringLiteral("Error filing T1135, return code = -10.")}));
            QVERIFY(g_records.isEmpty());
            return;
        }
        QVERIFY(result.ran());
        QCOMPARE(shownTitle, QStringLiteral("T1135 Web Service Result"));
        QCOMPARE(shownOverview, overview);
        QCOMPARE(shownDetails.trimmed(), QStringLiteral("Message one"));
        // The link must contain the fully encoded file URL of the expected file in the run folder.
        QVERIFY2(shownLink.contains(QUrl::fromLocalFile(run.filePath(file)).toString(QUrl::FullyEncoded)),
                 qPrintable(shownLink));
        QCOMPARE(g_records.size(), 1);
        QCOMPARE(g_records[0].formType, 101);
        QCOMPARE(g_records[0].accepted, status == 1);
        QCOMPARE(g_records[0].confirmation, confirmation);
        // The filing record carries the service's messages as raw HTML, not the plain text shown
        // in the dialog.
        QCOMPARE(g_records[0].message, QStringLiteral("Message one<br/>"));
    }

    void t1135ServiceUnreachable()
    {
        // Without a replacement the real service posts; with no agency to
        // reach, the user is told and nothing counts as filed.
        FilingServices::setT1135Sender(nullptr);
        FamilyTaxData* h = household();
        auto page = workspace(h); // the page owns the household
        QString doc;
        QCOMPARE(h->GetT1135XML(doc), 0);
        ScriptedPrompter prompter;
        CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), 101, &doc, h, page.get());
        dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
        dlg.show();
        dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        // The unreachable service produces the same prompt, with return code -10, as a canned
        // failure.
        QCOMPARE(prompter.texts(), QStringList({QStringLiteral("Error filing T1135, return code = -10.")}));
        QVERIFY(!dlg.isAccepted());
        QVERIFY(g_records.isEmpty());
        // STATUS stays 0 and the log stays empty, so nothing is marked as filed.
        QCOMPARE(h->GetForm(FORM_T1135)->GetInt(TaxData_T1135New::STATUS), 0);
        QVERIFY(logText("efilelog.txt").isEmpty());
    }

    void requestKeys_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QStringList>("present"); // key=value
        QTest::addColumn<QStringList>("absent");
        // Each present entry is key=value, and an entry ending in = requires the key to exist with
        // an empty value, as testid= does in debug mode.
        QTest::newRow("T1135") << 101 << false << QStringList{"efilerid=E1", "password=pw"} << QStringList{"testid"};
        QTest::newRow("T1135 debug") << 101 << true << QStringList{"efilerid=E1", "password=pw", "testid="}
                                     << QStringList{};
        // T1013 sends the tax year but no software code, SIN or test ID. The debit request sends
        // the software code, revision date and SIN but no tax year.
        QTest::newRow("T1013") << 117 << false << QStringList{"efilerid=E1", "password=pw", "taxyear=2025"}
                               << QStringList{"softwarecode", "sin", "testid"};
        QTest::newRow("PAD") << 181 << false
                             << QStringList{"efilerid=E1", "password=pw", "softwarecode=0456P", "revdate=2026-02-19",
                                            "sin=046454286"}
                             << QStringList{"taxyear", "testid"};
    }
    void requestKeys()
    {
        QFETCH(int, formType);
        QFETCH(bool, debug);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        CReturnSettings::setDebugMode(debug);
        // A failing code ends the filing right after the request, so only the keys that were sent
        // are checked.
        g_canned.code = -10;
        std::unique_ptr<FamilyTaxData> h(household());
        ScriptedPrompter prompter; // the test ID prompt is cancelled
        const QString doc = QStringLiteral("<doc/>");
        CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), formType, &doc, h.get(), nullptr);
        dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
        dlg.show();
        dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(g_canned.calls, 1);
        for (const QString& kv : present) {
            // Splits each entry at its first = into the key and its expected value.
            const QString key = kv.section(QLatin1Char('='), 0, 0);
            const auto it = g_canned.keys.find(key.toStdString());
            QVERIFY2(it != g_canned.keys.end(), qPrintable(key));
            QCOMPARE(QString(it->second), kv.section(QLatin1Char('='), 1));
        }
        for (const QString& key : absent)
            QVERIFY2(g_canned.keys.count(key.toStdString()) == 0, qPrintable(key));
        // In debug mode the first prompt asks for the test case ID. Cancelling it still sends the
        // request, with testid empty.
        if (debug)
            QCOMPARE(prompter.records.first().text, QStringLiteral("Enter testcase ID:"));
    }

    void t1013Refused()
    {
        // Two received forms and a confirmation is not an accepted filing.
        g_canned.pad.receivedFormsCount = 2;
        g_canned.pad.confirmationNumber = "TRIS55";
        g_canned.pad.messageText = "response codes: a b ";
        g_canned.pad.codes = {CString("a"), CString("b")};
        FamilyTaxData* h = household();
        auto page = workspace(h); // the page owns the household
        ScriptedPrompter prompter;
        const QString doc = QStringLiteral("<doc/>");
        CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), 117, &doc, h, page.get());
        dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
        dlg.show();
        dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        // Type 117 goes through the T1013 and debit sender with isT1013 set.
        QVERIFY(g_canned.isT1013);
        QVERIFY(!dlg.isAccepted());
        QCOMPARE(prompter.records.size(), 1);
        const ScriptedPrompter::Record& r = prompter.records.first();
        // The refusal is shown as a DlgMsgWithLink prompt. Its rows are the title, the message, a
        // hint and a link on the configured web server.
        QCOMPARE(r.text, QStringLiteral("DlgMsgWithLink"));
        QCOMPARE(r.rows.value(0), QStringLiteral("Online Filing Error Occured"));
        // The service's message is followed by the codes, joined with commas inside brackets.
        QCOMPARE(r.rows.value(1), QStringLiteral("T1013 submission failed. The error message is:\nresponse codes: a b \n"
                                                 "The error codes are [a,b]."));
        QCOMPARE(r.rows.value(2), QStringLiteral("To find out what the error code means, follow the link below"));
        QCOMPARE(r.rows.value(3),
                 QStringLiteral("https://www.quillora.ca/faq/index.php?action=artikel&cat=6&id=35&artlang=en"));
        // The codes, joined with commas, are stored in ERROR_TEXT and STATUS becomes -1.
        QCOMPARE(h->GetForm(FORM_T1013)->GetText(TaxData_T1013New::ERROR_TEXT), QStringLiteral("a,b"));
        QCOMPARE(h->GetForm(FORM_T1013)->GetInt(TaxData_T1013New::STATUS), -1);
        // A refused filing is still recorded, with its confirmation, but nothing is written to the
        // log.
        QCOMPARE(g_records.size(), 1);
        QCOMPARE(g_records[0].accepted, false);
        QCOMPARE(g_records[0].confirmation, QStringLiteral("TRIS55"));
        QVERIFY(logText("efilelog.txt").isEmpty());
    }

    void padAccepted()
    {
        // A confirmation makes the debit accepted; the count is not looked at.
        g_canned.pad.receivedFormsCount = 0;
        g_canned.pad.confirmationNumber = "PAD123";
        g_canned.pad.messageText = "Received\n";
        g_canned.pad.codes = {CString("a"), CString("b")};
        FamilyTaxData* h = household();
        auto page = workspace(h); // the page owns the household
        ScriptedPrompter prompter;
        CString doc, label;
        QCOMPARE(h->GetPadXML(doc, label), 0);
        CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), 181, &doc, h, page.get());
        dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
        // setNote puts the label text on lbl3, as the next check shows.
        dlg.setNote(label);
        QCOMPARE(dlg.form()->lbl3->text(), QString(label));
        QString title, overview, details, link;
        ModalDialogHelper result([&](QWidget* w) {
            if (auto* d = qobject_cast<DlgFilingResult*>(w)) {
                title = d->windowTitle();
                overview = d->form()->lblOverview->text();
                details = d->form()->pteDetails->toPlainText();
                link = d->form()->lblLink->text();
            }
            w->close();
        });
        dlg.show();
        dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!g_canned.isT1013);
        // The debit document reaches the sender as the same bytes GetPadXML produced.
        QCOMPARE(g_canned.xml, doc.toUtf8());
        QVERIFY(dlg.isAccepted());
        QVERIFY(result.ran());
        QCOMPARE(title, QStringLiteral("T183-PAD Filing Result"));
        QCOMPARE(overview, QStringLiteral("T183-PAD is submitted successfully. Time: 2026-03-02 10:15:00"));
        // The details repeat the overview, then add the confirmation number and the returned codes
        // joined with commas.
        QCOMPARE(details, QStringLiteral("T183-PAD is submitted successfully. Time: 2026-03-02 10:15:00\n"
                                         "The confirmation number is PAD123\n"
                                         "Filing services return these codes: a,b"));
        QVERIFY(link.contains(QStringLiteral("efilelog.txt")));
        // The T185 note records the time of sending and the confirmation number.
        QCOMPARE(h->GetForm(FORM_T185)->GetText(TaxData_T185::NOTE),
                 QStringLiteral("You sent a PAD at 2026-03-02 10:15:00, confirmation number [PAD123]."));
        // The log holds exactly one entry with this confirmation number.
        QCOMPARE(logText("efilelog.txt").count("Confirmation: PAD123\n"), 1);
        QCOMPARE(g_records.size(), 1);
        QCOMPARE(g_records[0].formType, 181);
        QVERIFY(g_records[0].accepted);
        // The record carries the service's plain message text as given.
        QCOMPARE(g_records[0].message, QStringLiteral("Received\n"));
    }

    void padRefusedAndFailed()
    {
        FamilyTaxData* h = household();
        auto page = workspace(h); // the page owns the household
        const QString doc = QStringLiteral("<doc/>");
        // A reply without confirmation: the result dialog points at the result file.
        g_canned.pad.messageText = "Invalid <account>\n";
        g_canned.pad.codes = {CString("E12")};
        {
            ScriptedPrompter prompter;
            CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), 181, &doc, h, page.get());
            dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
            QString overview, details, bottom, link;
            ModalDialogHelper result([&](QWidget* w) {
                if (auto* d = qobject_cast<DlgFilingResult*>(w)) {
                    overview = d->form()->lblOverview->text();
                    details = d->form()->pteDetails->toPlainText();
                    bottom = d->form()->lblBottom->text();
                    link = d->form()->lblLink->text();
                }
                w->close();
            });
            dlg.show();
            dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
            QVERIFY(!dlg.isAccepted());
            QCOMPARE(overview, QStringLiteral("Online Filing Error Occured"));
            // The message is shown as given, angle brackets included, followed by a blank line and
            // the codes in brackets.
            QCOMPARE(details, QStringLiteral("T183-PAD submission failed. The error message is:\nInvalid <account>\n\n"
                                             "The error codes are [E12]."));
            QCOMPARE(bottom, QStringLiteral("Check filing result file"));
            QVERIFY(link.contains(QStringLiteral("efileresult.txt")));
        }
        // A failed call: the failure dialog, nothing recorded.
        g_records.clear();
        // A failing call code, so no reply is read and no result dialog opens.
        g_canned.code = -10;
        ScriptedPrompter prompter;
        CFormFilingDlg dlg(QStringLiteral("E1"), QStringLiteral("pw"), 181, &doc, h, page.get());
        dlg.show();
        dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(prompter.records.size(), 1);
        // The failure prompt's rows are a title and a message naming the form and the code.
        QCOMPARE(prompter.records[0].rows.value(0), QStringLiteral("Online Filing Failed"));
        QCOMPARE(prompter.records[0].rows.value(1),
                 QStringLiteral("T183-PAD form submission failed. The error code is -10."));
        QVERIFY(g_records.isEmpty());
        // The failed call stores no confirmation on the T185 form.
        QVERIFY(h->GetForm(FORM_T185)->GetText(TaxData_T185::CONFIRMATION).isEmpty());
    }

    // The dialog on a real return's page and its result dialog, captured
    // from the screen. Runs only on a real display (xcb) with
    // QUILLORA_SHOT_DIR naming the folder for the pictures.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("QUILLORA_SHOT_DIR");
        if (dir.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs QUILLORA_SHOT_DIR and the xcb platform");
        // Each capture waits for the screen to settle, then runs the external import command to
        // grab the whole root window into the named file. A non-zero exit fails the test.
        const auto capture = [&](const QString& name) {
            QTest::qWait(400);
            QCOMPARE(QProcess::execute(QStringLiteral("import"),
                                       {QStringLiteral("-window"), QStringLiteral("root"), dir + QLatin1Char('/') + name}),
                     0);
        };
        // An accepted reply with a confirmation and HTML messages that include a link, so the
        // captured result dialog shows linked details.
        g_canned.t1135.accepted = 1;
        g_canned.t1135.confirmation = QStringLiteral("T1135-2026-0302-4471");
        g_canned.t1135.resultCode = QStringLiteral("0");
        g_canned.t1135.messagesHtml = QStringLiteral(
            "Your T1135 was received and will be processed. Keep this number for your records.<br/>"
            "<a href='https://www.canada.ca/en/revenue-agency.html'>Canada Revenue Agency</a><br/>");
        window->resize(1200, 760);
        window->show();
        FamilyTaxData* h = household();
        // The household is opened in a real return tab of the main window. showForm must return a
        // positive value, so that the T1135 form is on screen behind the dialog.
        Form_Return* page = window->openReturnTab(nullptr, h);
        QVERIFY(page);
        QVERIFY(page->showForm(-1, h->GetForm(FORM_T1135)) > 0);
        QString doc;
        QCOMPARE(h->GetT1135XML(doc), 0);
        CFormFilingDlg dlg(QStringLiteral("E9876"), QStringLiteral("pw"), 101, &doc, h, page);
        dlg.setTaxpayer(QStringLiteral("Ann Lee"), kSin);
        dlg.setNote(QStringLiteral("Foreign income verification statement for 2025, Part A (simplified reporting)."));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        capture(QStringLiteral("efileforms-t1135-dialog.png"));
        // The result picture is taken inside the callback, while the modal result dialog is still
        // open, and only then is it closed.
        ModalDialogHelper result([&](QWidget* w) {
            capture(QStringLiteral("efileforms-t1135-result.png"));
            w->close();
        });
        dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(result.ran());
        QVERIFY(dlg.isAccepted());
        window->hide();
    }
};

QUILLORA_APP_TEST_MAIN(TestEfileForms)
#include "tst_efileforms.moc"
