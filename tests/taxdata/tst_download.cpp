// The download protocol: signing, the Stage and Get exchanges against a
// local TLS fake of the agency, and the local callback server.
#include "AgencyFake.h"

#include <CReturnSettings.h>
#include <DlgTDDProgressWait.h>
#include <LocalHttpServer.h>
#include <QWebClient.h>
#include <TabWndApp.h>
#include <TddHttpServer.h>
#include <TddProtocol.h>
#include <TddSoapReply.h>
#include <TddWebService.h>
#include <TempHome.h>
#include <TestCertificates.h>

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QTcpServer>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using Report = QPair<int, int>;

namespace {

using namespace fake;

// A progress dialog that records every report it receives.
class RecordingDialog : public DlgTDDProgressWait
{
public:
    // The list is passed by pointer, so each test declares it before the dialog and it is
    // destroyed after the dialog. Kind 1 is fixed here; the notice tests build their dialog with
    // kind 2.
    explicit RecordingDialog(QList<QByteArray>* sins) : DlgTDDProgressWait(1, sins) {}
    // Each (step, code) pair is appended before the base runs, so reports keeps every report in
    // the order it arrived, and the base's result is returned unchanged.
    int setProgress(int step, int code) override
    {
        reports << qMakePair(step, code);
        return DlgTDDProgressWait::setProgress(step, code);
    }
    // Reports can arrive as queued events, so the tests call deliver() before they read this list.
    QList<QPair<int, int>> reports;
};

// Percent-encodes the UTF-8 text with QUrl, which leaves only unreserved characters as they are.
// For example "ST/1+x" becomes "ST%2F1%2Bx". The expected values are built this way so they match
// the encoded bytes of the address.
QByteArray pct(const QByteArray& s)
{
    return QUrl::toPercentEncoding(QString::fromUtf8(s));
}

} // namespace

// The temporary home and the fake agency last for the whole run. Before each test, init() empties
// tb_taxdata and the captured Stage body.
class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void passwordDigest();
    void serviceIds_data();
    void serviceIds();
    void authAddress();
    void soapReplies_data();
    void soapReplies();
    void nesting_data();
    void nesting();
    void stageRequests();
    void fetch_data();
    void fetch();
    void callbackToken_data();
    void callbackToken();
    void callbackServer_data();
    void callbackServer();
    void callbackLimits();

private:
    // Clears CompabEnable and sets the software code that selects the service id and credential.
    // Later tests expect the "097J" id with credential(4), so serviceIds sets "097" back.
    void setSoftwareCode(const char* code);
    // Runs the queued reports.
    void deliver() { QCoreApplication::processEvents(); }

    // Created in initTestCase and destroyed with the test object, so the same home serves every
    // test.
    std::unique_ptr<TempHome> home;
    // The fake answers Stage with stageAnswer and keeps the last Stage body in stageBody. It
    // answers Get from the list given to setGetAnswers, and tokens() lists the token each Get
    // carried.
    Agency agency;
};

void TestDownload::initTestCase()
{
    CReturnSettings::setEdition(1);
    home = std::make_unique<TempHome>();
    QVERIFY(fake::useTemporaryHome(home->path()));
    // The temporary home is chosen first, so the agency is installed into it.
    QVERIFY(agency.install());
    // A short pause keeps the repeated Stage and Get attempts quick; stageRequests sees three
    // Stage attempts.
    TddWebService::setRetryPause(10);
}

void TestDownload::init()
{
    // Each test starts with an empty tb_taxdata, so fetch can count exactly the rows it saved.
    QSqlQuery(TabWndApp::instance()->dbManager.db).exec(QStringLiteral("delete from tb_taxdata"));
    // Cleared so stageRequests checks only the body that its own request wrote.
    agency.stageBody.clear();
}

void TestDownload::setSoftwareCode(const char* code)
{
    CT1AppConfig& config = TabWndApp::instance()->config;
    config.CompabEnable = 0;
    config.EfileSoftwareCode = code;
}

void TestDownload::passwordDigest()
{
    QByteArray digest;
    // A fixed credential, timestamp and nonce give a fixed digest, so any change to how the digest
    // is built shows up as a mismatch.
    makePasswordDigest("TestCredential0123456789abcdefAB", "2026-03-01T12:00:00Z", TddNonce, digest);
    QCOMPARE(digest, QByteArray("bWS99T5nKPjC+T8K9bP39fVF7PY="));
}

void TestDownload::serviceIds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("credential");
    // Each software code and kind selects its own id, the code followed by J for data or T for
    // notices, and its own credential index.
    QTest::newRow("095 data") << "095" << 1 << QByteArray("095J") << QByteArray(credential(2));
    QTest::newRow("095 notices") << "095" << 2 << QByteArray("095T") << QByteArray(credential(6));
    QTest::newRow("097 data") << "097" << 1 << QByteArray("097J") << QByteArray(credential(4));
    QTest::newRow("097 notices") << "097" << 2 << QByteArray("097T") << QByteArray(credential(8));
}

void TestDownload::serviceIds()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, credential);
    setSoftwareCode(qPrintable(code));
    QByteArray gotId, gotCredential;
    getServiceIdAndCredential(kind, gotId, gotCredential);
    // The code is set back before the comparisons, because a failed QCOMPARE returns at once and
    // would otherwise leave the other code for the tests that follow.
    setSoftwareCode("097");
    QCOMPARE(gotId, id);
    QCOMPARE(gotCredential, credential);
}

// The items in their order, and a key that the credential reproduces; any
// signed part changes it.
void TestDownload::authAddress()
{
    TddWebService service;
    service.setTaxYearAndKind(QStringLiteral("2025"), 1);
    QList<QByteArray> sins;
    RecordingDialog dialog(&sins);
    service.setOwner(&dialog);
    // Stage has to succeed first, because the token it returns is what the address carries in t.
    agency.stageAnswer = response("StageTDDEFileResponse", "0", "ST/1+x");
    QCOMPARE(service.stageRequest(), 0);
    // TolerantMode takes the address as built. The query is read back fully encoded, so each item
    // is compared as encoded bytes.
    const QUrl url(service.buildAuthUrl(), QUrl::TolerantMode);
    QCOMPARE(url.host(), QStringLiteral("signin.example"));
    QCOMPARE(url.path(), QStringLiteral("/gol-ged/awsc/tdd/auth/start"));
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    QStringList names;
    QMap<QByteArray, QByteArray> items;
    // Splits the query on & and then at the first =. names keeps the order and items keeps the
    // values, so an item that is reordered, renamed or missing fails the list comparison.
    for (const QByteArray& item : query.split('&')) {
        const int eq = item.indexOf('=');
        names << QString::fromLatin1(item.left(eq));
        items[item.left(eq)] = item.mid(eq + 1);
    }
    QCOMPARE(names, QStringList({"spID", "timestamp", "auth", "key", "t", "lang", "swtaxyear"}));
    QCOMPARE(items["spID"], QByteArray("097J"));
    QCOMPARE(items["t"], pct("ST/1+x"));
    QCOMPARE(items["swtaxyear"], QByteArray("2025"));
    QCOMPARE(items["auth"], pct("/gol-ged/awsc/tdd/ws"));

    // Rebuilds the key without the library. It is HMAC-SHA256 over the id, the encoded host and
    // path, the timestamp, the encoded auth path, the language and the encoded token followed by
    // the tax year. The key is the credential, and the result is Base64-encoded and then
    // percent-encoded.
    const auto keyOf = [&](const QByteArray& timestamp, const QByteArray& token, const QByteArray& credential) {
        const QByteArray message = "097J" + pct("signin.example/gol-ged/awsc/tdd/auth/start") + timestamp +
                                   pct("/gol-ged/awsc/tdd/ws") + "en" + pct(token + "2025");
        return pct(QMessageAuthenticationCode::hash(message, credential, QCryptographicHash::Sha256).toBase64());
    };
    QCOMPARE(items["key"], keyOf(items["timestamp"], "ST/1+x", credential(4)));
    // Changing only the token, only the timestamp or only the credential has to change the key, so
    // each of them is part of the signed message.
    QVERIFY(items["key"] != keyOf(items["timestamp"], "ST/1+y", credential(4)));
    QVERIFY(items["key"] != keyOf(items["timestamp"] + "1", "ST/1+x", credential(4)));
    QVERIFY(items["key"] != keyOf(items["timestamp"], "ST/1+x", credential(8)));
    QByteArray other;
    // The library's own key for kind 2 over the same parts must differ as well, so the kind
    // affects the signature.
    makeAuthUrlKey(2, other, items["timestamp"], pct("/gol-ged/awsc/tdd/ws"), "en", pct("ST/1+x2025"));
    QVERIFY(other != items["key"]);
}

void TestDownload::soapReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("error");
    // A response found directly in the body gives 0, the return code and the value of the named
    // element. Without that element, as in the next row, the value stays empty.
    QTest::newRow("response") << response("StageTDDEFileResponse", "0", "abc") << 0 << "0" << QByteArray("abc") << "";
    QTest::newRow("response without prefix")
        << envelope("<StageTDDEFileResponse><ReturnCode>3</ReturnCode></StageTDDEFileResponse>") << 0 << "3"
        << QByteArray() << "";
    // A fault gives 10 and puts its faultstring into the error text. The same 10 with a fixed text
    // results when the body holds neither a response nor a fault.
    QTest::newRow("fault") << envelope("<soapenv:Fault><faultstring>bad token</faultstring></soapenv:Fault>") << 10
                           << "" << QByteArray() << "bad token";
    QTest::newRow("neither") << envelope("<x/>") << 10 << "" << QByteArray() << "Error: no response and Fault";
    // The response itself is well formed, but under another envelope prefix it is not found, so
    // this row counts as neither.
    QTest::newRow("other envelope prefix")
        << QByteArray("<S:Envelope><S:Body><ns2:StageTDDEFileResponse><ReturnCode>0</ReturnCode>"
                      "</ns2:StageTDDEFileResponse></S:Body></S:Envelope>")
        << 10 << "" << QByteArray() << "Error: no response and Fault";
    // Text that is not closed fails to parse with 1 and leaves the return code and value empty.
    QTest::newRow("not XML") << QByteArray("<soapenv:Envelope>") << 1 << "" << QByteArray() << "response parse error";
}

void TestDownload::soapReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, code);
    QFETCH(QByteArray, value);
    QFETCH(QString, error);
    TddSoapReply out;
    // The response and value element names are passed in, so one parser reads both the Stage and
    // the Get replies.
    QCOMPARE(parseSoapResponse(reply, "StageTDDEFileResponse", "TokenIdentifier", out), result);
    QCOMPARE(out.returnCode, code);
    QCOMPARE(out.value, value);
    QCOMPARE(out.errorText, error);
}

void TestDownload::nesting_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("within");
    // nest(n, inner) wraps inner in n <a> elements, so n is exactly the depth of nesting.
    const auto nest = [](int depth, const QByteArray& inner = QByteArray()) {
        return QByteArray("<a>").repeated(depth) + inner + QByteArray("</a>").repeated(depth);
    };
    // 256 levels are accepted and 257 refused, which puts the limit at a depth of 256.
    QTest::newRow("256 levels") << nest(256) << true;
    QTest::newRow("257 levels") << nest(257) << false;
    // Depth follows the open elements, not the total count, so a thousand siblings stay two levels
    // deep. The "/>" inside a quoted attribute must not be read as the end of the tag.
    QTest::newRow("siblings do not add up") << QByteArray("<r>") + QByteArray("<a/><b x=\"/>\"></b>").repeated(1000) + "</r>"
                                            << true;
    // 255 levels plus the self-closing b reach 256. A > inside either kind of quote must not end
    // the tag early.
    QTest::newRow("quoted > in a start tag") << nest(255, "<b x=\">\" y='>'/>") << true;
    // The <a> tags inside a comment, a CDATA section and a processing instruction are not counted,
    // so the depth stays at 256.
    QTest::newRow("comment and CDATA") << nest(256, "<!-- <a><a> --><![CDATA[<a><a>]]><?pi <a>?>") << true;
    // A very deep text is refused, and the readers below must reject it as well.
    QTest::newRow("200000 levels") << nest(200000) << false;
}

void TestDownload::nesting()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, within);
    QCOMPARE(XmlNestingWithin(text), within);
    // Every reader refuses such a text as not well-formed.
    if (!within) {
        TddSoapReply reply;
        // parseSoapResponse gives 1 for a text that is too deep. Both readers on the service give
        // -2, and they are called with a null log.
        QCOMPARE(parseSoapResponse(text, "GetTDDEFileResponse", "TokenIdentifier", reply), 1);
        TddWebService service;
        QCOMPARE(service.parseTaxDataResponse(nullptr, text), -2);
        QCOMPARE(service.parseNoaResponse(nullptr, text), -2);
    }
}

// The Stage body names the S.I.N.s in order (none for an empty list); a
// fault answers with the handshake failure.
void TestDownload::stageRequests()
{
    TddWebService service;
    service.setTaxYearAndKind(QStringLiteral("2025"), 1);
    QCOMPARE(service.stageRequest(), -5); // no owner
    QList<QByteArray> sins;
    RecordingDialog dialog(&sins);
    service.setOwner(&dialog);

    // An empty token in a successful answer still counts as success here.
    agency.stageAnswer = response("StageTDDEFileResponse", "0", "");
    QCOMPARE(service.stageRequest(), 0);
    // The body is declared ISO-8859-1 and ends with the tax year, a CRLF and the closing tags.
    // With an empty list it has no Sin element at all.
    QVERIFY(agency.stageBody.contains("<TaxYear>2025</TaxYear>\r\n</StageTDDEFile></S:Body></S:Envelope>"));
    QVERIFY(!agency.stageBody.contains("<Sin>"));
    QVERIFY(agency.stageBody.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));

    // The S.I.N.s follow the tax year as Sin elements in list order.
    service.setSinList({QStringLiteral("046454286"), QStringLiteral("123456782")});
    QCOMPARE(service.stageRequest(), 0);
    QVERIFY(agency.stageBody.contains("</TaxYear>\r\n<Sin>046454286</Sin><Sin>123456782</Sin></StageTDDEFile>"));

    // After the fault, Stage is tried three times and gives 100.
    agency.stageAnswer = envelope("<soapenv:Fault><faultstring>nope</faultstring></soapenv:Fault>");
    QCOMPARE(service.stageRequest(), 100);
    deliver();
    // The first two attempts each report 5, 10 and 15. The third reports 5 and 10, and the last
    // report is step 1000 with code 100.
    QCOMPARE(dialog.reports, (QList<QPair<int, int>>{{5, 0}, {10, 0}, {15, 0}, {5, 0}, {10, 0}, {15, 0},
                                                      {5, 0}, {10, 0}, {1000, 100}}));
    QCOMPARE(dialog.getMessage(), QStringLiteral("initial web service handshake failed, code = 100"));
}

void TestDownload::fetch_data()
{
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<bool>("stopFake");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<Report>("last");
    // The Get answers are return codes, used in order. Two zeros and then 20 produce the step
    // trace of three Gets, and the last report is (99, 1002), the number that also appears in the
    // saved message.
    QTest::newRow("data on the third try")
        << QList<QByteArray>{"0", "0", "20"} << false << 20
        << QList<int>{50, 55, 56, 60, 65, 66, 70, 75, 80, 81, 85, 90, 85, 90, 99} << qMakePair(99, 1002);
    // Three zeros use up the tries. The loop returns 0, but the last report carries
    // NoDataAfterTries at step 1000.
    QTest::newRow("never ready") << QList<QByteArray>{"0", "0", "0"} << false << 0
                                 << QList<int>{50, 55, 56, 60, 65, 66, 70, 75, 76, 1000}
                                 << qMakePair(1000, int(TddWebService::NoDataAfterTries));
    // Any other code stops after the first Get and is both returned and reported unchanged.
    QTest::newRow("answer 7") << QList<QByteArray>{"7"} << false << 7 << QList<int>{50, 55, 1000} << qMakePair(1000, 7);
    QTest::newRow("answer 10") << QList<QByteArray>{"10"} << false << 10 << QList<int>{50, 55, 1000}
                               << qMakePair(1000, 10);
    // With the fake closed, the loop returns -20 after one step.
    QTest::newRow("fake stopped") << QList<QByteArray>{} << true << -20 << QList<int>{50, 1000} << qMakePair(1000, -20);
}

void TestDownload::fetch()
{
    QFETCH(QList<QByteArray>, answers);
    QFETCH(bool, stopFake);
    QFETCH(int, result);
    QFETCH(QList<int>, steps);
    QFETCH(Report, last);
    TddWebService service;
    service.setTaxYearAndKind(QStringLiteral("2025"), 1);
    service.setSinList({QStringLiteral("046454286"), QStringLiteral("123456782")});
    QList<QByteArray> sins;
    RecordingDialog dialog(&sins);
    service.setOwner(&dialog);
    // The token is stored percent-encoded, and tokens() later shows that the first Get sent it
    // decoded.
    QVERIFY(!service.setCallbackToken("cb%2Dtoken"));
    agency.setGetAnswers(answers);
    // Closing the fake's listener makes the connection fail. It listens again on the same port
    // afterwards, so the later rows still reach it.
    if (stopFake)
        agency.server.close();
    const int r = service.fetchDataLoop();
    if (stopFake)
        QVERIFY(agency.server.listen(agency.server.port(), true));
    deliver();
    QCOMPARE(r, result);
    QList<int> got;
    // Only the step numbers are compared in order; the code is checked only for the last report.
    for (const auto& p : dialog.reports)
        got << p.first;
    QCOMPARE(got, steps);
    QCOMPARE(dialog.reports.last(), last);
    if (result == 20) {
        // Each Get carries the token the previous answer returned.
        QCOMPARE(agency.tokens(), QList<QByteArray>({"cb-token", "tok-1", "tok-2"}));
        // savedCount and the message both count the two records. tb_taxdata, emptied by init(),
        // holds exactly those two rows.
        QCOMPARE(dialog.savedCount.load(), 2);
        QCOMPARE(dialog.getMessage(), QStringLiteral("2 record(s) saved into tax data locally (1002)."));
        QSqlQuery q(TabWndApp::instance()->dbManager.db);
        q.exec(QStringLiteral("select count(*) from tb_taxdata"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }
}

void TestDownload::callbackToken_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("token");
    // The token is everything after t= up to the next blank, other items included.
    QTest::newRow("plain") << QByteArray("GET /taxdata?t=abcdef HTTP/1.1\r\nHost: x\r\n\r\n") << QByteArray("abcdef");
    QTest::newRow("more items") << QByteArray("GET /taxdata?t=ab&lang=en&x=1 HTTP/1.1\r\n") << QByteArray("ab&lang=en&x=1");
    // The request has to start with GET and the exact path, which is case-sensitive. An empty
    // value gives an empty token.
    QTest::newRow("not at the start") << QByteArray("XGET /taxdata?t=abcdef HTTP/1.1\r\n") << QByteArray();
    QTest::newRow("other path") << QByteArray("GET /TAXDATA?t=abcdef HTTP/1.1\r\n") << QByteArray();
    QTest::newRow("empty") << QByteArray("GET /taxdata?t= HTTP/1.1\r\n") << QByteArray();
    // With no blank, the token runs to the end of the request.
    QTest::newRow("no blank after") << QByteArray("GET /taxdata?t=abc") << QByteArray("abc");
}

void TestDownload::callbackToken()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, token);
    QCOMPARE(TddHttpServer::readCallbackToken(request, "/taxdata"), token);
}

void TestDownload::callbackServer_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("contentType"); // empty: no reply at all
    QTest::addColumn<QByteArray>("body");        // the beginning of the body
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QByteArray>("token");
    // The token is percent-decoded before it is stored, so abc%2Fde becomes abc/de. Only this
    // six-character token gets the HTML page and the report 40.
    QTest::newRow("usable token") << QByteArray("GET /taxdata?t=abc%2Fde HTTP/1.1\r\n\r\n") << QByteArray("text/html")
                                  << QByteArray("<!DOCTYPE html>") << QList<int>{25, 30, 40} << QByteArray("abc/de");
    // A three-character token is still stored, even when it is only three characters after
    // decoding, but it gets the plain reply and no report 40.
    QTest::newRow("short token") << QByteArray("GET /taxdata?t=abc HTTP/1.1\r\n\r\n") << QByteArray("text/plain")
                                 << QByteArray("Hello from Quillora 2025") << QList<int>{25, 30} << QByteArray("abc");
    QTest::newRow("short after decoding") << QByteArray("GET /taxdata?t=%41%42%43 HTTP/1.1\r\n\r\n")
                                          << QByteArray("text/plain") << QByteArray("Hello from Quillora 2025")
                                          << QList<int>{25, 30} << QByteArray("ABC");
    // Other paths store no token and report only 25. The standby path gets no reply at all.
    QTest::newRow("icon") << QByteArray("GET /favicon.ico HTTP/1.1\r\n\r\n") << QByteArray("text/plain")
                          << QByteArray("Hello from Quillora 2025") << QList<int>{25} << QByteArray();
    QTest::newRow("logout") << QByteArray("GET /logout HTTP/1.1\r\n\r\n") << QByteArray("text/plain")
                            << QByteArray("You have logged out of CRA secure session!") << QList<int>{25} << QByteArray();
    QTest::newRow("standby") << QByteArray("GET /standby5173 HTTP/1.1\r\n\r\n") << QByteArray() << QByteArray()
                             << QList<int>{25} << QByteArray();
}

// Requests from a raw socket: the reply, its length, the reports and the
// stored token. The usable token starts no fetch here: the service is held busy.
void TestDownload::callbackServer()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, steps);
    QFETCH(QByteArray, token);
    QList<QByteArray> sins;
    RecordingDialog dialog(&sins);
    TddHttpServer* server = TddHttpServer::instance(&dialog);
    // The token is cleared and the service marked busy, so a usable token cannot start a fetch
    // while the test runs.
    server->webService().setCallbackToken("");
    server->webService().setBusy();
    // A throwaway listener finds a free loopback port and closes before the callback server takes
    // it. A result of 0 means the server started.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QCOMPARE(server->startServer(port), 0);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(3000));
    client.write(request);
    QByteArray got;
    QElapsedTimer t;
    t.start();
    // elapsed() counts milliseconds, so rows with a reply wait up to three seconds and the silent
    // row half a second. The loop stops once the blank line after the header is seen and
    // Content-Length body bytes have arrived. The reply uses bare \n line ends.
    while (t.elapsed() < (contentType.isEmpty() ? 500 : 3000)) {
        QCoreApplication::processEvents();
        if (client.waitForReadyRead(20))
            got += client.readAll();
        const int sep = got.indexOf("\n\n");
        if (sep >= 0) {
            const QByteArray length = between(got, "Content-Length: ", "\n");
            // got.size() - sep - 2 is the body length received so far. For example, a 70-byte
            // reply with the separator at 40 has 28 body bytes.
            if (got.size() - sep - 2 >= length.toInt())
                break;
        }
    }
    // The server is stopped and busy is cleared before deliver(), so every report is in before the
    // steps are compared.
    server->stopServer();
    server->webService().clearBusy();
    deliver();
    QList<int> got2;
    for (const auto& p : dialog.reports)
        got2 << p.first;
    QCOMPARE(got2, steps);
    QCOMPARE(server->webService().getCallbackToken(), token);
    // The dialog has no QThread child, so no fetch was started.
    QVERIFY(dialog.findChildren<QThread*>().isEmpty()); // the busy service starts no second fetch
    if (contentType.isEmpty()) {
        QVERIFY(got.isEmpty());
        return;
    }
    const int sep = got.indexOf("\n\n");
    // The reply is HTTP/1.0 200 with the row's content type as the first header, and
    // Content-Length must equal the body bytes that were received.
    QVERIFY(got.startsWith("HTTP/1.0 200 OK\nContent-Type: " + contentType + "\n"));
    const QByteArray replyBody = got.mid(sep + 2);
    QCOMPARE(between(got, "Content-Length: ", "\n").toInt(), replyBody.size());
    QVERIFY(replyBody.startsWith(body));
    if (contentType == "text/html")
        QVERIFY(replyBody.contains("src=\"https://signin.example/gol-ged/awsc/tdd/auth/pub/js/cra.js\""));
    // The token must not be echoed in the body. Without a token, \x01 is searched for instead,
    // because an empty array is found in every body.
    QVERIFY(!replyBody.contains(token.isEmpty() ? QByteArray("\x01") : token));
}

// An oversized request is dropped; a port in use cannot be listened on.
void TestDownload::callbackLimits()
{
    QList<QByteArray> sins;
    RecordingDialog dialog(&sins);
    TddHttpServer* server = TddHttpServer::instance(&dialog);
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::LocalHost));
    // A port that is already taken gives 200 and leaves the server stopped, and that failed start
    // is the dialog's only report.
    QCOMPARE(server->startServer(taken.serverPort()), 200);
    QVERIFY(!server->isRunning());
    const quint16 port = taken.serverPort();
    taken.close();
    // Once the port is freed, the same server starts on it with 0.
    QCOMPARE(server->startServer(port), 0);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(3000));
    // The request is over 9 KiB. The loop waits up to three seconds for the server to drop the
    // connection, and nothing may have been read by then.
    client.write("GET /taxdata?t=" + QByteArray(9 * 1024, 'a') + " HTTP/1.1\r\n\r\n");
    client.flush();
    QElapsedTimer t;
    t.start();
    while (client.state() == QAbstractSocket::ConnectedState && t.elapsed() < 3000) {
        QCoreApplication::processEvents();
        client.waitForReadyRead(20);
    }
    QVERIFY(client.readAll().isEmpty());
    // Only the loopback address listens.
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        // Only the first non-loopback IPv4 address is tried, and connecting there must fail within
        // a second. With no such address the check is skipped.
        if (a.isLoopback() || a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        QTcpSocket outside;
        outside.connectToHost(a, port);
        QVERIFY(!outside.waitForConnected(1000));
        break;
    }
    server->stopServer();
    deliver();
    // Only the failed start produced a report; the oversized request and the stop added none, and
    // the service is left not busy.
    QCOMPARE(dialog.reports, (QList<QPair<int, int>>{{1000, 200}}));
    QVERIFY(!server->webService().isBusy());
}

int main(int argc, char** argv)
{
    // The application is created before the test object, because the tests read its config and its
    // database.
    TabWndApp app(argc, argv);
    TestDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_download.moc"
