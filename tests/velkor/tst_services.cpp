/*
 * Qt Test cases for the service helpers: SHA-256, SHA-1 and HMAC digests, Base64 and URL encoding,
 * namespace-aware XML handle lookups and sub-element readers, a listening server socket, and a
 * cancellable worker thread. QTest runs each private slot, and a slot with a _data twin runs once
 * for each row that twin adds. The socket and thread cases get their signals asynchronously, so
 * they rely on the QTRY_* macros to spin the event loop until a condition holds or the timeout
 * passes.
 */
#include <QtTest>

#include <QTcpSocket>

#include "MyTiXmlHandle.h"
#include "MyWorkerThread.h"
#include "QServerSocket.h"
#include "SHA1.h"
#include "SHA256.h"
#include "TextEncoding.h"

namespace {
// Test-only worker whose run() counts passes until cancelled, so the test can check that cancel()
// stops the loop well before its cap.
class CountingThread : public MyWorkerThread
{
public:
    // Written by the worker thread and read by the test only after wait() has returned.
    int loops = 0;

protected:
    void run() override
    {
        // The one-million cap bounds the loop if cancellation never takes effect; with the 1 ms
        // sleep that is at least 1000 seconds, and the test asserts the cap was not reached.
        while (!isCancelled() && loops < 1000000) {
            ++loops;
            // Progress is emitted exactly once, on the tenth pass, giving the test proof that the
            // thread is running before it cancels.
            if (loops == 10)
                emit progressChanged(10);
            // Sleeping keeps the loop from spinning and leaves a gap between passes for the cancel
            // flag to be seen.
            msleep(1);
        }
    }
};
} // namespace

class TestServices : public QObject
{
    Q_OBJECT
private slots:
    void hashes();
    void encodings();
    void xmlHandles();
    void xmlPrefixLookup_data();
    void xmlPrefixLookup();
    void serverSocket();
    void workerThread();
};

void TestServices::hashes()
{
    SHA256 sha;
    // Feeding "ab" then "c" checks that split add() calls give the same digest as one three-byte
    // input, which the functor form on "abc" below confirms.
    sha.add("ab", 2);
    sha.add("c", 1);
    QCOMPARE(QString::fromStdString(sha.getHash()),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    QCOMPARE(QString::fromStdString(SHA256()("abc")), QString::fromStdString(sha.getHash()));
    unsigned char digest[32];
    SHA256 raw;
    raw.add("abc", 3);
    // The raw overload fills a 32-byte buffer; its first and last bytes must equal the first and
    // last hex pairs of the string form above.
    raw.getHash(digest);
    QCOMPARE(digest[0], (unsigned char)0xba);
    QCOMPARE(digest[31], (unsigned char)0xad);
    SHA1 sha1;
    sha1.add("abc", 3);
    QCOMPARE(QString::fromStdString(sha1.getHash()), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    // RFC 4231, test case 2.
    QCOMPARE(hmacSha256("Jefe", "what do ya want for nothing?").toHex(),
             QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
}

void TestServices::encodings()
{
    char out[16];
    // Base64encode returns the count of characters written and NUL-terminates out, which
    // QByteArray(out) relies on; three input bytes give four characters with no padding, and one
    // byte still gives four, ending in two '='.
    QCOMPARE(Base64encode(out, "Man", 3), 4);
    QCOMPARE(QByteArray(out), QByteArray("TWFu"));
    QCOMPARE(Base64encode(out, "M", 1), 4);
    QCOMPARE(QByteArray(out), QByteArray("TQ=="));
    // Empty input writes only the terminator and returns 0.
    QCOMPARE(Base64encode(out, nullptr, 0), 0);
    QCOMPARE(out[0], '\0');
    // Each '/', blank and '+' is percent-encoded, while letters and '-' pass through unchanged.
    QCOMPARE(urlEncode(QStringLiteral("/gol-ged/awsc/tdd/ws a+b")), QByteArray("%2Fgol-ged%2Fawsc%2Ftdd%2Fws%20a%2Bb"));
    // Decoding turns each %XX into its byte, keeps '+' as a literal plus, and leaves a malformed
    // escape such as %zz as it is.
    QCOMPARE(urlDecode("a%20b+c%2Fd%zz"), QStringLiteral("a b+c/d%zz"));
    // The round trip on non-ASCII text shows that encoding works on the UTF-8 bytes and decoding
    // rebuilds the same string.
    QCOMPARE(urlDecode(urlEncode(QString::fromUtf8("\xc3\xa9t\xc3\xa9"))), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
}

void TestServices::xmlHandles()
{
    TiXmlDocument doc;
    doc.Parse("<tdd:Root><tdd:Slip kind=\"T4\"><tdd:Amount>123</tdd:Amount><Flag>true</Flag></tdd:Slip>"
              "<tdd:Slip kind=\"T5\"/></tdd:Root>");
    QVERIFY(!doc.Error());
    MyTiXmlHandle root(&doc);
    MyTiXmlHandle slip = root.FirstChildElement("Root", "tdd").FirstChildElement("Slip", "tdd");
    QVERIFY(!slip.isNull());
    QCOMPARE(QString::fromUtf8(slip.ToElement()->Attribute("kind")), QStringLiteral("T4"));
    QVERIFY(root.FirstChildElement("Root").isNull()); // prefix required without ns
    // A failed step yields a null handle, and further lookups chained on it stay null.
    QVERIFY(root.FirstChildElement("Nope", "tdd").FirstChildElement("Slip").isNull());
    QCOMPARE(QString::fromUtf8(slip.NextSiblingElement("Slip", "tdd").ToElement()->Attribute("kind")),
             QStringLiteral("T5"));
    const TiXmlElement* e = slip.ToElement();
    // The sub-element readers take the full prefixed child name, unlike the handle lookups, which
    // take the name and the namespace separately.
    QCOMPARE(QString(getElementSubEleStringText(e, "tdd:Amount")), QStringLiteral("123"));
    QCOMPARE(getElementSubEleStringAsInt(e, "tdd:Amount", -1), 123);
    // A missing child yields the supplied default: -1 here, and true for the bool reader below.
    QCOMPARE(getElementSubEleStringAsInt(e, "Missing", -1), -1);
    QVERIFY(getElementSubEleStringAsBool(e, "Flag", false));
    QVERIFY(getElementSubEleStringAsBool(e, "Missing", true));
    // A null element gives an empty string.
    QVERIFY(getElementSubEleStringText(nullptr, "x").IsEmpty());
    // The attribute is read from the first matching child, so the result is T4 and not T5.
    QVERIFY(getElementSubEleStringAttribute(root.FirstChildElement("Root", "tdd").ToElement(), "tdd:Slip", "kind") ==
            QStringLiteral("T4"));
}

// Each row asks whether looking up GetTDDEFileResponse with namespace ns finds an element named
// child. With a namespace, the prefix must begin with it (ns, ns2) or be absent, and the local
// name must match exactly. Without a namespace, only the bare name matches.
void TestServices::xmlPrefixLookup_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("ns");
    QTest::addColumn<bool>("found");
    QTest::newRow("prefix begins with ns") << "ns2:GetTDDEFileResponse" << "ns" << true;
    QTest::newRow("prefix equals ns") << "ns:GetTDDEFileResponse" << "ns" << true;
    QTest::newRow("bare name with ns") << "GetTDDEFileResponse" << "ns" << true;
    QTest::newRow("other prefix") << "abc:GetTDDEFileResponse" << "ns" << false;
    QTest::newRow("prefix shorter than ns") << "n:GetTDDEFileResponse" << "ns" << false;
    QTest::newRow("name only ends the same") << "ns2:XGetTDDEFileResponse" << "ns" << false;
    QTest::newRow("exact without ns") << "GetTDDEFileResponse" << "" << true;
    QTest::newRow("prefixed without ns") << "ns2:GetTDDEFileResponse" << "" << false;
}

void TestServices::xmlPrefixLookup()
{
    QFETCH(QString, child);
    QFETCH(QString, ns);
    QFETCH(bool, found);
    TiXmlDocument doc;
    // Builds <r><skip/><child n="1"/><x/><child n="2"/></r>, so the lookups must step over
    // unrelated siblings, and the n attribute shows which copy was found.
    const QByteArray xml = "<r><skip/><" + child.toUtf8() + " n=\"1\"/><x/><" + child.toUtf8() + " n=\"2\"/></r>";
    doc.Parse(xml.constData());
    QVERIFY(!doc.Error());
    MyTiXmlHandle root = MyTiXmlHandle(&doc).FirstChildElement("r");
    const QByteArray nsBytes = ns.toUtf8();
    // An empty ns selects the one-argument overload instead of passing a namespace.
    MyTiXmlHandle first = ns.isEmpty() ? root.FirstChildElement("GetTDDEFileResponse")
                                       : root.FirstChildElement("GetTDDEFileResponse", nsBytes.constData());
    QCOMPARE(!first.isNull(), found);
    if (!found)
        return;
    QCOMPARE(QByteArray(first.ToElement()->Attribute("n")), QByteArray("1"));
    // The sibling lookup follows the same rule and steps over other names.
    MyTiXmlHandle second = first.NextSiblingElement("GetTDDEFileResponse", ns.isEmpty() ? nullptr : nsBytes.constData());
    QCOMPARE(QByteArray(second.ToElement()->Attribute("n")), QByteArray("2"));
    // Nothing matching follows the second copy, so the walk ends in a null handle.
    QVERIFY(second.NextSiblingElement("GetTDDEFileResponse", nsBytes.constData()).isNull());
}

void TestServices::serverSocket()
{
    // Port 0 lets the system pick any free port; port() reports the chosen one, which the client
    // then dials.
    QServerSocket server(0);
    QVERIFY(server.isListening());
    QByteArray got;
    // The handler appends because a request may arrive across several dataReceived calls; on each
    // call it writes an empty 200 reply and disconnects.
    connect(&server, &QServerSocket::dataReceived, this, [&](QTcpSocket* s, const QByteArray& bytes) {
        got += bytes;
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        s->disconnectFromHost();
    });
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(client.waitForConnected(3000));
    client.write("GET /callback?token=abc HTTP/1.1\r\n\r\n");
    QTRY_VERIFY(got.startsWith("GET /callback?token=abc"));
    // Either the client read the reply, or the server's disconnect has already closed it; the test
    // counts both as served.
    QTRY_VERIFY(client.readAll().startsWith("HTTP/1.1 200") || client.state() == QAbstractSocket::UnconnectedState);
    server.close();
    QVERIFY(!server.isListening());
}

void TestServices::workerThread()
{
    CountingThread t;
    QSignalSpy progress(&t, &MyWorkerThread::progressChanged);
    QSignalSpy finished(&t, &QThread::finished);
    t.start();
    // One progress signal shows the thread reached its tenth pass before it is cancelled.
    QTRY_COMPARE(progress.count(), 1);
    t.cancel();
    // wait() returns false on timeout, so this fails if cancel() did not end run() within five
    // seconds.
    QVERIFY(t.wait(5000));
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(t.isCancelled());
    QVERIFY(t.loops < 1000000);
    // With false as the last argument the match ignores case, so .R25 is found among lowercase
    // entries; with true the same pair does not match.
    QVERIFY(MyWorkerThread::checkStrInStrList(QStringLiteral(".R25"), {QStringLiteral(".r24"), QStringLiteral(".r25")},
                                              false));
    QVERIFY(!MyWorkerThread::checkStrInStrList(QStringLiteral(".R25"), {QStringLiteral(".r25")}, true));
}

QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
