/*
 * Tests the test HTTPS server and the pieces around it: routing of requests by method and path,
 * falling back first to a per-path reply and then to a catch-all handler; parsing of multipart
 * bodies; the test certificates; and a separate fake server process that serves a data folder.
 * initTestCase skips the whole case when Qt has no TLS and otherwise trusts the test authority
 * before any test runs. The tests then point QWebClient at the server and check status codes,
 * reply bodies and the recorded requests.
 */
#include <QtTest>

#include "LocalHttpServer.h"
#include "QWebClient.h"
#include "TestCertificates.h"

class TestLocalHttpServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void routesByMethodAndPath();
    void multipartParts_data();
    void multipartParts();
    void generatedCertificates();
    void fakeServerServesAFolder();
};

// Trust is set up once here so that clients accept server certificates signed by the test
// authority.
void TestLocalHttpServer::initTestCase()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS in this Qt build");
    TestCertificates::trustTestAuthority();
}

// One server stands for several services: each method and path has its own
// reply, from a file under tests/data/ or from a handler.
void TestLocalHttpServer::routesByMethodAndPath()
{
    // A route for the exact method and path wins; setReply for the same path and the setHandler
    // catch-all answer only when no route matches, as the 200 for POST /ws/tdd and the 418 for
    // /elsewhere show.
    LocalHttpServer server;
    QVERIFY(server.listen(0, true));
    server.setRoute("POST", "/ws/tdd", LocalHttpServer::fileReply(QStringLiteral("http/soap-reply.xml")));
    server.setRoute("GET", "/ws/tdd", LocalHttpServer::Reply{405, "GET not allowed"});
    server.setRoute("POST", "/api/user/verify", [](const LocalHttpServer::Request& req) {
        return LocalHttpServer::Reply{200, "hello " + req.body};
    });
    server.setReply("/ws/tdd", 500, "only when no route matches");
    server.setHandler([](const LocalHttpServer::Request& req) { return LocalHttpServer::Reply{418, req.method}; });

    QByteArray reply;
    QWebClient soap(server.url(QStringLiteral("/ws/tdd")));
    QVERIFY(soap.postSoapXML("<s/>", nullptr, nullptr, nullptr, reply));
    QCOMPARE(soap.httpStatus(), 200);
    QVERIFY(reply.contains("<ns2:token>ab+/cd==</ns2:token>"));

    QTemporaryDir dir;
    QWebClient get(server.url(QStringLiteral("/ws/tdd")));
    // A 405 reply makes the download fail, and the target file is never created.
    QVERIFY(!get.getDownloadFile(dir.filePath(QStringLiteral("never-written"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("never-written"))));
    QCOMPARE(get.httpStatus(), 405);

    // The route's handler gets the request, so the reply is "hello " followed by the posted body.
    QWebClient verify(server.url(QStringLiteral("/api/user/verify")));
    QVERIFY(verify.postSoapXML("jane", "text/plain", nullptr, nullptr, reply));
    QCOMPARE(reply, QByteArray("hello jane"));

    // No route and no setReply covers /elsewhere, so the handler answers with 418 and the request
    // method as the body.
    QWebClient other(server.url(QStringLiteral("/elsewhere")));
    QVERIFY(other.postSoapXML("x", nullptr, nullptr, nullptr, reply));
    QCOMPARE(other.httpStatus(), 418);
    QCOMPARE(reply, QByteArray("POST"));

    // Requests are recorded in arrival order: the SOAP post, the GET, the verify post and the
    // unmatched post make four, with the GET second.
    QCOMPARE(server.requests.size(), 4);
    QCOMPARE(server.requests[1].method, QByteArray("GET"));
    // The content type of a file reply follows the kind of file: XML with a UTF-8 charset, JSON as
    // application/json.
    QCOMPARE(LocalHttpServer::fileReply(QStringLiteral("http/soap-reply.xml")).contentType,
             QByteArray("text/xml; charset=utf-8"));
    QCOMPARE(LocalHttpServer::fileReply(QStringLiteral("http/upload-reply.json")).contentType,
             QByteArray("application/json"));
}

void TestLocalHttpServer::multipartParts_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("count");
    // The body has a preamble before the first delimiter and, inside the file part, a line "--b1x"
    // that starts like the boundary but is not one; only "--b1--" closes the body.
    const QByteArray body = "preamble\r\n--b1\r\nContent-Disposition: form-data; name=\"email\"\r\n\r\n"
                            "jane@example.ca\r\n--b1\r\nContent-Disposition: form-data; name=\"file\"; "
                            "filename=\"a b.pdf\"\r\nContent-Type: application/pdf\r\n\r\n%PDF\r\n--b1x\r\n\r\n"
                            "--b1--\r\n";
    // The boundary is accepted bare or quoted with more parameters after it; a non-multipart type
    // yields no parts, and a body cut before the second delimiter (so with no closing "--b1--")
    // also yields none rather than a partial list.
    QTest::newRow("plain boundary") << QByteArray("multipart/form-data; boundary=b1") << body << 2;
    QTest::newRow("quoted boundary") << QByteArray("multipart/form-data; boundary=\"b1\"; charset=x") << body << 2;
    QTest::newRow("not multipart") << QByteArray("text/xml") << body << 0;
    QTest::newRow("no closing delimiter") << QByteArray("multipart/form-data; boundary=b1")
                                          << body.left(body.indexOf("\r\n--b1\r\nContent-Disposition: form-data; name=\"file\""))
                                          << 0;
}

void TestLocalHttpServer::multipartParts()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(int, count);
    LocalHttpServer::Request req;
    req.headers.insert("content-type", contentType);
    req.body = body;
    const auto parts = req.multipartParts();
    QCOMPARE(parts.size(), count);
    // Part bodies stop before the CRLF that precedes the next delimiter, so the email part holds
    // only the address.
    if (count == 2) {
        QCOMPARE(parts[0].name, QByteArray("email"));
        QCOMPARE(parts[0].body, QByteArray("jane@example.ca"));
        QCOMPARE(parts[1].name, QByteArray("file"));
        QCOMPARE(parts[1].fileName, QByteArray("a b.pdf"));
        QCOMPARE(parts[1].contentType, QByteArray("application/pdf"));
        QCOMPARE(parts[1].body, QByteArray("%PDF\r\n--b1x\r\n")); // a look-alike of the boundary is data
    }
}

// The certificates made at configure time: the server's names, the chain to
// the test authority, and no private key in the sources.
void TestLocalHttpServer::generatedCertificates()
{
    const QSslCertificate authority(TestCertificates::authorityCertificatePem());
    const QSslCertificate server(TestCertificates::serverCertificatePem());
    QVERIFY(!authority.isNull() && !server.isNull());
    QCOMPARE(server.issuerInfo(QSslCertificate::CommonName), authority.subjectInfo(QSslCertificate::CommonName));
    const auto names = server.subjectAlternativeNames();
    QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
    QVERIFY(names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
    // The server certificate must stay valid for more than a year from now, and the untrusted
    // certificate must come from a different issuer than the authority.
    QVERIFY(server.expiryDate() > QDateTime::currentDateTimeUtc().addYears(1));
    QVERIFY(QSslCertificate(TestCertificates::untrustedCertificatePem()).issuerInfo(QSslCertificate::CommonName) !=
            authority.subjectInfo(QSslCertificate::CommonName));
    // The certificates must be generated inside the build directory.
    QVERIFY(TestCertificates::directory().startsWith(QStringLiteral(QUILLORA_BUILD_DIR)));
}

void TestLocalHttpServer::fakeServerServesAFolder()
{
    // The fake server binary is found through the environment and given the fakeserver data folder
    // as its only argument.
    const QString bin = qEnvironmentVariable("QUILLORA_BIN_DIR");
    QVERIFY(!bin.isEmpty());
    QProcess fake;
    fake.setProgram(bin + QStringLiteral("/quillora_fakeserver"));
    fake.setArguments({LocalHttpServer::dataPath(QStringLiteral("fakeserver"))});
    fake.start();
    QVERIFY(fake.waitForStarted(5000));
    QString address;
    QElapsedTimer t;
    t.start();
    // Output is read line by line until one carries the loopback https address, stopping after 10
    // seconds in all or when a 1-second wait brings nothing; stderr is shown if no address
    // appeared.
    while (address.isEmpty() && t.elapsed() < 10000 && fake.waitForReadyRead(1000)) {
        const QString line = QString::fromUtf8(fake.readLine());
        const int at = line.indexOf(QStringLiteral("https://127.0.0.1:"));
        if (at >= 0)
            address = line.mid(at).trimmed();
    }
    QVERIFY2(!address.isEmpty(), fake.readAllStandardError().constData());
    address.chop(1); // the trailing "/"

    QByteArray reply;
    // Replies come from the served folder: verify answers 200 with a JSON body, login answers 401,
    // a path with encoded dot-dot segments gets 404, and GET hello.txt downloads that file.
    QWebClient verify(address + QStringLiteral("/api/user/verify"));
    QVERIFY2(verify.postSoapXML("{}", "application/json", nullptr, nullptr, reply), qPrintable(verify.errorString()));
    QCOMPARE(verify.httpStatus(), 200);
    QCOMPARE(reply, QByteArray("{\"code\":0,\"points\":12}\n"));
    QWebClient login(address + QStringLiteral("/api/user/login"));
    QVERIFY(login.postSoapXML("{}", "application/json", nullptr, nullptr, reply));
    QCOMPARE(login.httpStatus(), 401);
    QWebClient escape(address + QStringLiteral("/%2E%2E/http/soap-reply.xml"));
    QVERIFY(escape.postSoapXML("{}", nullptr, nullptr, nullptr, reply));
    QCOMPARE(escape.httpStatus(), 404);
    QWebClient get(address + QStringLiteral("/hello.txt"));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("hello.txt"));
    QVERIFY(get.getDownloadFile(target));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("hello from the fake\n"));

    // The process is killed rather than asked to stop, and must exit within 5 seconds.
    fake.kill();
    QVERIFY(fake.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestLocalHttpServer)
#include "tst_localhttpserver.moc"
