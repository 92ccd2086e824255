// Filing one form online: the T1135, T1013 and pre-authorised-debit services
// against the fake agency, their reply readers, and the workspace commands
// from the availability check to the saved return.
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <memory>

#include "FilingTestBase.h"
#include "AppGlobals.h"
#include "AppTestEnv.h"
#include "CFormFilingDlg.h"
#include "CReturnSettings.h"
#include "DlgMsgWithLink.h"
#include "EfileServices.h"
#include "FakeAgency.h"
#include "FakeSealbook.h"
#include "FilingAvailability.h"
#include "FilingServices.h"
#include "FixedClock.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "PrintLibrary.h"
#include "ScriptedPrompter.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TestCertificates.h"
#include "TypeTables.h"
#include "ui_DlgFilingTerm.h"

namespace {
// A minimal statement whose opening and closing tags appear in order, which sendT1135Form needs in
// order to build the request (see t1135NotAssembled).
const char* const kStatement = "<t1135:ForeignIncomeVerificationStatement><t1135:Amount>1</t1135:Amount>"
                               "</t1135:ForeignIncomeVerificationStatement>";
// Starts with <?xml, which the reply reader requires; the "no <?xml" row of replyReaders fails
// with -100 without it.
const char* const kSoapOpen = "<?xml version=\"1.0\"?><soapenv:Envelope "
                              "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>";
const char* const kSoapClose = "</soapenv:Body></soapenv:Envelope>";

// Returns true only when the file opened and every byte was written. The tests use it to plant a
// leftover work file that the command must remove.
bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Wraps a body in the SOAP envelope used by every constructed reply.
QByteArray soap(const QByteArray& body)
{
    return QByteArray(kSoapOpen) + body + kSoapClose;
}

// Ticks the agreement box of the terms dialog and presses Ok.
ModalDialogHelper::Action agree()
{
    // Ticking fld_bAgree before pressing Ok lets the command go past the terms dialog.
    return [](QWidget* d) {
        d->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
        ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
    };
}

// A T1135 that passes validateOneForm (t1135EndToEnd checks it returns 0). It has the filer's
// header fields and one foreign property row.
void addT1135(ReturnFixtureBuilder& b)
{
    using T = TaxData_T1135New;
    b.form(FORM_T1135)
        .text(T::FIRST_NAME, QStringLiteral("Ann"))
        .text(T::LAST_NAME, QStringLiteral("Lee"))
        .text(T::SIN, QStringLiteral("527000145"))
        .text(T::STREET, QStringLiteral("12 Main St"))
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
    // Reaches the concrete form type to use its row API. AddRow returns the new row's index, which
    // GetRow then resolves.
    auto* form = dynamic_cast<TaxData_T1135New*>(b.person()->GetForm(FORM_T1135));
    FieldValues* row = form->GetRow(T::PROPERTIES, form->AddRow(T::PROPERTIES));
    row->setText(T::P_DESCRIPTION, QStringLiteral("Shares of Alpen AG"));
    row->setText(T::P_COUNTRY, QStringLiteral("CHE"));
    row->setAmount(T::P_MAX_COST, 150000);
    row->setAmount(T::P_YEAR_END_COST, 140000);
}

// A T1013 with the filer's SIN, the representative and a signing date, enough to reach the terms
// dialog.
void addT1013(ReturnFixtureBuilder& b)
{
    b.form(FORM_T1013)
        .text(TaxData_T1013New::SIN, QStringLiteral("527000145"))
        .text(TaxData_T1013New::REP_ID, QStringLiteral("RP1234567"))
        .text(TaxData_T1013New::REP_NAME, QStringLiteral("Bay Tax Services"))
        .date(TaxData_T1013New::SIGN_DATE, QDate(2026, 2, 27));
}

// The T185 data that the pre-authorised-debit command needs; without it, missingForm expects the
// "completed form T185" message.
void addT185(ReturnFixtureBuilder& b)
{
    b.form(FORM_T185)
        .text(TaxData_T185::INSTITUTION, QStringLiteral("003"))
        .text(TaxData_T185::BRANCH, QStringLiteral("12345"))
        .text(TaxData_T185::ACCOUNT, QStringLiteral("1234567"))
        .amount(TaxData_T185::AMOUNT, 1234.5)
        .date(TaxData_T185::DEBIT_DATE, QDate(2026, 4, 30));
}
} // namespace

class TestSingleFormFiling : public FilingTestBase
{
    Q_OBJECT

    QByteArray resultFile() const
    {
        // Reads the file that getEfileLogPath(path, true) names. Each send overwrites it:
        // t1135NotAssembled sees a single line after a large result, and the PAD debug log no
        // longer holds the first call's confirmation.
        QString path;
        app->getEfileLogPath(path, true);
        return fileBytes(path);
    }

    CStringKeyMap t1135Keys()
    {
        // Builds a complete return and fills its e-file keys for code 101, the code this file's
        // commands use for T1135. The household is dropped when the method returns; only the keys
        // are kept.
        Household h = makeEfileReturn(9, completeReturn, true);
        CStringKeyMap keys;
        h->FillEfileKeys(keys, 101);
        return keys;
    }

private slots:
    void initTestCase() { startRig(); }
    void cleanupTestCase() { stopRig(); }
    void init()
    {
        configureRig();
        // T1013 and PAD post to T1013SERVER, while T1135 follows EOLSERVER, as t1013PadService and
        // t1135PostFails show by breaking each one.
        app->config.T1013SERVER = agency->host();
        // The default replies, taken from the post folder under each service's path, all accept.
        // They carry the confirmations T1135-40718, AUTH-55120 and PAD-88231.
        const QString folder = FakeAgency::replyFolder() + QStringLiteral("/post");
        agency->setT1135Reply(folder + QLatin1String(FakeAgency::t1135Path) + QStringLiteral("/EfileReturnRequest.xml"));
        agency->setTrisReply(folder + QLatin1String(FakeAgency::trisPath) + QStringLiteral("/Request.xml"));
        agency->setPadReply(folder + QLatin1String(FakeAgency::padPath) + QStringLiteral("/PadCreateRequest.xml"));
        publish();
    }
    void cleanup() { cleanupRig(); }

    // ---- the T1135 service ----
    void t1135NotAssembled_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // A missing opening tag, a missing closing tag, and the closing tag placed before the
        // opening one: each must stop the request from being built.
        QTest::newRow("no opening tag") << QByteArray("<a/></t1135:ForeignIncomeVerificationStatement>");
        QTest::newRow("no closing tag") << QByteArray("<t1135:ForeignIncomeVerificationStatement><a/>");
        QTest::newRow("closing tag first")
            << QByteArray("</t1135:ForeignIncomeVerificationStatement><t1135:ForeignIncomeVerificationStatement>");
    }
    void t1135NotAssembled()
    {
        QFETCH(QByteArray, xml);
        CStringKeyMap keys = t1135Keys();
        // A previous filing's result file is replaced.
        T1135Result earlier;
        // A successful send first writes a full result file, so the next check can show that the
        // failed send replaces it.
        QCOMPARE(sendT1135Form(keys, kStatement, &earlier), 0);
        QVERIFY(resultFile().size() > 100);
        T1135Result r;
        r.resultCode = QStringLiteral("untouched");
        // The send returns -1, and the result file holds only the failure line. The result object
        // is not touched and nothing more is posted.
        QCOMPARE(sendT1135Form(keys, xml, &r), -1);
        QCOMPARE(resultFile(), QByteArray("T1135 request creation failed.\n"));
        QCOMPARE(r.resultCode, QStringLiteral("untouched"));
        QCOMPARE(agency->received().size(), 1);
    }

    void t1135Replies()
    {
        CStringKeyMap keys = t1135Keys();
        keys["origip"] = CString("10.1.2.3");

        T1135Result accepted;
        QCOMPARE(sendT1135Form(keys, kStatement, &accepted), 0);
        QCOMPARE(accepted.accepted, 1);
        QCOMPARE(accepted.confirmation, QStringLiteral("T1135-40718"));
        QCOMPARE(accepted.resultCode, QStringLiteral("0"));
        QVERIFY(accepted.messagesHtml.contains(QStringLiteral("Your T1135 statement has been received.")));
        const QList<FakeAgency::Received> got = agency->received();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].path, QByteArray(FakeAgency::t1135Path));
        // wellFormed is the fake agency's check that the posted body parses as XML.
        QVERIFY(got[0].wellFormed);
        QVERIFY(got[0].body.contains("<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"));
        QVERIFY(got[0].body.contains(kStatement));

        agency->setT1135Reply(QStringLiteral("efile/single/t1135-refused.xml"));
        T1135Result refused;
        // A refusal still returns 0. It is told apart by accepted being 0, no confirmation, and
        // result code 2210.
        QCOMPARE(sendT1135Form(keys, kStatement, &refused), 0);
        QCOMPARE(refused.accepted, 0);
        QCOMPARE(refused.confirmation, QString());
        QCOMPARE(refused.resultCode, QStringLiteral("2210"));
        QVERIFY(refused.messagesHtml.contains(QStringLiteral("The statement was rejected.")));

        agency->setT1135Reply(QStringLiteral("efile/reply-not-xml.txt"));
        T1135Result unread;
        unread.confirmation = QStringLiteral("mine");
        // A reply that is not XML returns 113 and leaves the confirmation as it was. accepted and
        // resultCode keep their defaults.
        QCOMPARE(sendT1135Form(keys, kStatement, &unread), 113);
        QCOMPARE(unread.confirmation, QStringLiteral("mine"));
        QCOMPARE(unread.accepted, 0);
        QCOMPARE(unread.resultCode, QString());
    }

    // In debug mode the result file starts with the request XML, with the password shown as
    // asterisks, while the agency still receives the real one.
    void t1135DebugLogsMaskedRequest()
    {
        app->config.MODEDEBUG = true;
        CStringKeyMap keys = t1135Keys();
        T1135Result r;
        QCOMPARE(sendT1135Form(keys, kStatement, &r), 0);
        const QByteArray log = resultFile();
        QVERIFY(log.startsWith("<?xml"));
        QVERIFY(log.contains(kStatement));
        QVERIFY(log.contains("<ef:PasswordID>********</ef:PasswordID>"));
        QVERIFY(!log.contains("s3cret99"));
        QVERIFY(agency->received().first().body.contains("s3cret99"));
    }

    void t1135PostFails()
    {
        // Nothing listens on port 1 of the loopback address, so the post fails and the send
        // returns -10.
        app->config.EOLSERVER = QStringLiteral("127.0.0.1:1");
        CStringKeyMap keys = t1135Keys();
        T1135Result r;
        QCOMPARE(sendT1135Form(keys, kStatement, &r), -10);
        QVERIFY(resultFile().endsWith("T1135 web service failed.\n"));
    }

    // ---- the T1013 and pre-authorised-debit reply readers ----
    void replyReaders_data()
    {
        QTest::addColumn<bool>("isT1013");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("messageText");

        // One received form with confirmation C77.
        const QByteArray detail = "<trisr:BatchResponseDetail><trisr:ReceivedFormsCount>1</trisr:ReceivedFormsCount>"
                                  "<trisr:ConfirmationNumber>C77</trisr:ConfirmationNumber></trisr:BatchResponseDetail>";
        // Three codes from three places: batch error 3, form response 2 and batch response 1. The
        // reader lists them as 1, 2, 3, batch response first, though the error comes first in the
        // text.
        const QByteArray codes =
            "<trisr:RejectedBatchForms><trisr:BatchLevelError><trisr:BatchErrorCode><trisr:ErrorCode>3</trisr:ErrorCode>"
            "</trisr:BatchErrorCode></trisr:BatchLevelError></trisr:RejectedBatchForms>"
            "<trisr:ResponseCodes><trisr:FormLevelResponse><trisr:FormResponseCode><trisr:ResponseCode>2"
            "</trisr:ResponseCode></trisr:FormResponseCode></trisr:FormLevelResponse><trisr:BatchLevelResponse>"
            "<trisr:BatchResponseCode><trisr:ResponseCode>1</trisr:ResponseCode></trisr:BatchResponseCode>"
            "</trisr:BatchLevelResponse></trisr:ResponseCodes>";
        // Wraps a batch in the TRIS response and the SOAP envelope.
        auto tris = [](const QByteArray& batch) {
            return soap("<trisr:Response><trisr:BatchResponse>" + batch + "</trisr:BatchResponse></trisr:Response>");
        };
        QTest::newRow("tris: codes in list order")
            << true << tris(detail + codes) << 0 << 1 << "C77" << QStringList{"1", "2", "3"}
            << "response codes: 1 2 3 ";
        // A reply wrapped in MIME part boundaries is still read. With no codes the message is
        // "response codes: " with its trailing space.
        QTest::newRow("tris: multipart wrapping")
            << true << "--b1\r\nContent-Type: text/xml\r\n\r\n" + tris(detail) + "\r\n--b1--\r\n" << 0 << 1 << "C77"
            << QStringList() << "response codes: ";
        // Without the detail block, the count stays 0 and there is no confirmation, but the codes
        // are still collected.
        QTest::newRow("tris: no detail") << true << tris(codes) << 0 << 0 << "" << QStringList{"1", "2", "3"}
                                         << "response codes: 1 2 3 ";
        // A fault adds its code, string and English description to the message, and returns 0 with
        // no codes.
        QTest::newRow("tris: fault without codes")
            << true
            << soap("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Broken</faultstring>"
                    "<Detail><SystemSoapFaultType><description><englishMessageText>Try later</englishMessageText>"
                    "</description></SystemSoapFaultType></Detail></soapenv:Fault>")
            << 0 << 0 << "" << QStringList()
            << "response codes:  Fault code: soapenv:Server details:Broken description:Try later";
        QTest::newRow("no <?xml") << true << QByteArray("<soapenv:Envelope/>") << -100 << 0 << "" << QStringList()
                                  << "response parse failed.";
        // A truncated envelope fails with -100.
        QTest::newRow("tris: no closing envelope")
            << true << tris(detail).replace("</soapenv:Envelope>", "") << -100 << 0 << "" << QStringList()
            << "response parse failed.";
        // Unlike the previous row, a reply that never opens the envelope and has a complete Body
        // is read with code 0.
        QTest::newRow("tris: no closing envelope, complete document")
            << true << QByteArray("<?xml version=\"1.0\"?><soapenv:Body/>\r\n--b1--") << 0 << 0 << "" << QStringList()
            << "response codes: ";

        // A PAD code entry: %1 follows the P prefix as the code, and %2 is the English text.
        const QByteArray description =
            "<ResponseCodeDescription><ResponseCode>P%1</ResponseCode><EnglishMessage><MessageText>%2</MessageText>"
            "</EnglishMessage></ResponseCodeDescription>";
        // Fills the template with Latin-1 text, for building PAD replies.
        auto desc = [&](const char* code, const char* text) {
            return QString::fromLatin1(description).arg(QLatin1String(code), QLatin1String(text)).toLatin1();
        };
        QTest::newRow("pad: confirmed")
            << false
            << soap("<PadCreateResponse><Confirmation><ConfirmationNumber>PAD1</ConfirmationNumber>" + desc("000", "Set up")
                    + "</Confirmation></PadCreateResponse>")
            << 0 << 0 << "PAD1" << QStringList{"P000"} << "Set up\n";
        // When a rejection is present, the codes and message come only from it, while the
        // confirmation number PAD2 is still kept.
        QTest::newRow("pad: confirmation and rejection")
            << false
            << soap("<PadCreateResponse><Confirmation><ConfirmationNumber>PAD2</ConfirmationNumber>" + desc("000", "Set up")
                    + "</Confirmation><Rejection>" + desc("410", "Bad account") + desc("411", "Bad branch")
                    + "</Rejection></PadCreateResponse>")
            << 0 << 0 << "PAD2" << QStringList{"P410", "P411"} << "Bad account\nBad branch\n";
        // The system error wins over the processing error that follows it: only P900 and its text
        // are reported.
        QTest::newRow("pad: system error after processing error")
            << false
            << soap("<PadCreateResponse><SystemError>" + desc("900", "Down")
                    + "</SystemError><ProcessingError>" + desc("500", "Late") + "</ProcessingError></PadCreateResponse>")
            << 0 << 0 << "" << QStringList{"P900"} << "Down\n";
        // A PAD fault gives its faultstring as the whole message.
        QTest::newRow("pad: fault") << false
                                    << soap("<soapenv:Fault><faultstring>Refused</faultstring></soapenv:Fault>") << 0
                                    << 0 << "" << QStringList() << "Refused";
    }
    void replyReaders()
    {
        QFETCH(bool, isT1013);
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(int, count);
        QFETCH(QString, confirmation);
        QFETCH(QStringList, codes);
        QFETCH(QString, messageText);
        T1013PadResult r;
        // The reader returns its code and fills r; the last argument is passed as null.
        QCOMPARE(parseT1013PadReply(isT1013, reply, &r, nullptr), code);
        QCOMPARE(r.receivedFormsCount, count);
        QCOMPARE(QString(r.confirmationNumber), confirmation);
        QStringList got;
        // Turns the codes into a QStringList, keeping their order, so the compare checks that
        // order too.
        for (const CString& c : r.codes)
            got << c;
        QCOMPARE(got, codes);
        QCOMPARE(QString(r.messageText), messageText);
    }

    // ---- the T1013 and pre-authorised-debit service ----
    void t1013PadService()
    {
        // The keys are set by hand; the posted request must carry the efiler number, password and
        // year from them.
        CStringKeyMap keys;
        keys["efilerid"] = CString("R1234");
        keys["password"] = CString("s3cret99");
        keys["taxyear"] = CString("2025");
        const QString form = QStringLiteral("<t1013:Authorization><t1013:Level>2</t1013:Level></t1013:Authorization>");
        T1013PadResult r;
        // true selects the T1013 service, which posts to the TRIS path. false selects PAD, which
        // posts to the PAD path, as the path checks show.
        QCOMPARE(sendT1013PadForm(true, keys, form, &r), 0);
        QCOMPARE(r.receivedFormsCount, 1);
        QCOMPARE(QString(r.confirmationNumber), QStringLiteral("AUTH-55120"));
        const QList<FakeAgency::Received> got = agency->received();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].path, QByteArray(FakeAgency::trisPath));
        QVERIFY(got[0].wellFormed);
        for (const char* part : {"<trisrq:TransmitterEfilerNumber>R1234</trisrq:TransmitterEfilerNumber>",
                                 "<trisrq:PasswordIdentifier>s3cret99</trisrq:PasswordIdentifier>",
                                 "<trisrq:TaxYear>2025</trisrq:TaxYear>"})
            QVERIFY2(got[0].body.contains(part), part);
        QVERIFY(got[0].body.contains(form.toUtf8()));
        const QByteArray log = resultFile();
        // The result file logs "xml=>" followed by the request, and ends with the response codes
        // and a blank line.
        QVERIFY(log.contains("xml=>\n<?xml"));
        QVERIFY(log.endsWith("response codes: 000 \n\n"));

        // Under debug mode the request is logged with its password masked.
        app->config.MODEDEBUG = true;
        // The PAD request also takes these keys.
        keys["softwarecode"] = CString("QL25P");
        keys["revdate"] = CString("2026-02-19");
        keys["sin"] = CString("527000145");
        T1013PadResult pad;
        QCOMPARE(sendT1013PadForm(false, keys, QStringLiteral("<pad:Agreement/>"), &pad), 0);
        QCOMPARE(QString(pad.confirmationNumber), QStringLiteral("PAD-88231"));
        QCOMPARE(agency->received().last().path, QByteArray(FakeAgency::padPath));
        const QByteArray debugLog = resultFile();
        QVERIFY(debugLog.contains("<padrq:PasswordIdentifier>********</padrq:PasswordIdentifier>"));
        QVERIFY(!debugLog.contains("s3cret99"));
        // The first call's confirmation is gone, because this call overwrote the result file.
        QVERIFY(!debugLog.contains("AUTH-55120")); // the first call's file is gone

        // A failed post of either kind.
        app->config.MODEDEBUG = false;
        // Nothing listening on port 1 makes the PAD post fail with -10.
        app->config.T1013SERVER = QStringLiteral("127.0.0.1:1");
        T1013PadResult failed;
        QCOMPARE(sendT1013PadForm(false, keys, QStringLiteral("<pad:Agreement/>"), &failed), -10);
        QCOMPARE(QString(failed.messageText), QStringLiteral("web service failed."));
        // The log names the failed service and ends with the generic failure line and a blank
        // line.
        QVERIFY(resultFile().contains("T1013 web service failed.\n"));
        QVERIFY(resultFile().endsWith("web service failed.\n\n"));
    }

    void t1013PadUnparsable()
    {
        agency->setPadReply(QStringLiteral("efile/reply-not-xml.txt"));
        CStringKeyMap keys;
        T1013PadResult r;
        // Even with empty keys and form, the request is posted. The reply that is not XML gives
        // -100 and a parse failure line in the log.
        QCOMPARE(sendT1013PadForm(false, keys, QString(), &r), -100);
        QCOMPARE(QString(r.messageText), QStringLiteral("response parse failed."));
        QVERIFY(resultFile().contains("cannot parse returned response.\n"));
    }

    // ---- the commands ----
    void notCertified_data()
    {
        QTest::addColumn<int>("command");
        // The command codes this file uses: 117 for T1013, 181 for PAD and 101 for T1135.
        QTest::newRow("T1013 starts off") << 117;
        QTest::newRow("PAD off") << 181;
        QTest::newRow("T1135 off") << 101;
    }
    void notCertified()
    {
        QFETCH(int, command);
        // Only the service under test is switched off. T1013 must start off, and is turned on
        // unless it is the one under test.
        FilingAvailability::pad = command != 181;
        FilingAvailability::t1135 = command != 101;
        QVERIFY(!FilingAvailability::t1013);
        FilingAvailability::t1013 = command != 117;
        auto page = openReturn([](ReturnFixtureBuilder& b) {
            addT1135(b);
            addT1013(b);
            addT185(b);
        });
        QVERIFY(page);
        ScriptedPrompter prompter;
        if (command == 117)
            page->fileT1013Online();
        else if (command == 181)
            page->submitPadOnline();
        else
            page->fileT1135Online();
        // The pre-certified link dialog is the only prompt, and nothing is sent.
        QCOMPARE(prompter.records.size(), 1);
        const ScriptedPrompter::Record& r = prompter.records.first();
        QCOMPARE(r.text, QString::fromLatin1(DlgMsgWithLink::Name));
        QCOMPARE(r.rows.value(DlgMsgWithLink::RowTitle), QStringLiteral("Quillora pre-certified version"));
        QCOMPARE(r.rows.value(DlgMsgWithLink::RowMsg1),
                 QStringLiteral("This feature is under CRA certification. You will need to update software to a "
                                "certified version later. read FAQ website for details."));
        QCOMPARE(r.rows.value(DlgMsgWithLink::RowLink),
                 QStringLiteral("https://www.quillora.test/faq/index.php?action=artikel&cat=6&id=16&artlang=en"));
        QCOMPARE(agency->received().size(), 0);
    }

    void missingForm_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        const QString t185 = QStringLiteral("Make sure that you completed form T185 in the return.");
        // Setup() adds no form, so each command meets its own missing-form message.
        QTest::newRow("PAD without T185") << 181 << Setup() << t185;
        // Removing the T1 while keeping the T185 still gives the T185 message.
        QTest::newRow("PAD with T185 but no T1")
            << 181 << Setup([](ReturnFixtureBuilder& b) {
                   addT185(b);
                   b.person()->RemoveForm(b.person()->GetT1());
               })
            << t185;
        QTest::newRow("T1135") << 101 << Setup() << QStringLiteral("Please add form T1135 into tax return first!");
        QTest::newRow("T1013") << 117 << Setup()
                               << QStringLiteral("Please add E-Auth (T1013) form into tax return first!");
    }
    void missingForm()
    {
        QFETCH(int, command);
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        // Every service is made available, so the form check is reached instead of the
        // certification notice.
        FilingAvailability::enableAll();
        auto page = openReturn(setup);
        QVERIFY(page);
        ScriptedPrompter prompter;
        if (command == 117)
            page->fileT1013Online();
        else if (command == 181)
            page->submitPadOnline();
        else
            page->fileT1135Online();
        QCOMPARE(prompter.texts(), QStringList{message});
    }

    void t1135Validation()
    {
        // An invalid statement: the validation dialog, then nothing more.
        auto page = openReturn([](ReturnFixtureBuilder& b) {
            addT1135(b);
            // A three-digit SIN makes the statement invalid.
            b.person()->GetForm(FORM_T1135)->SetText(TaxData_T1135New::SIN, QStringLiteral("123"));
        });
        QVERIFY(page);
        ScriptedPrompter prompter;
        // The command shows the validation dialog once, then stops with no other prompt.
        ModalDialogHelper helper({{QStringLiteral("DlgValidationMsgs"), [](QWidget* d) { d->close(); }}});
        page->fileT1135Online();
        QVERIFY2(helper.finished(), qPrintable(prompter.texts().join(QLatin1Char('|'))));
        QCOMPARE(helper.seen().size(), 1);
        QCOMPARE(prompter.records.size(), 0);
        ModalDialogHelper again([](QWidget* d) { d->close(); });
        // Validating T1135 directly returns 1 and shows the dialog again; form 96 validates to 0.
        QCOMPARE(page->validateOneForm(1, 101), 1);
        QVERIFY(again.ran());
        QCOMPARE(page->validateOneForm(1, 96), 0);
        QCOMPARE(agency->received().size(), 0);
    }

    void t1135EndToEnd()
    {
        QString path;
        auto page = openReturn(addT1135, &path);
        QVERIFY(page);
        QCOMPARE(page->validateOneForm(1, 101), 0);
        const QByteArray before = fileBytes(path);
        ScriptedPrompter prompter;
        QString overview;
        ModalDialogHelper helper({{QStringLiteral("CFormFilingDlg"), press(QDialogButtonBox::Ok)},
                                  {QStringLiteral("DlgFilingResult"), [&](QWidget* d) {
                                       overview = d->findChild<QLabel*>(QStringLiteral("lblOverview"))->text();
                                       ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
                                   }}});
        page->fileT1135Online();
        QVERIFY(helper.finished());
        QCOMPARE(prompter.records.size(), 0);
        // The time in the overview comes from the fixed clock.
        QCOMPARE(overview, QStringLiteral("T1135 is submitted successfully. Time: 2026-03-02 10:15:00"));
        QCOMPARE(agency->received().size(), 1);
        // The confirmation is stored in the T1135 form, but the saved file is not rewritten,
        // unlike after PAD and T1013.
        QCOMPARE(page->household()->GetForm(FORM_T1135)->GetText(TaxData_T1135New::CONFIRMATION),
                 QStringLiteral("T1135-40718"));
        QCOMPARE(fileBytes(path), before);
        // One log entry and one filing report for the single T1135.
        QCOMPARE(fileBytes(runFile(QStringLiteral("efilelog.txt"))).count("Name: "), 1);
        int reports = 0;
        for (const auto& r : sealbook->server.requests.list())
            reports += r.path == "/api/filing";
        QCOMPARE(reports, 1);
    }

    void padEndToEnd()
    {
        app->config.SaveBackup = 1;
        QString path;
        auto page = openReturn(addT185, &path);
        QVERIFY(page);
        // The PAD work file is planted with leftover bytes, and the command must remove it.
        const QString work = runFile(page->household()->GetNameForFile() + QStringLiteral("_2025_t183pad.xml"));
        QVERIFY(putFile(work, "left over"));
        const QByteArray before = fileBytes(path);
        ScriptedPrompter prompter;
        ModalDialogHelper helper({{QStringLiteral("CFormFilingDlg"), press(QDialogButtonBox::Ok)},
                                  {QStringLiteral("DlgFilingResult"), press(QDialogButtonBox::Ok)}});
        page->submitPadOnline();
        QVERIFY(helper.finished());
        QCOMPARE(agency->received().size(), 1);
        QCOMPARE(agency->received().first().path, QByteArray(FakeAgency::padPath));
        QCOMPARE(page->household()->GetForm(FORM_T185)->GetText(TaxData_T185::CONFIRMATION),
                 QStringLiteral("PAD-88231"));
        // An accepted PAD rewrites the saved return, with a backup beside it since SaveBackup is
        // on.
        QVERIFY(fileBytes(path) != before);
        QVERIFY(QFile::exists(QString(path).replace(QStringLiteral(".25t"), QStringLiteral("_backup.25t"))));
        QVERIFY(!QFile::exists(work));
        QCOMPARE(fileBytes(runFile(QStringLiteral("efilelog.txt"))).count("Name: "), 1);
    }

    void t1013Terms()
    {
        FilingAvailability::enableAll();
        auto page = openReturn(addT1013);
        QVERIFY(page);
        ScriptedPrompter prompter;
        QString title;
        // The terms text must not be empty. Closing the dialog instead of agreeing ends the
        // command silently, and nothing is sent.
        ModalDialogHelper helper({{QStringLiteral("DlgFilingTerm"), [&](QWidget* d) {
                                       title = d->windowTitle();
                                       QVERIFY(!d->findChild<QTextBrowser*>()->toPlainText().isEmpty());
                                       d->close();
                                   }}});
        page->fileT1013Online();
        QVERIFY(helper.finished());
        QCOMPARE(title, QStringLiteral("Authorizing/Cancelling a Representaive for Ann Lee"));
        QCOMPARE(prompter.records.size(), 0);
        QCOMPARE(agency->received().size(), 0);
    }

    void t1013XmlFails()
    {
        FilingAvailability::enableAll();
        auto page = openReturn([](ReturnFixtureBuilder& b) {
            addT1013(b);
            // A T1013 marked for no online access: after the terms are agreed, the command refuses
            // with the paper-form message, removes the leftover work file and sends nothing.
            b.person()->GetForm(FORM_T1013)->SetInt(TaxData_T1013New::NO_ONLINE_ACCESS, 1);
        });
        QVERIFY(page);
        const QString work = runFile(page->household()->GetNameForFile() + QStringLiteral("_2025_t1013.xml"));
        QVERIFY(putFile(work, "left over"));
        ScriptedPrompter prompter;
        ModalDialogHelper helper({{QStringLiteral("DlgFilingTerm"), agree()}});
        page->fileT1013Online();
        QVERIFY(helper.finished());
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Non-online access authorization of T1013 can NOT be "
                                                              "filed online. Please use paper form option.")});
        QVERIFY(!QFile::exists(work));
        QCOMPARE(agency->received().size(), 0);
    }

    void t1013EndToEnd_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("accepted");
        // An empty reply keeps init's default, which is multipart with count 1 and accepted. A
        // count of 2 is not accepted.
        QTest::newRow("count 1, multipart") << QString() << true;
        QTest::newRow("count 2") << QStringLiteral("efile/single/tris-count2.xml") << false;
    }
    void t1013EndToEnd()
    {
        QFETCH(QString, reply);
        QFETCH(bool, accepted);
        if (!reply.isEmpty())
            agency->setTrisReply(reply);
        app->config.MODEDEBUG = true;
        publish();
        // T1013 availability is off. The command still goes on here, with debug mode on and the
        // page built directly.
        QVERIFY(!FilingAvailability::t1013);
        QString path;
        Household h = makeEfileReturn(9,
                                      [](ReturnFixtureBuilder& b) {
                                          completeReturn(b);
                                          addT1013(b);
                                      },
                                      true);
        h->CalculateReturns();
        // fileNumber gives each row its own file name.
        path = dir.filePath(QStringLiteral("t1013-%1.25t").arg(++fileNumber));
        QCOMPARE(h->SaveReturnFile(path, appEdition), 0);
        const QFileInfo info(path);
        Form_Return page(&info, h.release(), window, nullptr, 1, 11);
        const QByteArray before = fileBytes(path);
        ScriptedPrompter prompter;
        // The result dialog is expected only for an accepted filing; a rejection shows an error
        // link dialog instead.
        QList<ModalDialogHelper::Step> steps{{QStringLiteral("DlgFilingTerm"), agree()},
                                             {QStringLiteral("CFormFilingDlg"), press(QDialogButtonBox::Ok)}};
        if (accepted)
            steps.append({QStringLiteral("DlgFilingResult"), press(QDialogButtonBox::Ok)});
        ModalDialogHelper helper(steps);
        page.fileT1013Online();
        QVERIFY(helper.finished());
        const QList<FakeAgency::Received> got = agency->received();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].path, QByteArray(FakeAgency::trisPath));
        CString form;
        // The form XML that GetT1013XML builds must appear in the posted body.
        QCOMPARE(page.household()->GetT1013XML(form), 0);
        for (const QByteArray& part : {QByteArray("<trisrq:TransmitterEfilerNumber>R1234<"),
                                       QByteArray("<trisrq:PasswordIdentifier>s3cret99<"),
                                       QByteArray("<trisrq:TaxYear>2025<"), form.toUtf8()})
            QVERIFY2(got[0].body.contains(part), part.constData());
        // Even in debug mode the result file keeps no clear password.
        QVERIFY(!resultFile().contains("s3cret99"));
        CTaxData_Form* t1013 = page.household()->GetForm(FORM_T1013);
        // Acceptance sets STATUS to 1, rewrites the file and logs one entry. Rejection sets STATUS
        // to -1, leaves the file unchanged and shows one error dialog with a link.
        if (accepted) {
            QCOMPARE(prompter.records.size(), 0);
            QCOMPARE(t1013->GetInt(TaxData_T1013New::STATUS), 1);
            QVERIFY(fileBytes(path) != before);
            QCOMPARE(fileBytes(runFile(QStringLiteral("efilelog.txt"))).count("Name: "), 1);
        } else {
            QCOMPARE(prompter.records.size(), 1);
            const ScriptedPrompter::Record& r = prompter.records.first();
            QCOMPARE(r.rows.value(DlgMsgWithLink::RowTitle), QStringLiteral("Online Filing Error Occured"));
            QVERIFY(!r.rows.value(DlgMsgWithLink::RowLink).isEmpty());
            QCOMPARE(t1013->GetInt(TaxData_T1013New::STATUS), -1);
            QCOMPARE(fileBytes(path), before);
        }
        FilingAvailability::reset();
    }
};

QUILLORA_APP_TEST_MAIN(TestSingleFormFiling)
#include "tst_singleformfiling.moc"
