/*
 * Tests QWebClient against a LocalHttpServer, which records every request it receives and answers
 * with the reply set for each path. init gives each test a fresh TempHome and a listening server,
 * and cleanup destroys both, so no recorded requests or files carry over from one test to the
 * next. The tests check how query items, authorisation, SOAP bodies and multipart uploads reach
 * the server, and that an HTTP error status still counts as a reply. They also check that network
 * failures make post return false with an error message and an empty reply, without letting an
 * exception escape.
 */
#include <QtTest>

#include "CString.h"
#include "LocalHttpServer.h"
#include "QWebClient.h"
#include "TempHome.h"
#include "TestCertificates.h"

// QTest calls init before each test slot and cleanup after it, because of their names.
class TestWebClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void postSendsItemsAndReturnsBody();
    void authorisation_data();
    void authorisation();
    void itemsInUrl();
    void httpErrorStatusIsAReply();
    void failures_data();
    void failures();
    void soapPost();
    void multipartUpload();
    void download();
    void httpsChecksCertificates();

private:
    // Replaced in init, so each test starts with a server that has no recorded requests.
    QScopedPointer<LocalHttpServer> m_server;
    QScopedPointer<TempHome> m_home;
};

void TestWebClient::init()
{
    m_home.reset(new TempHome);
    m_server.reset(new LocalHttpServer);
    QVERIFY(m_server->listen());
}

void TestWebClient::cleanup()
{
    // Destroys the server before the temporary home, the reverse of the order in which they were
    // created.
    m_server.reset();
    m_home.reset();
}

void TestWebClient::postSendsItemsAndReturnsBody()
{
    m_server->setReply("/api/user/verify", 200, "{\"points\":12}");
    // With false, the items travel in the request body, as the form items read back below show;
    // itemsInUrl passes true to put them in the query instead.
    QWebClient client(m_server->url(QStringLiteral("/api/user/verify")).toUtf8().constData(), false);
    client.addQueryItem("email", "jane@example.ca");
    // A password containing &, =, a space and + checks that each item is encoded so the server
    // decodes it back unchanged.
    client.addQueryItem("password", "p&ss=w rd+");
    client.addQueryItem(QStringLiteral("sfwrver"), QString::fromUtf8("Quillora \xc3\xa9"));
    CString reply;
    QVERIFY(client.post(reply));
    QCOMPARE(QString(reply), QStringLiteral("{\"points\":12}"));
    QCOMPARE(client.httpStatus(), 200);
    QCOMPARE(m_server->requests.size(), 1);
    const LocalHttpServer::Request& req = m_server->requests[0];
    QCOMPARE(req.method, QByteArray("POST"));
    QCOMPARE(req.path, QByteArray("/api/user/verify"));
    // When post gets no credentials, no Authorization header is sent.
    QVERIFY(!req.headers.contains("authorization"));
    const auto items = req.formItems();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0], qMakePair(QStringLiteral("email"), QStringLiteral("jane@example.ca")));
    QCOMPARE(items[1].second, QStringLiteral("p&ss=w rd+"));
    QCOMPARE(items[2].second, QString::fromUtf8("Quillora \xc3\xa9"));
}

void TestWebClient::authorisation_data()
{
    QTest::addColumn<QByteArray>("auth");
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<QByteArray>("header");
    // With no scheme, the value is sent after Basic; with a scheme, it is sent after that scheme;
    // with no value, no header is sent at all.
    QTest::newRow("basic") << QByteArray("dXNlcjpwdw==") << QByteArray() << QByteArray("Basic dXNlcjpwdw==");
    QTest::newRow("bearer") << QByteArray("tok123") << QByteArray("Bearer") << QByteArray("Bearer tok123");
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray();
}

void TestWebClient::authorisation()
{
    QFETCH(QByteArray, auth);
    QFETCH(QByteArray, scheme);
    QFETCH(QByteArray, header);
    m_server->setReply("/", 200, "ok");
    QWebClient client(m_server->url());
    QByteArray reply;
    // Empty columns are passed as null pointers.
    QVERIFY(client.post(reply, auth.isEmpty() ? nullptr : auth.constData(),
                        scheme.isEmpty() ? nullptr : scheme.constData()));
    // value() rather than [] gives an empty request instead of an out-of-range access if nothing
    // arrived.
    QCOMPARE(m_server->requests.value(0).headers.value("authorization"), header);
}

void TestWebClient::itemsInUrl()
{
    m_server->setReply("/info", 200, "200 20260301");
    QWebClient client(m_server->url(QStringLiteral("/info?lang=en")), true);
    client.addQueryItem("kw1", "QT1E-2025");
    client.addQueryItem("kw2", "latest");
    CString reply;
    QVERIFY(client.post(reply));
    QCOMPARE(QString(reply), QStringLiteral("200 20260301"));
    const LocalHttpServer::Request& req = m_server->requests.value(0);
    // The items are added after the query already in the address, joined by &, and the body stays
    // empty.
    QCOMPARE(req.query, QByteArray("lang=en&kw1=QT1E-2025&kw2=latest"));
    QVERIFY(req.body.isEmpty());
}

void TestWebClient::httpErrorStatusIsAReply()
{
    m_server->setReply("/api/filing", 401, "{\"error\":\"login\"}");
    QWebClient client(m_server->url(QStringLiteral("/api/filing")));
    CString reply;
    // A 401 still counts as a reply: post returns true and passes the body and status through.
    QVERIFY(client.post(reply));
    QCOMPARE(client.httpStatus(), 401);
    QCOMPARE(QString(reply), QStringLiteral("{\"error\":\"login\"}"));
}

void TestWebClient::failures_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("connection refused") << 0;
    QTest::newRow("timeout") << 1;
    QTest::newRow("closed without reply") << 2;
    QTest::newRow("invalid address") << 3;
    QTest::newRow("https to a plain server") << 4;
}

void TestWebClient::failures()
{
    QFETCH(int, kind);
    QString address = m_server->url(QStringLiteral("/x"));
    LocalHttpServer::Reply r;
    if (kind == 0) {
        m_server->close(); // the port is free again: nobody listens
    } else if (kind == 1) {
        // The server accepts the connection but never answers, so only the client's 400 ms timeout
        // ends the call.
        r.mode = LocalHttpServer::Reply::NoReply;
    } else if (kind == 2) {
        // The server closes the connection without sending any reply.
        r.mode = LocalHttpServer::Reply::Close;
    } else if (kind == 3) {
        address = QStringLiteral("not an address");
    } else {
        // Asking the plain server for TLS makes the handshake fail.
        address.replace(QStringLiteral("http:"), QStringLiteral("https:"));
    }
    m_server->setDefaultReply(r);
    QWebClient client(address);
    client.setTimeout(400);
    client.addQueryItem("a", "b");
    // The reply starts non-empty, so the test can see that a failed post clears it.
    CString reply("stale");
    QElapsedTimer t;
    t.start();
    bool ok = true;
    try {
        ok = client.post(reply);
    } catch (...) {
        QFAIL("an exception escaped");
    }
    QVERIFY(!ok);
    QVERIFY(reply.IsEmpty());
    QVERIFY(!client.errorString().isEmpty());
    // Every failure must end well within ten seconds, so none of them hangs.
    QVERIFY(t.elapsed() < 10000);
    // Only the timeout row checks the wording of the error message.
    if (kind == 1)
        QVERIFY(client.errorString().contains(QStringLiteral("timed out")));
}

void TestWebClient::soapPost()
{
    m_server->setReply("/ws", 200, "<Envelope/>");
    QWebClient client(m_server->url(QStringLiteral("/ws")));
    QByteArray reply;
    // With null as the fourth argument, the body, the content type and the SOAPAction header still
    // reach the server exactly as given.
    QVERIFY(client.postSoapXML("<soap/>", "text/xml; charset=utf-8", "urn:File", nullptr, reply));
    QCOMPARE(reply, QByteArray("<Envelope/>"));
    const LocalHttpServer::Request& req = m_server->requests.value(0);
    QCOMPARE(req.body, QByteArray("<soap/>"));
    QCOMPARE(req.headers.value("content-type"), QByteArray("text/xml; charset=utf-8"));
    QCOMPARE(req.headers.value("soapaction"), QByteArray("urn:File"));
}

void TestWebClient::multipartUpload()
{
    const QString path = m_home->filePath(QStringLiteral("return.r25"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RETURN-BYTES\x01\x02", 14);
    f.close();
    m_server->setReply("/fileupload.php", 200, "uploaded");
    // This constructor form uploads a file: the local path, the file name sent to the server and
    // the form field name, alongside the query items.
    QWebClient client(m_server->url(QStringLiteral("/fileupload.php")).toUtf8().constData(),
                      path.toUtf8().constData(), "jane.r25", "upfile");
    client.addQueryItem("email", "jane@example.ca");
    CString reply;
    QVERIFY(client.post(reply));
    QCOMPARE(QString(reply), QStringLiteral("uploaded"));
    const QByteArray body = m_server->requests.value(0).body;
    QVERIFY(m_server->requests.value(0).headers.value("content-type").startsWith("multipart/form-data; boundary="));
    // Each query item becomes its own named part of the multipart body.
    QVERIFY(body.contains("name=\"email\"\r\n\r\njane@example.ca\r\n"));
    QVERIFY(body.contains("name=\"upfile\"; filename=\"jane.r25\""));
    QVERIFY(body.contains(QByteArray("RETURN-BYTES\x01\x02", 14)));

    // A local file that does not exist makes post return false.
    QWebClient missing(m_server->url().toUtf8().constData(), "/no/such/file", "x", "upfile");
    QVERIFY(!missing.post(reply));
}

void TestWebClient::download()
{
    const QString path = m_home->filePath(QStringLiteral("notice.pdf"));
    m_server->setReply("/noa", 200, "%PDF-1.4 body");
    // A temporary client writes the response body straight into the file at path.
    QVERIFY(QWebClient(m_server->url(QStringLiteral("/noa"))).getDownloadFile(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 body"));
    f.close();
    // A failed download leaves the previous file as it was.
    QWebClient missing(m_server->url(QStringLiteral("/gone")));
    QVERIFY(!missing.getDownloadFile(path));
    // The server has no reply for this path, so it answers 404 and the download reports failure.
    QCOMPARE(missing.httpStatus(), 404);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 body"));
}

void TestWebClient::httpsChecksCertificates()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS in this Qt build");
    LocalHttpServer tls;
    // listen(0, true) starts a TLS server, and the address check below confirms https on
    // 127.0.0.1.
    QVERIFY(tls.listen(0, true));
    tls.setReply("/api/user/login", 200, "{\"token\":\"t\"}");
    const QString address = tls.url(QStringLiteral("/api/user/login"));
    QVERIFY(address.startsWith(QStringLiteral("https://127.0.0.1:")));

    // A certificate nobody vouches for is refused: no request reaches the server.
    QWebClient untrusted(address);
    untrusted.setTimeout(5000);
    CString reply;
    QVERIFY(!untrusted.post(reply));
    QVERIFY(!untrusted.errorString().isEmpty());
    QVERIFY(tls.requests.isEmpty());

    // Once the test authority is trusted, the same server answers.
    TestCertificates::trustTestAuthority();
    QWebClient trusted(address);
    trusted.setTimeout(5000);
    trusted.addQueryItem("email", "jane@example.ca");
    // If the trusted post fails, QVERIFY2 prints the client's error message.
    QVERIFY2(trusted.post(reply), qPrintable(trusted.errorString()));
    QCOMPARE(QString(reply), QStringLiteral("{\"token\":\"t\"}"));
    QCOMPARE(tls.requests.size(), 1);
}

QTEST_GUILESS_MAIN(TestWebClient)
#include "tst_webclient.moc"
