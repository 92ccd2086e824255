/*
 * Tests the Sealbook client code: request hash inputs and digests, the form-code and S.I.N. mask
 * tables, multipart e-signature and e-delivery posts, status queries (a login and then a
 * bearer-token request), form-encoded filing reports and the client-letter template download. Each
 * test builds a household with workspace(), points the app's Sealbook settings at the local
 * FakeSealbook server in init(), and scripts dialog answers through ScriptedPrompter. It then
 * checks the requests the fake recorded, the dialogs shown and the data stored. initTestCase must
 * run first, because it creates the app, the main window, the fake server and the sample PDF that
 * the other tests use.
 */
#include <QApplication>
#include <QCursor>
#include <QtTest>

#include <ctime>
#include <memory>

#include "AppTestEnv.h"
#include "CString.h"
#include "CTaxData_RC71.h"
#include "FakeSealbook.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "JsonObjectHelper.h"
#include "MainWindow.h"
#include "QWebClient.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "SealbookClient.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"

namespace {
// S.I.N. used throughout. The tests expect its last four digits, 4286, as the client password and
// 0*****286 as its masked form.
const QString kSin = QStringLiteral("046454286");
// Form type numbers for T183 and RC71, matching the formCodes rows 96 → T183 and 53 → RC71.
const int kT183 = 96;
const int kRC71 = 53;

// Everything Qt's message channels print while it lives.
class CapturedOutput
{
public:
    // s_lines is static, so only the most recently built instance receives messages. The previous
    // handler is saved so the destructor can put it back.
    CapturedOutput() { s_lines = &lines; m_previous = qInstallMessageHandler(&handler); }
    ~CapturedOutput()
    {
        // The previous handler is restored before the pointer is cleared, and destroying any
        // instance stops the capture.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    QStringList lines;

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        // Messages that arrive while no instance points s_lines at its list are dropped.
        if (s_lines)
            s_lines->append(text);
    }
    static QStringList* s_lines;
    QtMessageHandler m_previous = nullptr;
};
QStringList* CapturedOutput::s_lines = nullptr;

// An unreadable or missing file gives an empty array, so it compares equal to an empty expected
// body.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A reply that ends before its declared length: no usable answer.
LocalHttpServer::Reply cutShort()
{
    // Only 9 bytes are sent against a declared length of 400, so the client sees the connection
    // end before the body is complete.
    LocalHttpServer::Reply r;
    r.body = "{\"sr_id\":";
    r.declaredLength = 400;
    return r;
}

// Names are kept in the order the client sent them, so the tests check part order as well as
// presence.
QStringList partNames(const LocalHttpServer::Request& r)
{
    QStringList names;
    for (const auto& p : r.multipartParts())
        names << QString::fromUtf8(p.name);
    return names;
}

// Returns the first part with that name. An absent part and an empty one both give an empty array.
QByteArray partValue(const LocalHttpServer::Request& r, const QByteArray& name)
{
    for (const auto& p : r.multipartParts())
        if (p.name == name)
            return p.body;
    return QByteArray();
}

// Form-encoded item names, in the order they were sent.
QStringList itemNames(const LocalHttpServer::Request& r)
{
    QStringList names;
    for (const auto& item : r.formItems())
        names << item.first;
    return names;
}

// First item with that name, or an empty string when there is none.
QString itemValue(const LocalHttpServer::Request& r, const QString& name)
{
    for (const auto& item : r.formItems())
        if (item.first == name)
            return item.second;
    return QString();
}
} // namespace

class TestSealbook : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    // Created in initTestCase and deleted in cleanupTestCase. workspace() passes it to every
    // Form_Return, so it must exist first.
    MainWindow* window = nullptr;
    // The fake server lives for the whole run; init() only clears its replies and recorded
    // requests.
    std::unique_ptr<FakeSealbook> fake;
    // Holds the sample PDF and the saved return files. The directory is removed when the test
    // object goes away.
    QTemporaryDir dir;
    QString pdfPath;

    // A workspace on a household with a T183 (signing date when dated) and
    // an RC71, request ids as given.
    std::unique_ptr<Form_Return> workspace(bool dated = true, const QString& t183Id = QString(),
                                           const QString& rc71Id = QString())
    {
        ReturnFixtureBuilder b(9);
        // The household has Ann Lee on form 1 with kSin and a phone number; the filing-report test
        // expects both in its request.
        b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
            .on(1)
            .text(TaxData_T1New::SIN, kSin)
            .text(TaxData_T1New::PHONE, QStringLiteral("416-555-0199"));
        // The T183 signature id may be empty. The e-signature rows pass "old-1" so they can tell
        // whether a reply overwrote it.
        b.form(kT183).text(TaxData_T183New::SIGNATURE_ID, t183Id);
        // Undated households make hasSignDate false, so the e-signature omits date_pos. The status
        // query tests use them so any SIGN_DATE found afterwards must have come from the query.
        if (dated)
            b.date(TaxData_T183New::SIGN_DATE, QDate(2026, 2, 20));
        b.form(kRC71).text(CTaxData_RC71::SIGNATURE_ID, rc71Id);
        return std::make_unique<Form_Return>(nullptr, b.build(), window, nullptr, 1, 11);
    }
    // Reads a text field of the household's T183, used to check that a signature id was left as it
    // was.
    static QString t183Text(Form_Return* page, int field) { return page->household()->GetForm(kT183)->GetText(field); }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        // init() must return 0, or nothing else in the suite can work.
        QCOMPARE(app->init(), 0);
        window = new MainWindow(app, nullptr);
        // The window is registered with the app before any workspace is built.
        app->setMainWindow(window);
        fake = std::make_unique<FakeSealbook>();
        // If the fake server is not listening, every network test below would fail for that reason
        // alone.
        QVERIFY(fake->isListening());
        QVERIFY(dir.isValid());
        pdfPath = dir.filePath(QStringLiteral("Lee Ann 2025.pdf"));
        // The bytes 0x01, 0x02 and 0xff check that the upload is sent binary-exact. sizeof minus
        // one leaves out the terminating null.
        static const char pdf[] = "%PDF-1.4\n\x01\x02\xff binary body\n%%EOF\n";
        writeFile(pdfPath, QByteArray(pdf, int(sizeof pdf) - 1));
    }
    void cleanupTestCase()
    {
        // The window is deleted before the fake server is torn down.
        delete window;
        fake.reset();
    }
    void init()
    {
        // Clears canned-reply overrides and recorded requests so each test sees only its own
        // traffic.
        fake->clearReplies();
        fake->server.requests.clear();
        // The settings are reset on every test because several rows clear the email or password,
        // or point the server elsewhere.
        app->config.SealbookServer = fake->baseUrl();
        app->config.SealbookEmail = FakeSealbook::accountEmail();
        app->config.SealbookPswd = FakeSealbook::accountPassword();
        app->config.FilingReport = true;
        // Starting at template version 0 makes any fetched template count as new.
        app->config.CustomizedClientLetter_Ver = 0;
    }
    // Every path, including refusals and failures, must leave no override cursor behind.
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    // ---- request hash, form codes, masks ----
    void hashInput_data()
    {
        // Each expected input joins "T1QV2025", the function, "T1QV2025_", the form code, the
        // S.I.N. as given and a fixed tail. The masked row shows the mask is hashed as is. The "no
        // S.I.N." row shows an empty S.I.N. leaves nothing between the form code and the tail.
        QTest::addColumn<QByteArray>("func");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("msg1");
        QTest::newRow("e-signature T183") << QByteArray("SEALBOOK") << "T183" << kSin
                                          << "T1QV2025SEALBOOKT1QV2025_T183046454286K4TRWQ7B82650HNM5D193PZE"
                                          << "b41459ff2e7118c98455bd0d3f4d04d726ca9f107bd6ffe2dc6bbd713f03fbae";
        QTest::newRow("e-delivery") << QByteArray("DOCDELI") << "T1GEN" << kSin
                                    << "T1QV2025DOCDELIT1QV2025_T1GEN046454286K4TRWQ7B82650HNM5D193PZE"
                                    << "0ce1cef8c403466eb49c5dbebf9a186ab494beda13dd7644492343942309dd10";
        QTest::newRow("filing report, masked") << QByteArray("FLNGRCD") << "T1" << "0*****286"
                                               << "T1QV2025FLNGRCDT1QV2025_T10*****286K4TRWQ7B82650HNM5D193PZE"
                                               << "05498953177afb043feda26acd5031e855c42ae84b2a19c723c87feb705296d7";
        QTest::newRow("no S.I.N.") << QByteArray("FLNGRCD") << "T183PAD" << ""
                                   << "T1QV2025FLNGRCDT1QV2025_T183PADK4TRWQ7B82650HNM5D193PZE"
                                   << "b1f40ee782429582d501791219316f994410fd618c27423d5bb93b84be755dea";
    }
    void hashInput()
    {
        QFETCH(QByteArray, func);
        QFETCH(QString, form);
        QFETCH(QString, sin);
        QFETCH(QString, input);
        QFETCH(QString, msg1);
        // out starts non-empty to check that BuildRequestHashInput replaces its contents rather
        // than appending to them.
        CString out = QStringLiteral("previous");
        BuildRequestHashInput(func.constData(), form, sin, out);
        QCOMPARE(QString(out), input);
        // The digest is taken from the same three values and compared with a fixed hex string.
        QCOMPARE(Sealbook::requestDigest(func.constData(), form, sin), msg1);
    }

    void formCodes_data()
    {
        // Three tables are checked. Delivery maps T183 (96) to the whole-return code T1GEN, unlike
        // signing. Filing reports map T183 to T183PAD. A type outside the table, such as 100000,
        // gives an empty code.
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("formType");
        QTest::addColumn<QString>("code");
        QTest::newRow("sign T183") << "sign" << 96 << "T183";
        QTest::newRow("sign T185") << "sign" << 181 << "T185";
        QTest::newRow("sign T1013") << "sign" << 117 << "T1013";
        QTest::newRow("sign RC71 by the form table") << "sign" << 53 << "RC71";
        QTest::newRow("deliver T1135") << "deliver" << 101 << "T1135";
        QTest::newRow("deliver T1134") << "deliver" << 177 << "T1134";
        QTest::newRow("deliver the return") << "deliver" << 0 << "T1GEN";
        QTest::newRow("deliver T183") << "deliver" << 96 << "T1GEN";
        QTest::newRow("report T1") << "report" << 1 << "T1";
        QTest::newRow("report T183") << "report" << 96 << "T183PAD";
        QTest::newRow("report T1013") << "report" << 117 << "T1013";
        QTest::newRow("report T1135 by the form table") << "report" << 101 << "T1135";
        QTest::newRow("report, type outside the table") << "report" << 100000 << "";
    }
    void formCodes()
    {
        QFETCH(QString, request);
        QFETCH(int, formType);
        QFETCH(QString, code);
        // Any request other than "sign" or "deliver" goes to the filing-report table.
        const QString got = request == QLatin1String("sign")      ? Sealbook::eSignFormCode(formType)
                            : request == QLatin1String("deliver") ? Sealbook::deliveryFormCode(formType)
                                                                  : Sealbook::filingReportFormCode(formType);
        QCOMPARE(got, code);
    }

    void sinMask_data()
    {
        // The first character is kept and followed by five stars. With six characters or fewer
        // nothing follows, so 123456 becomes 1***** and 7 becomes 7*****. Nine digits also keep
        // their last three, as in 0*****286. An empty S.I.N. stays empty.
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("masked");
        QTest::newRow("nine digits") << "046454286" << "0*****286";
        QTest::newRow("six characters") << "123456" << "1*****";
        QTest::newRow("five characters") << "12345" << "1*****";
        QTest::newRow("one character") << "7" << "7*****";
        QTest::newRow("empty") << "" << "";
    }
    void sinMask()
    {
        QFETCH(QString, sin);
        QFETCH(QString, masked);
        QCOMPARE(Sealbook::maskedSin(sin), masked);
    }

    // ---- e-signature and e-delivery ----
    void eSignature_data()
    {
        // An empty shown text means the information box was shown empty. An empty id column means
        // the form kept "old-1" (T183) or stayed blank (RC71).
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QByteArray>("reply"); // empty: the canned one
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("t183Id");
        QTest::addColumn<QString>("rc71Id");
        const QString canned = QStringLiteral("The signing link was sent to the client.");
        QTest::newRow("T183 with a signing date") << kT183 << true << QByteArray() << canned << "5123" << "";
        QTest::newRow("T183 without a date") << kT183 << false << QByteArray() << canned << "5123" << "";
        QTest::newRow("RC71") << kRC71 << true << QByteArray() << canned << "" << "5123";
        // A reply with sr_id but no message still stores the id, here 77, and shows an empty box.
        QTest::newRow("id without message: empty box")
            << kT183 << true << QByteArray(R"({"sr_id":77})") << "" << "77" << "";
        // Without sr_id the reply counts as invalid. The raw body is appended to the message and
        // the old id is kept.
        QTest::newRow("no sr_id: id kept") << kT183 << true << QByteArray(R"({"message":"No points left"})")
                                           << R"(Invalid result returned.{"message":"No points left"})"
                                           << "old-1" << "";
    }
    void eSignature()
    {
        QFETCH(int, formType);
        QFETCH(bool, dated);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(QString, t183Id);
        QFETCH(QString, rc71Id);
        // With no override, the fake answers with its canned reply, which carries sr_id 5123 and
        // the canned message.
        if (!reply.isEmpty())
            fake->setReply("POST", "/api/signature-requests", 200, reply);
        // The T183 starts with id "old-1" and the RC71 with none, so the RC71 row shows that only
        // the signed form's id changes.
        auto page = workspace(dated, QStringLiteral("old-1"));
        auto* t183 = static_cast<TaxData_T183New*>(page->household()->GetForm(kT183));
        // The date is sent only for a T183 that has a signing date. The RC71 row sends no date_pos
        // even though its household is dated.
        const bool withDate = formType == kT183 && t183->hasSignDate();

        ScriptedPrompter prompter;
        // Answers the confirmation dialog with the choice that lets the request go out;
        // sendRefusedOrFailed answers 0 to decline.
        prompter.answerDialog(1);
        // Captures the debug output from here on so the account's email and password can be
        // searched for afterwards.
        CapturedOutput output;
        requestESignature(page.get(), formType, withDate, QStringLiteral("ann@example.ca"), kSin,
                          QStringLiteral("Ann"), pdfPath);

        // The question, then the answer.
        QCOMPARE(prompter.records.size(), 2);
        QCOMPARE(prompter.records[0].rows.value(0), QStringLiteral("Send Document for E-Signature through Sealbook"));
        // The password named in the text is the last four digits of kSin.
        QVERIFY(prompter.records[0].rows.join(QLatin1Char(' ')).contains(
            QStringLiteral("An E-Signature link email will be sent to ann@example.ca. Client can access to sign the "
                           "file using 4286 (last 4 digits of the S.I.N.) as password.")));
        QCOMPARE(prompter.records[1].kind, QStringLiteral("information"));
        QCOMPARE(prompter.records[1].text, shown);

        QCOMPARE(fake->server.requests.size(), 1);
        const LocalHttpServer::Request r = fake->server.requests.first();
        QCOMPARE(r.path, QByteArray("/api/signature-requests"));
        // The account is sent as HTTP Basic credentials, email:password in base64.
        QCOMPARE(r.headers.value("authorization"),
                 "Basic " + (FakeSealbook::accountEmail() + ':' + FakeSealbook::accountPassword()).toUtf8().toBase64());
        // The parts must arrive in this order with the file last; date_pos is dropped when no date
        // is sent.
        QStringList expected{"email", "password", "licdata", "expires_in_days", "date_pos", "sw", "func",
                             "form", "sender_note", "msg1", "login_type", "document_file"};
        if (!withDate)
            expected.removeAll(QStringLiteral("date_pos"));
        QCOMPARE(partNames(r), expected);
        const QString code = formType == kT183 ? QStringLiteral("T183") : QStringLiteral("RC71");
        QCOMPARE(partValue(r, "email"), QByteArray("ann@example.ca"));
        QCOMPARE(partValue(r, "password"), QByteArray("4286"));
        // E-signature sends the full S.I.N. as licdata, unlike the filing report, which sends the
        // masked one.
        QCOMPARE(partValue(r, "licdata"), kSin.toUtf8());
        QCOMPARE(partValue(r, "expires_in_days"), QByteArray("30"));
        // The date position names page 0 only.
        if (withDate)
            QCOMPARE(partValue(r, "date_pos"), QByteArray(R"([{"page": 0}])"));
        QCOMPARE(partValue(r, "sw"), QByteArray("T1QV2025"));
        QCOMPARE(partValue(r, "func"), QByteArray("SEALBOOK"));
        QCOMPARE(partValue(r, "form"), code.toUtf8());
        QCOMPARE(partValue(r, "sender_note"),
                 QByteArray("This is for Ann (tax year 2025), default password is last 4 digits of SIN"));
        // msg1 must equal the digest of SEALBOOK, the form code and the full S.I.N.
        QCOMPARE(partValue(r, "msg1"), Sealbook::requestDigest("SEALBOOK", code, kSin).toUtf8());
        QCOMPARE(partValue(r, "login_type"), QByteArray("quillora"));
        // The document is the last part. It carries the PDF's file name and its exact bytes.
        const auto file = r.multipartParts().last();
        QCOMPARE(file.fileName, QByteArray("Lee Ann 2025.pdf"));
        QCOMPARE(file.body, readBytes(pdfPath));

        // The ids, also after a save and a reopen.
        const QString path = dir.filePath(QStringLiteral("signed.r25"));
        // Saving and reopening checks that the ids reach the return file, not just the open
        // household.
        QCOMPARE(page->household()->SaveReturnFile(path, 1), 0);
        int openCode = -1;
        std::unique_ptr<FamilyTaxData> reopened(FamilyTaxData::OpenReturnFile(path, openCode));
        QVERIFY(reopened);
        // An empty t183Id column means the T183 must still hold "old-1".
        QCOMPARE(reopened->GetForm(kT183)->GetText(TaxData_T183New::SIGNATURE_ID), t183Id.isEmpty() ? QStringLiteral("old-1") : t183Id);
        QCOMPARE(reopened->GetForm(kRC71)->GetText(CTaxData_RC71::SIGNATURE_ID), rc71Id);
        reopened->Clear();

        // The account's secrets stay out of the debug output and the log.
        const QString printed = output.lines.join(QLatin1Char('\n')) + QString::fromUtf8(readBytes(app->logPath));
        QVERIFY(!printed.contains(FakeSealbook::accountPassword()));
        QVERIFY(!printed.contains(FakeSealbook::accountEmail()));
        // The line with the returned request id is printed only for accepted replies, so the
        // "Invalid" rows skip this check.
        if (!shown.startsWith(QLatin1String("Invalid")))
            QVERIFY(output.lines.join(QLatin1Char('\n')).contains(QStringLiteral("send esign, returns srcID: ")));
    }

    void eDelivery_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole return") << 0 << QByteArray() << "T1GEN"
                                      << "The signing link was sent to the client.";
        QTest::newRow("T1135") << 101 << QByteArray(R"({"message":"Delivered."})") << "T1135" << "Delivered.";
        // For delivery an empty or missing message counts as invalid, even when sr_id is present.
        // E-signature accepts a reply with only sr_id.
        QTest::newRow("empty message") << 0 << QByteArray(R"({"message":""})") << "T1GEN"
                                       << R"(Invalid result returned.{"message":""})";
        QTest::newRow("no message") << 0 << QByteArray(R"({"sr_id":5})") << "T1GEN"
                                    << R"(Invalid result returned.{"sr_id":5})";
    }
    void eDelivery()
    {
        QFETCH(int, formType);
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        if (!reply.isEmpty())
            fake->setReply("POST", "/api/signature-requests", 200, reply);
        // The T183 id starts as "9"; delivery must not change it.
        auto page = workspace(true, QStringLiteral("9"));
        ScriptedPrompter prompter;
        prompter.answerDialog(1);
        requestEDelivery(page.get(), formType, QStringLiteral("ann@example.ca"), kSin, QStringLiteral("Ann"), pdfPath);

        QCOMPARE(prompter.records.size(), 2);
        QCOMPARE(prompter.records[0].rows.value(0), QStringLiteral("Send Document for E-Delivery through Sealbook"));
        QVERIFY(prompter.records[0].rows.join(QLatin1Char(' ')).contains(
            QStringLiteral("An E-Delivery link email will be sent to ann@example.ca. Client can download file using "
                           "4286 (last 4 digits of the S.I.N.) as password.")));
        QCOMPARE(prompter.records[1].text, shown);
        QCOMPARE(fake->server.requests.size(), 1);
        const LocalHttpServer::Request r = fake->server.requests.first();
        // Delivery sends the same parts as e-signature without date_pos, with func DOCDELI and the
        // delivery form code.
        QCOMPARE(partNames(r), (QStringList{"email", "password", "licdata", "expires_in_days", "sw", "func", "form",
                                            "sender_note", "msg1", "login_type", "document_file"}));
        QCOMPARE(partValue(r, "func"), QByteArray("DOCDELI"));
        QCOMPARE(partValue(r, "form"), code.toUtf8());
        QCOMPARE(partValue(r, "msg1"), Sealbook::requestDigest("DOCDELI", code, kSin).toUtf8());
        QCOMPARE(t183Text(page.get(), TaxData_T183New::SIGNATURE_ID), QStringLiteral("9"));
    }

    // No: nothing sent. No account, plain http, a dead service: nothing
    // stored and the reason shown.
    void sendRefusedOrFailed_data()
    {
        // shown lists the text of each prompt in order. The confirmation is recorded as
        // CYesNoContinueDlg, so it appears only where the dialog was actually reached.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("shown");
        const QString account = QStringLiteral(
            "Enter Sealbook points email/password in preference, they are used for Seal-book purpose.");
        const QString network = QStringLiteral("Network query failed, check firewall settings.");
        // Declining ends the call after the dialog, with no request and no further message.
        QTest::newRow("user says No") << "no" << 0 << QStringList{"CYesNoContinueDlg"};
        // Without an account the call stops before asking the user, and shows the account message
        // instead.
        QTest::newRow("no account") << "account" << 0 << QStringList{account};
        // Pointing the server at plain http gets the network message without any request reaching
        // either server.
        QTest::newRow("plain http server") << "http" << 0 << QStringList{"CYesNoContinueDlg", network};
        // The cut-short reply reaches the fake once and then fails as a network error.
        QTest::newRow("connection closed") << "closed" << 1 << QStringList{"CYesNoContinueDlg", network};
        // An exception from the web client is reported with the same network message and no
        // recorded request.
        QTest::newRow("client fails with an exception") << "throw" << 0 << QStringList{"CYesNoContinueDlg", network};
    }
    void sendRefusedOrFailed()
    {
        QFETCH(QString, situation);
        QFETCH(int, requests);
        QFETCH(QStringList, shown);
        // A plain server listens so that any post sent to it would be recorded; the check on
        // plain.requests expects none.
        LocalHttpServer plain;
        QVERIFY(plain.listen());
        if (situation == QLatin1String("account"))
            app->config.SealbookPswd.clear();
        if (situation == QLatin1String("http"))
            app->config.SealbookServer = plain.url(QString());
        if (situation == QLatin1String("closed")) {
            const LocalHttpServer::Reply close = cutShort();
            fake->setReply("POST", "/api/signature-requests", close);
        }
        if (situation == QLatin1String("throw"))
            QWebClient::throwOnNextPost("client failure");
        auto page = workspace(true, QStringLiteral("old-1"));
        ScriptedPrompter prompter;
        prompter.answerDialog(situation == QLatin1String("no") ? 0 : 1);
        requestESignature(page.get(), kT183, true, QStringLiteral("ann@example.ca"), kSin, QStringLiteral("Ann"),
                          pdfPath);
        QCOMPARE(prompter.texts(), shown);
        QCOMPARE(fake->server.requests.size(), requests);
        QCOMPARE(plain.requests.size(), 0);
        // In every row the T183 signature id stays "old-1".
        QCOMPARE(t183Text(page.get(), TaxData_T183New::SIGNATURE_ID), QStringLiteral("old-1"));
    }

    // ---- status query ----
    void statusQuery_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("reply"); // empty: the canned one for the id
        QTest::addColumn<QString>("shown");
        // Signed date and time are read back from the T183 in local Toronto time.
        QTest::addColumn<QString>("signedDate"); // T183 afterwards, "" = untouched
        QTest::addColumn<QString>("signedTime");
        // 15:04:05Z on 2026-03-02 is before daylight saving starts, so UTC−5 gives 10:04:05 on the
        // same date.
        QTest::newRow("completed T183") << kT183 << "5123" << QByteArray()
                                        << "Status: completed Signed time: 2026-03-02T15:04:05Z"
                                        << "2026-03-02" << "10:04:05";
        // Completion is recognized in capitals too. 03:30Z on 2026-07-01 at UTC−4 gives 23:30:00
        // the previous day, 2026-06-30.
        QTest::newRow("COMPLETED in capitals")
            << kT183 << "5123" << QByteArray(R"({"sr_id":5123,"status":"COMPLETED","completed_at_utc":"2026-07-01T03:30:00Z"})")
            << "Status: COMPLETED Signed time: 2026-07-01T03:30:00Z" << "2026-06-30" << "23:30:00";
        // A completed status without a time stores nothing and says no time was returned.
        QTest::newRow("completed without a time")
            << kT183 << "5123" << QByteArray(R"({"sr_id":5123,"status":"completed"})")
            << "Status: completed No signed time is returned." << "" << "";
        QTest::newRow("pending") << kT183 << "5124" << QByteArray() << "Status: pending Signature time is not available."
                                 << "" << "";
        // A reply without status still counts as valid; the status is shown blank.
        QTest::newRow("no status") << kT183 << "5124" << QByteArray(R"({"sr_id":5124})")
                                   << "Status:  Signature time is not available." << "" << "";
        // Without sr_id the reply is invalid, even if it reports completion.
        QTest::newRow("no sr_id") << kT183 << "5124" << QByteArray(R"({"status":"completed"})")
                                  << R"(Invalid result returned.{"status":"completed"})" << "" << "";
        QTest::newRow("no reply") << kT183 << "5124" << QByteArray("close")
                                  << "Network query failed, check firewall settings." << "" << "";
        // An exception gets its own message, different from the plain network failure above.
        QTest::newRow("client fails with an exception") << kT183 << "5124" << QByteArray("throw")
                                                        << "Network query failed critically." << "" << "";
        // The time is shown for an RC71, but nothing is written to the T183.
        QTest::newRow("RC71 completed: nothing stored") << kRC71 << "5123" << QByteArray()
                                                        << "Status: completed Signed time: 2026-03-02T15:04:05Z"
                                                        << "" << "";
    }
    void statusQuery()
    {
        QFETCH(int, formType);
        QFETCH(QString, id);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(QString, signedDate);
        QFETCH(QString, signedTime);
        // The request id becomes the last path segment.
        const QByteArray path = "/api/signature-requests/" + id.toUtf8();
        if (reply == "close") {
            const LocalHttpServer::Reply close = cutShort();
            fake->setReply("POST", path, close);
        } else if (reply == "throw") {
            // The client's next post, the status query after the login, throws.
            fake->setOnRequest([](const LocalHttpServer::Request& r) {
                if (r.path == "/api/user/login")
                    QWebClient::throwOnNextPost("client failure");
            });
        } else if (!reply.isEmpty()) {
            fake->setReply("POST", path, 200, reply);
        }
        // The id is placed only on the form being queried; the household is undated.
        auto page = workspace(false, formType == kT183 ? id : QString(), formType == kRC71 ? id : QString());
        ScriptedPrompter prompter;
        // No dialog answer is scripted: the query shows only an information box.
        queryESignatureStatus(page.get(), formType);

        QCOMPARE(prompter.texts(), QStringList{shown});
        if (reply == "throw") {
            // When the status post throws, only the login reached the server.
            QCOMPARE(fake->server.requests.size(), 1);
            return;
        }
        QCOMPARE(fake->server.requests.size(), 2);
        const LocalHttpServer::Request login = fake->server.requests[0];
        QCOMPARE(login.path, QByteArray("/api/user/login"));
        // The login sends email and password as form items with no authorization header. The
        // status request then uses the bearer token from the login and an empty body.
        QCOMPARE(itemNames(login), (QStringList{"email", "password"}));
        QVERIFY(!login.headers.contains("authorization"));
        const LocalHttpServer::Request status = fake->server.requests[1];
        QCOMPARE(status.path, path);
        QCOMPARE(status.headers.value("authorization"), "Bearer " + FakeSealbook::accessToken());
        QVERIFY(status.body.isEmpty());

        CTaxData_Form* t183 = page->household()->GetForm(kT183);
        QCOMPARE(t183->GetDate(TaxData_T183New::SIGN_DATE).toString(Qt::ISODate), signedDate);
        QCOMPARE(t183->GetText(TaxData_T183New::SIGN_TIME), signedTime);
        // SIGNED is set to 1 exactly when a signing date was written.
        QCOMPARE(t183->GetInt(TaxData_T183New::SIGNED), signedDate.isEmpty() ? 0 : 1);
    }

    void statusQueryRefused_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("shown");
        const QString login = QStringLiteral(
            "Cannot login into Sealbook, please check Sealbook email/password setting in preference");
        // An id of two spaces counts as no request, so no login is attempted.
        QTest::newRow("no request id") << "blank" << QStringList() << "E-Signature request has not been initiated!";
        // Type 117 (T1013) is not accepted for status queries: no message is shown and nothing is
        // sent.
        QTest::newRow("form type not accepted") << "type" << QStringList() << "";
        // A refused login stops after the login request.
        QTest::newRow("login refused") << "password" << QStringList{"/api/user/login"} << login;
        // An http server address is refused before any login is sent, with the same login message.
        QTest::newRow("plain http server") << "http" << QStringList() << login;
        // The id is percent-encoded as a single path segment, a%2Fb%3Fc. The fake answers not
        // found, which shows as an invalid result.
        QTest::newRow("id with separators")
            << "a/b?c" << QStringList{"/api/user/login", "/api/signature-requests/a%2Fb%3Fc"}
            << R"(Invalid result returned.{"message":"not found"})";
    }
    void statusQueryRefused()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, paths);
        QFETCH(QString, shown);
        if (situation == QLatin1String("password"))
            app->config.SealbookPswd = QStringLiteral("wrong");
        if (situation == QLatin1String("http"))
            app->config.SealbookServer = QStringLiteral("http://127.0.0.1:9");
        // "blank" uses two spaces, the separator row uses its own name as the id, and all other
        // rows use 5123.
        const QString id = situation == QLatin1String("blank") ? QStringLiteral("  ")
                           : situation == QLatin1String("a/b?c") ? situation
                                                                  : QStringLiteral("5123");
        auto page = workspace(false, id);
        ScriptedPrompter prompter;
        queryESignatureStatus(page.get(), situation == QLatin1String("type") ? 117 : kT183);
        QCOMPARE(prompter.texts(), shown.isEmpty() ? QStringList() : QStringList{shown});
        QStringList got;
        for (const auto& r : fake->server.requests.list())
            got << QString::fromUtf8(r.path);
        QCOMPARE(got, paths);
        // The busy cursor must be restored on each early exit.
        QVERIFY(!QApplication::overrideCursor());
    }

    // ---- filing report ----
    void filingReport_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("status");
        // The status item carries the number given in this column, which differs between an
        // accepted return and a rejected filing.
        QTest::newRow("accepted return") << 1 << true << "T1" << QByteArray("30100");
        QTest::newRow("rejected T183 filing") << kT183 << false << "T183PAD" << QByteArray("30110");
    }
    void filingReport()
    {
        QFETCH(int, formType);
        QFETCH(bool, accepted);
        QFETCH(QString, code);
        QFETCH(QByteArray, status);
        auto page = workspace();
        ScriptedPrompter prompter;
        // A successful filing record returns 0 and shows no dialog.
        QCOMPARE(sendFilingRecord(page.get(), formType, accepted, QStringLiteral("CONF 12&34"),
                                  QString::fromUtf8("Accepted – résumé")),
                 0);
        QVERIFY(prompter.records.isEmpty());
        QCOMPARE(fake->server.requests.size(), 1);
        const LocalHttpServer::Request r = fake->server.requests.first();
        QCOMPARE(r.path, QByteArray("/api/filing"));
        QCOMPARE(r.headers.value("authorization"),
                 "Basic " + (FakeSealbook::accountEmail() + ':' + FakeSealbook::accountPassword()).toUtf8().toBase64());
        // A single form-encoded post to /api/filing with Basic credentials, whose items must
        // arrive in this order.
        QCOMPARE(itemNames(r), (QStringList{"licdata", "sw", "func", "form", "msg1", "taxpayer_name", "taxpayer_phone",
                                            "login_type", "filed_at", "tax_year_end", "status", "confirmation_code",
                                            "filing_message"}));
        // The filing report sends the masked S.I.N., and its digest is taken over that mask, not
        // the full number.
        QCOMPARE(itemValue(r, "licdata"), QStringLiteral("0*****286"));
        QCOMPARE(itemValue(r, "sw"), QStringLiteral("T1QV2025"));
        QCOMPARE(itemValue(r, "func"), QStringLiteral("FLNGRCD"));
        QCOMPARE(itemValue(r, "form"), code);
        QCOMPARE(itemValue(r, "msg1"), Sealbook::requestDigest("FLNGRCD", code, QStringLiteral("0*****286")));
        QVERIFY(itemValue(r, "taxpayer_name").contains(QStringLiteral("Lee")));
        QCOMPARE(itemValue(r, "taxpayer_phone"), QStringLiteral("416-555-0199"));
        QCOMPARE(itemValue(r, "login_type"), QStringLiteral("quillora"));
        // filed_at is sent as an empty item.
        QCOMPARE(itemValue(r, "filed_at"), QString());
        QCOMPARE(itemValue(r, "tax_year_end"), QStringLiteral("2025/12/31"));
        QCOMPARE(itemValue(r, "status").toUtf8(), status);
        // A space, an ampersand and non-ASCII text survive the form encoding unchanged.
        QCOMPARE(itemValue(r, "confirmation_code"), QStringLiteral("CONF 12&34"));
        QCOMPARE(itemValue(r, "filing_message"), QString::fromUtf8("Accepted – résumé"));
    }

    void filingReportResults_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("shown");
        // With reporting off nothing is checked, sent or shown, even without an account, and the
        // result is 0.
        QTest::newRow("reporting off, no account") << "off" << 0 << 0 << QStringList();
        // With reporting on and no email, the result is −1 and the filing-report account message
        // is shown.
        QTest::newRow("no account")
            << "account" << -1 << 0
            << QStringList{"Enter Sealbook points email/password in preference, they are used for filing report."};
        // A 200-character reply is accepted, and 201 characters gives −99. A missing reply or an
        // http server gives −100; the http case sends no request.
        QTest::newRow("reply of 200 characters") << "200" << 0 << 1 << QStringList();
        QTest::newRow("reply of 201 characters") << "201" << -99 << 1 << QStringList();
        QTest::newRow("no reply") << "close" << -100 << 1 << QStringList();
        QTest::newRow("plain http server") << "http" << -100 << 0 << QStringList();
    }
    void filingReportResults()
    {
        QFETCH(QString, situation);
        QFETCH(int, result);
        QFETCH(int, requests);
        QFETCH(QStringList, shown);
        if (situation == QLatin1String("off")) {
            app->config.FilingReport = false;
            app->config.SealbookEmail.clear();
        } else if (situation == QLatin1String("account")) {
            app->config.SealbookEmail.clear();
        } else if (situation == QLatin1String("http")) {
            app->config.SealbookServer = QStringLiteral("http://127.0.0.1:9");
        } else if (situation == QLatin1String("close")) {
            const LocalHttpServer::Reply close = cutShort();
            fake->setReply("POST", "/api/filing", close);
        } else {
            // The remaining rows give a reply length, sent as that many 'x' characters.
            fake->setReply("POST", "/api/filing", 200, QByteArray(situation.toInt(), 'x'));
        }
        auto page = workspace();
        ScriptedPrompter prompter;
        QCOMPARE(sendFilingRecord(page.get(), 1, true, QStringLiteral("C1"), QString()), result);
        QCOMPARE(prompter.texts(), shown);
        QCOMPARE(fake->server.requests.size(), requests);
    }

    // ---- client-letter template ----
    void templateFetch_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the canned one
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("version");
        // A new template returns 100 and records version 3 from the canned reply. Empty data
        // returns 0 and keeps version 0.
        QTest::newRow("new template") << QByteArray() << 100 << 3;
        QTest::newRow("empty data") << QByteArray(R"({"success":true,"data":[]})") << 0 << 0;
        // A cut-short reply gives 106. A body that is not JSON, success false, or template
        // addresses over http all give 111, and none of them records a version.
        QTest::newRow("no reply") << QByteArray("close") << 106 << 0;
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 111 << 0;
        QTest::newRow("success false") << QByteArray(R"({"success":false,"data":[{"template_version":4}]})") << 111 << 0;
        QTest::newRow("http template address")
            << QByteArray("{\"success\":true,\"data\":[{\"template_version\":4,"
                          "\"template_pdf_url\":\"http://127.0.0.1:9/a.pdf\","
                          "\"template_xml_url\":\"http://127.0.0.1:9/a.xml\"}]}")
            << 111 << 0;
    }
    void templateFetch()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        QFETCH(int, version);
        if (reply == "close") {
            const LocalHttpServer::Reply close = cutShort();
            fake->setReply("POST", "/api/templates/latest", close);
        } else if (!reply.isEmpty()) {
            fake->setReply("POST", "/api/templates/latest", 200, reply);
        }
        // Separate PDF and XML folders show that each file goes to its own folder.
        QTemporaryDir folders;
        const QString pdfFolder = folders.filePath(QStringLiteral("pdf"));
        const QString xmlFolder = folders.filePath(QStringLiteral("xml"));
        QVERIFY(QDir().mkpath(pdfFolder) && QDir().mkpath(xmlFolder));
        auto page = workspace();
        ScriptedPrompter prompter;
        QCOMPARE(fetchCustomizedClientLetter(page.get(), pdfFolder, xmlFolder), result);
        QVERIFY(prompter.records.isEmpty());

        const QList<LocalHttpServer::Request> got = fake->server.requests.list();
        // Every row must have got as far as the login and the template query.
        QVERIFY(got.size() >= 2);
        QCOMPARE(got[1].path, QByteArray("/api/templates/latest"));
        QCOMPARE(got[1].headers.value("authorization"), "Bearer " + FakeSealbook::accessToken());
        QCOMPARE(itemNames(got[1]), (QStringList{"software_name", "software_version", "type", "version_info_only"}));
        // The four items hold T1QV2025, client_letter and 0 for version_info_only.
        QCOMPARE(itemValue(got[1], "software_name") + itemValue(got[1], "software_version") +
                     itemValue(got[1], "type") + itemValue(got[1], "version_info_only"),
                 QStringLiteral("T1QV2025client_letter0"));
        // Success adds two downloads to the login and the query, for 4 requests. Every other row,
        // including the http-address one, downloads nothing.
        QCOMPARE(got.size(), result == 100 ? 4 : 2);
        // The version is checked both in the running config and in the database.
        QCOMPARE(app->config.CustomizedClientLetter_Ver, version);
        int stored = -1;
        app->dbManager.getConfigInt("CustomizedClientLetter_Ver", stored);
        QCOMPARE(stored, version);
        const QString pdf = QDir(pdfFolder).filePath(QStringLiteral("t1_clientletter_own.pdf"));
        const QString xml = QDir(xmlFolder).filePath(QStringLiteral("t1_clientletter_own.xml"));
        QCOMPARE(QFileInfo::exists(pdf), result == 100);
        if (result == 100) {
            QCOMPARE(readBytes(pdf), fake->canned(QStringLiteral("get/templates/t1_clientletter_own.pdf")));
            QCOMPARE(readBytes(xml), fake->canned(QStringLiteral("get/templates/t1_clientletter_own.xml")));
        }
        // On failure both folders stay empty, so no partial download is left behind.
        QCOMPARE(QDir(pdfFolder).entryList(QDir::Files).size() + QDir(xmlFolder).entryList(QDir::Files).size(),
                 result == 100 ? 2 : 0);
        // init() resets only the config, so the stored version is reset here for the next test.
        app->dbManager.setConfigInt("CustomizedClientLetter_Ver", 0);
    }

    void templateRefetch()
    {
        QTemporaryDir folders;
        const QString pdf = folders.filePath(QStringLiteral("t1_clientletter_own.pdf"));
        const QString xml = folders.filePath(QStringLiteral("t1_clientletter_own.xml"));
        auto page = workspace();
        ScriptedPrompter prompter;
        // Counts the GET downloads since the last call, then clears the recorded requests so the
        // next step starts from zero.
        auto downloads = [&] {
            int n = 0;
            for (const auto& r : fake->server.requests.list())
                n += r.method == "GET" ? 1 : 0;
            fake->server.requests.clear();
            return n;
        };
        QCOMPARE(fetchCustomizedClientLetter(page.get(), folders.path(), folders.path()), 100);
        QCOMPARE(downloads(), 2);
        // The same version again: nothing to do.
        QCOMPARE(fetchCustomizedClientLetter(page.get(), folders.path(), folders.path()), 0);
        QCOMPARE(downloads(), 0);
        // The PDF gone: fetched again at the same version.
        QVERIFY(QFile::remove(pdf));
        QCOMPARE(fetchCustomizedClientLetter(page.get(), folders.path(), folders.path()), 100);
        QCOMPARE(downloads(), 2);

        // A newer version whose XML file fails: the previous files stay byte
        // for byte and the version is not recorded.
        writeFile(pdf, "previous pdf");
        writeFile(xml, "previous xml");
        // The canned reply is edited to announce version 4, and the XML download is made to fail
        // with 404.
        fake->setReply("POST", "/api/templates/latest", 200,
                       fake->canned(QStringLiteral("post/api/templates/latest")).replace("\"template_version\":3",
                                                                                         "\"template_version\":4"));
        fake->setReply("GET", "/templates/t1_clientletter_own.xml", 404, "missing");
        // Both downloads are attempted and the call returns 106. The old files keep their bytes,
        // no extra file is left and the version stays 3.
        QCOMPARE(fetchCustomizedClientLetter(page.get(), folders.path(), folders.path()), 106);
        QCOMPARE(downloads(), 2);
        QCOMPARE(readBytes(pdf), QByteArray("previous pdf"));
        QCOMPARE(readBytes(xml), QByteArray("previous xml"));
        QCOMPARE(QDir(folders.path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(app->config.CustomizedClientLetter_Ver, 3);
        int stored = -1;
        app->dbManager.getConfigInt("CustomizedClientLetter_Ver", stored);
        QCOMPARE(stored, 3);
        QVERIFY(prompter.records.isEmpty());
        app->dbManager.setConfigInt("CustomizedClientLetter_Ver", 0);
    }

    void templateLoginFails_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<int>("result");
        // Without an account the login returns 112 and sends nothing; a wrong password returns 99.
        QTest::newRow("no account") << false << 112;
        QTest::newRow("refused") << true << 99;
    }
    void templateLoginFails()
    {
        QFETCH(bool, account);
        QFETCH(int, result);
        app->config.SealbookPswd = account ? QStringLiteral("wrong") : QString();
        auto page = workspace();
        ScriptedPrompter prompter;
        QString token = QStringLiteral("unchanged");
        // The token is left as it was when login fails, and exactly one prompt is shown.
        QCOMPARE(eSignLogin(page.get(), token), result);
        QCOMPARE(token, QStringLiteral("unchanged"));
        QCOMPARE(prompter.records.size(), 1);
        // The template fetch reports the same code as the login. With an account, the two calls
        // send one login each.
        QCOMPARE(fetchCustomizedClientLetter(page.get(), dir.path(), dir.path()), result);
        QCOMPARE(fake->server.requests.size(), account ? 2 : 0);
    }

    // A null key is refused without touching the error left by a getter.
    void jsonSetStringNullKeepsError()
    {
        JsonObjectHelper json;
        QString s;
        // A getter on an absent key returns 99 and records 99 as the error.
        QCOMPARE(json.getString(QStringLiteral("absent"), s), 99);
        // A null key returns 99 but leaves the recorded error as it was: 99 here, and 0 after the
        // successful parse below.
        QCOMPARE(json.setString(nullptr, QStringLiteral("v")), 99);
        QCOMPARE(json.error(), 99);
        QCOMPARE(json.parse(QStringLiteral("{}")), 0);
        QCOMPARE(json.setString(nullptr, QStringLiteral("v")), 99);
        QCOMPARE(json.error(), 0);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // The temporary home is set before the app exists, so its settings, database and log go there.
    useTemporaryHome(home);
    // Signing times are shown in local time: a zone with daylight saving time.
    qputenv("TZ", "America/Toronto");
    tzset();
    // The app instance must exist before qExec runs initTestCase, which calls
    // TabWndApp::instance().
    TabWndApp::createInstance(argc, argv);
    TestSealbook tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_sealbook.moc"
