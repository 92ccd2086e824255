/*
 * Tests the network and utility layer against a local HTTP server that records every request, so
 * cases can check exactly what QWebClient sent. Its TLS certificate is signed by a test authority
 * that initTestCase trusts. Cases cover the HMAC-SHA256 helper, URL decoding, QServerSocket's
 * per-connection byte bound, SOAP posts from a worker thread, refused certificates, multipart
 * uploads, download replacement that needs a whole successful body, and a one-shot injected
 * exception. The last case calls the helpers, widgets and records with the signatures their
 * callers use and checks a few results. The whole suite is skipped when the Qt build lacks TLS.
 */
#include <QtTest>

#include <QTcpSocket>
#include <QThread>

#include "CBoolField.h"
#include "CIntField.h"
#include "CString.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "HtmlHelpers.h"
#include "JsonObjectHelper.h"
#include "LocalHttpServer.h"
#include "MyWorkerThread.h"
#include "PpgWizardPage.h"
#include "QServerSocket.h"
#include "QWebClient.h"
#include "SHA256.h"
#include "StyledCheckBox.h"
#include "TempHome.h"
#include "TestCertificates.h"
#include "TextEncoding.h"
#include "TypeTables.h"
#include "VelkorUtils.h"
#include "WizardBase.h"

#include <stdexcept>

namespace {
// Posts one SOAP body from its own thread.
class SoapPoster : public QThread
{
public:
    QString address;
    QByteArray body;
    bool ok = false;
    QByteArray reply;
    QString error;
    Qt::HANDLE postThread = nullptr;

protected:
    void run() override
    {
        // Recorded so the test can show that the post ran off the GUI thread.
        postThread = QThread::currentThreadId();
        QWebClient client(address);
        client.setTimeout(10000);
        // The reply lands in reply and the outcome in ok and error; the test reads them only after
        // the thread has finished.
        ok = client.postSoapXML(body, "text/xml; charset=utf-8", "urn:Stage", nullptr, reply);
        error = client.errorString();
    }
};

// An empty subclass that gives PpgWizardPage a record to be constructed with.
class Record : public CWSBaseData
{
};
} // namespace

class TestNetServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hmac_data();
    void hmac();
    void urlDecodeKeepsPlus();
    void serverSocketBound_data();
    void serverSocketBound();
    void soapPostOverTlsFromWorkerThread();
    void refusedCertificates_data();
    void refusedCertificates();
    void multipartItemsBeforeFile();
    void downloadNeedsWholeSuccessfulBody_data();
    void downloadNeedsWholeSuccessfulBody();
    void throwOnNextPost();
    void interfaceShapes();
};

void TestNetServices::initTestCase()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS in this Qt build");
    // Must run before any TLS case so the server's default certificate validates; the
    // refused-certificate cases rely on their certificates still failing.
    TestCertificates::trustTestAuthority();
}

void TestNetServices::hmac_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("mac");
    // Each row pairs a key and a message with the expected MAC as lowercase hex. The last row uses
    // a 131-byte key, longer than the hash block, so the key is hashed first.
    QTest::newRow("case 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                            << QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    QTest::newRow("case 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                            << QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    QTest::newRow("case 4") << QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10111213141516171819")
                            << QByteArray(50, '\xcd')
                            << QByteArray("82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
    QTest::newRow("case 6, 131-byte key")
        << QByteArray(131, '\xaa') << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
        << QByteArray("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

void TestNetServices::hmac()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, mac);
    QCOMPARE(hmacSha256(key, message).toHex(), mac);
    unsigned char out[33];
    out[32] = 0x5a; // nothing past the 32 bytes is written
    // The raw-pointer overload takes the message before the key, the reverse of the QByteArray
    // overload, and fills the first 32 bytes of out.
    hmacSha256(message.constData(), size_t(message.size()), key.constData(), size_t(key.size()), out);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 32).toHex(), mac);
    QCOMPARE(out[32], (unsigned char)0x5a);
}

void TestNetServices::urlDecodeKeepsPlus()
{
    // %2B decodes to '+', and a literal '+' stays '+' instead of becoming a space.
    QCOMPARE(urlDecode("a%2Bb+c"), QStringLiteral("a+b+c"));
    const QString token = QStringLiteral("ab+/cd==");
    // A token holding '+', '/' and '=' survives an encode and decode round trip unchanged.
    QCOMPARE(urlDecode(urlEncode(token)), token);
    QCOMPARE(urlDecode(token.toLatin1()), token); // a token the browser left unencoded
}

void TestNetServices::serverSocketBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("dropped");
    // The bound is 8 KiB per connection. Exactly 8 KiB is delivered and the connection stays open;
    // one more KiB closes it, with at most 8 KiB delivered first.
    QTest::newRow("8 KiB exactly") << 8 * 1024 << false;
    QTest::newRow("9 KiB") << 9 * 1024 << true;
}

void TestNetServices::serverSocketBound()
{
    QFETCH(int, size);
    QFETCH(bool, dropped);
    // Port 0 lets the system choose a free port, which is read back through port().
    QServerSocket server(0);
    QVERIFY(server.isListening());
    QCOMPARE(server.maxBytesPerConnection(), qint64(8 * 1024));
    QByteArray got;
    connect(&server, &QServerSocket::dataReceived, this,
            [&](QTcpSocket*, const QByteArray& bytes) { got += bytes; });
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(client.waitForConnected(3000));
    // In small writes, so that the bound is crossed in the middle of the stream.
    for (int sent = 0; sent < size; sent += 1024) {
        client.write(QByteArray(1024, 'x'));
        QVERIFY(client.waitForBytesWritten(3000));
        // The server lives on this thread, so the wait gives its event loop a turn to read each
        // chunk.
        QTest::qWait(5);
    }
    if (dropped) {
        QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(got.size() <= 8 * 1024);
    } else {
        QTRY_COMPARE(got.size(), size);
        // Waits briefly so that a late drop would still show up as a changed state.
        QTest::qWait(50);
        QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    }
}

void TestNetServices::soapPostOverTlsFromWorkerThread()
{
    LocalHttpServer server;
    // The true argument asks for TLS, using the certificate trusted in initTestCase.
    QVERIFY(server.listen(0, true));
    server.setRoute("POST", "/gol-ged/awsc/tdd/ws", LocalHttpServer::fileReply(QStringLiteral("http/soap-reply.xml")));
    // A 20000-byte filler and a non-ASCII UTF-8 sequence make a large, non-ASCII body that must
    // arrive byte for byte.
    const QByteArray body = QByteArray("<?xml version=\"1.0\"?>\r\n<soapenv:Envelope>") + QByteArray(20000, 'a') +
                            QByteArray("\xc3\xa9</soapenv:Envelope>\r\n");
    SoapPoster poster;
    poster.address = server.url(QStringLiteral("/gol-ged/awsc/tdd/ws"));
    poster.body = body;
    int ticks = 0;
    QTimer guiTimer;
    connect(&guiTimer, &QTimer::timeout, this, [&] { ++ticks; });
    // A 1 ms timer on the GUI thread counts ticks while the poster runs, showing that the event
    // loop keeps running.
    guiTimer.start(1);
    poster.start();
    // Polling spins the event loop for up to 15 s, which both serves the server and fires the
    // timer.
    QTRY_VERIFY_WITH_TIMEOUT(poster.isFinished(), 15000);
    QVERIFY2(poster.ok, qPrintable(poster.error));
    QVERIFY(poster.postThread != QThread::currentThreadId());
    QVERIFY(ticks > 0); // the GUI thread went on meanwhile
    QCOMPARE(poster.reply, LocalHttpServer::fileReply(QStringLiteral("http/soap-reply.xml")).body);
    QCOMPARE(server.requests.size(), 1);
    const LocalHttpServer::Request req = server.requests.first();
    QCOMPARE(req.body, body);
    // Recorded header names are looked up in lower case; the SOAP action given to postSoapXML
    // arrives as the soapaction header.
    QCOMPARE(req.headers.value("soapaction"), QByteArray("urn:Stage"));
}

void TestNetServices::refusedCertificates_data()
{
    QTest::addColumn<int>("certificate");
    QTest::addColumn<QString>("reason");
    // Each row pairs a bad certificate with a word expected in the error text.
    QTest::newRow("untrusted authority") << int(LocalHttpServer::Certificate::Untrusted)
                                         << QStringLiteral("issuer certificate");
    QTest::newRow("another host") << int(LocalHttpServer::Certificate::OtherHost) << QStringLiteral("host name");
}

void TestNetServices::refusedCertificates()
{
    QFETCH(int, certificate);
    QFETCH(QString, reason);
    LocalHttpServer server;
    QVERIFY(server.listen(0, true, LocalHttpServer::Certificate(certificate)));
    server.setReply("/ws", 200, "<ok/>");
    QWebClient client(server.url(QStringLiteral("/ws")));
    client.setTimeout(10000);
    // Starts non-empty so the test can see that a refused post clears the reply buffer.
    QByteArray reply("stale");
    QVERIFY(!client.postSoapXML("<soap/>", nullptr, nullptr, nullptr, reply));
    QVERIFY(reply.isEmpty());
    QVERIFY2(client.errorString().contains(QStringLiteral("SSL"), Qt::CaseInsensitive), qPrintable(client.errorString()));
    QVERIFY2(client.errorString().contains(reason, Qt::CaseInsensitive), qPrintable(client.errorString()));
    // The handshake fails before any request reaches the server.
    QVERIFY(server.requests.isEmpty());
}

void TestNetServices::multipartItemsBeforeFile()
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("return.pdf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The explicit length keeps the embedded NUL byte, and the fake boundary line checks that the
    // file part is framed by the real boundary, not by text inside the file.
    const QByteArray pdf("%PDF-1.4\r\n\x00\x01--not a boundary\r\n", 32);
    f.write(pdf);
    f.close();
    LocalHttpServer server;
    QVERIFY(server.listen(0, true));
    server.setRoute("POST", "/api/esign/upload", LocalHttpServer::fileReply(QStringLiteral("http/upload-reply.json")));
    // Takes the URL, the local file to upload, the file name reported to the server and the form
    // field name for the file part.
    QWebClient client(server.url(QStringLiteral("/api/esign/upload")).toUtf8().constData(), path.toUtf8().constData(),
                      "jane 2025.pdf", "file");
    client.addQueryItem("email", "jane@example.ca");
    // The QString overload must send non-ASCII text as UTF-8, as the check on parts[1] shows.
    client.addQueryItem(QStringLiteral("name"), QString::fromUtf8("Ren\xc3\xa9" "e O'Neil"));
    QByteArray reply;
    // The token and the scheme are joined with a space into the Authorization header.
    QVERIFY2(client.post(reply, "dG9rZW4=", "Bearer"), qPrintable(client.errorString()));
    QCOMPARE(reply, QByteArray("{\"code\":0,\"id\":\"req-1\"}\n"));
    const LocalHttpServer::Request req = server.requests.first();
    QCOMPARE(req.headers.value("authorization"), QByteArray("Bearer dG9rZW4="));
    const auto parts = req.multipartParts();
    // Query items become form parts in the order they were added, all before the file part, which
    // is the only one with a file name.
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].name, QByteArray("email"));
    QCOMPARE(parts[0].body, QByteArray("jane@example.ca"));
    QVERIFY(parts[0].fileName.isEmpty());
    QCOMPARE(parts[1].name, QByteArray("name"));
    QCOMPARE(parts[1].body, QByteArray("Ren\xc3\xa9" "e O'Neil"));
    QCOMPARE(parts[2].name, QByteArray("file"));
    QCOMPARE(parts[2].fileName, QByteArray("jane 2025.pdf"));
    QCOMPARE(parts[2].body, pdf);
}

void TestNetServices::downloadNeedsWholeSuccessfulBody_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("declaredLength");
    QTest::addColumn<bool>("replaced");
    // Only a success status with the full declared body replaces the file. 203 counts as success,
    // a declared length larger than the body means the reply was cut short, and a 302 is not
    // followed.
    QTest::newRow("whole 200") << 200 << -1 << true;
    QTest::newRow("whole 203") << 203 << -1 << true;
    QTest::newRow("cut short") << 200 << 4000 << false;
    QTest::newRow("error status") << 500 << -1 << false;
    QTest::newRow("redirect not followed") << 302 << -1 << false;
}

void TestNetServices::downloadNeedsWholeSuccessfulBody()
{
    QFETCH(int, status);
    QFETCH(int, declaredLength);
    QFETCH(bool, replaced);
    TempHome home;
    const QString path = home.filePath(QStringLiteral("noa2025.html"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("previous notice");
    f.close();
    LocalHttpServer server;
    QVERIFY(server.listen(0, true));
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = "<html>new notice</html>";
    r.declaredLength = declaredLength;
    server.setRoute("GET", "/noa", r);
    QWebClient client(server.url(QStringLiteral("/noa")));
    client.setTimeout(10000);
    // Returns true only when the file was replaced; on failure it sets an error and the old
    // contents stay.
    QCOMPARE(client.getDownloadFile(path), replaced);
    if (!replaced)
        QVERIFY(!client.errorString().isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), replaced ? r.body : QByteArray("previous notice"));
    // Nothing is left beside the file.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestNetServices::throwOnNextPost()
{
    LocalHttpServer server;
    QVERIFY(server.listen(0, true));
    server.setReply("/ws", 200, "<ok/>");
    QWebClient client(server.url(QStringLiteral("/ws")));
    QByteArray reply;
    // Set on the class rather than on client; the next post throws a std::exception carrying this
    // text before any request is sent.
    QWebClient::throwOnNextPost("firewall");
    bool threw = false;
    try {
        client.postSoapXML("<soap/>", nullptr, nullptr, nullptr, reply);
    } catch (const std::exception& e) {
        threw = QByteArray(e.what()) == "firewall";
    }
    QVERIFY(threw);
    QVERIFY(server.requests.isEmpty());
    // Only the next post: the following ones go out again.
    QVERIFY(client.postSoapXML("<soap/>", nullptr, nullptr, nullptr, reply));
    QWebClient::throwOnNextPost("again");
    // post throws as well, as a std::runtime_error, and consumes the flag the same way.
    QVERIFY_EXCEPTION_THROWN(client.post(reply), std::runtime_error);
    QVERIFY(client.post(reply));
    // Only the two posts that did not throw reached the server.
    QCOMPARE(server.requests.size(), 2);
}

// The names the filing, download and print code calls, in the shapes it
// calls them.
void TestNetServices::interfaceShapes()
{
    CString now;
    // The current time comes back as yyyy-MM-dd hh:mm:ss.
    GetCurTime(now, 0);
    QVERIFY(QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid());
    CString xmlTime;
    getXMLDateTimeString(false, xmlTime);
    QVERIFY(QDateTime::fromString(xmlTime, Qt::ISODate).isValid());

    TempHome home;
    const QString folder = home.filePath(QStringLiteral("a/b"));
    QVERIFY(makeFolderExists(folder));
    // Calling it again on a folder that already exists still succeeds.
    QVERIFY(makeFolderExists(folder));
    QFile f(folder + QStringLiteral("/rows.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("T4,\"1,000.50\"\r\nT5,2\r\n");
    f.close();
    QByteArray bytes;
    QVERIFY(loadFileToString(f.fileName(), bytes, 64, 64));
    QList<QStringList> rows;
    // ParseCSV returns the row count and keeps a quoted comma inside one field.
    QCOMPARE(ParseCSV(bytes, rows), 2);
    QCOMPARE(rows[0].value(1), QStringLiteral("1,000.50"));
    // Parsing stops at the first non-numeric character, and an empty string gives 0.
    QCOMPARE(myStringToDouble("12.5abc"), 12.5);
    QCOMPARE(myStringToDouble(""), 0.0);
    // The last argument makes the suffix match case-sensitive.
    QVERIFY(stringEndwith(QStringLiteral("SLIPS.XML"), QStringLiteral(".xml"), false));
    QVERIFY(!stringEndwith(QStringLiteral("SLIPS.XML"), QStringLiteral(".xml"), true));

    QString html;
    toHtmlOneLineItem(html, QStringLiteral("0"), QStringLiteral("Box 14"), QStringLiteral("0"));
    // An amount of 0 adds nothing to html.
    QVERIFY(html.isEmpty());
    toHtmlOneLineItem(html, QStringLiteral("52000.00"), QStringLiteral("Box 14"), QStringLiteral("0"));
    toHtmlNewLine(html);
    QVERIFY(html.contains(QStringLiteral("Box 14")) && html.contains(QStringLiteral("52000.00")));

    QVERIFY(CheckSIN("046454286"));
    // The same digits with the last one changed are rejected, so the check digit is verified.
    QVERIFY(!CheckSIN("046454287"));
    QVERIFY(checkEmail("jane@example.ca"));
    QVERIFY(IsProvinceSupported(getProvince(QStringLiteral("ON"))));
    QVERIFY(!IsFormExpired(FORM_T1, 0));
    // Form and slip tables are indexed by type, so each entry's type equals its index; slips 1
    // through 26 are checked.
    QCOMPARE(Global_Forms_Info[FORM_T1].type, int(FORM_T1));
    QVERIFY(Global_Forms_Info[FORM_T1].constName && Global_Forms_Info[FORM_T1].title &&
            Global_Forms_Info[FORM_T1].printFile);
    for (int slip = 1; slip <= 26; ++slip)
        QCOMPARE(Global_Slips_Info[slip].type, slip);

    // CompareNoCase returns 0 for strings that differ only in case.
    QVERIFY(CString("Abc").CompareNoCase(QStringLiteral("aBC")) == 0);
    JsonObjectHelper json;
    // parse returns 0 for valid JSON.
    QCOMPARE(json.parse(QStringLiteral("{\"code\":3}")), 0);

    // The widgets and records exist with the constructors the callers use.
    DlgMsgWithLink msg(QStringLiteral("Filing"), nullptr);
    msg.setMsg1(QStringLiteral("one"));
    msg.setMsg2(QStringLiteral("two"));
    msg.setLink(QStringLiteral("https://example.invalid/"));
    // Taking the address checks that warnYesNoMsg is a static function with exactly this
    // signature.
    bool (*warn)(QWidget*, const QString&, const QString&) = &CYesNoContinueDlg::warnYesNoMsg;
    QVERIFY(warn);
    WizardBase wizard(nullptr, QStringLiteral("Import"));
    wizard.initUI(600, 400);
    Record record;
    PpgWizardPage page(&record, nullptr);
    StyledCheckBox box;
    CIntField intField;
    CBoolField boolField;
    CStringField text;
    // A default-constructed string field counts as empty.
    QVERIFY(text.IsEmptyIfRemoveBlank());
    MyWorkerThread worker;
    // A new worker thread starts out not cancelled.
    QVERIFY(!worker.isCancelled());
}

QTEST_MAIN(TestNetServices)
#include "tst_netservices.moc"
