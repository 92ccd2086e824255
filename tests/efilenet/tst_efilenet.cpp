// The filing requests and the EFILE and NETFILE services, against the fake
// agency over TLS with certificate checks on.
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <tinyxml.h>

#include "AppTestEnv.h"
#include "CClock.h"
#include "DlgFilingTerm.h"
#include "EfileService.h"
#include "FakeAgency.h"
#include "FilingReplyHtml.h"
#include "FilingResultInfo.h"
#include "ModalDialogHelper.h"
#include "NetfileService.h"
#include "QWebClient.h"
#include "ScriptedPrompter.h"
#include "SoapRequest.h"
#include "ui_DlgFilingTerm.h"

namespace {
// A T1Return element whose name holds non-ASCII UTF-8 bytes; a successful request must carry it
// byte for byte between the TaxReturnForm tags.
const QByteArray kT1Return = "<t1:T1Return><t1:ReturnVersion>2025</t1:ReturnVersion>"
                             "<t1:Name>Zo\xc3\xab</t1:Name></t1:T1Return>";
// The built return as the builders receive it: a declaration, CRLF, the element, CRLF. The request
// builders cut only the T1Return element out of it.
const QByteArray kBuiltXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + kT1Return + "\r\n";
// Must equal the time set on m_clock. FilingResultInfo takes its timeStamp from the global clock,
// and the result file's second line is this text.
const char kStamp[] = "2026-03-02 10:15:00";

// Every key is filled, including values with &, <, > and ' that must come out escaped. With
// kBuiltXml, these keys give the full golden request. sendEfileReturn with these keys must post
// that same file.
CStringKeyMap fullEfileKeys()
{
    return {{"efilerID", "R1234"},
            {"efpasd", "s3cret&pw"},
            {"dcn", "D0000001"},
            {"discounterRegNum", "DS99"},
            {"preparerRepresent", "Y"},
            {"preparerRepresentExpDate", "2026-12-31"},
            {"precntctcode", "1"},
            {"postcntctcode", "2"},
            {"esigned_needed", " "},
            {"esigned", "Y"},
            {"esigndate", "2026-03-01"},
            {"esigntime", "09:30:00"},
            {"rc71_needed", " "},
            {"rc71signed", "Y"},
            {"rc71signdate", "2026-03-01"},
            {"rc71signtime", "09:31:00"},
            {"repID", "REP1234"},
            {"firsttime", "0"},
            {"testcaseID", "12"},
            {"origip", "0.0.0.0"},
            {"givenname", "Ann & <Bo>"},
            {"secondname", "Q"},
            {"familyname", "O'Hara"}};
}

// A smaller key set, with firsttime 1 instead of 0, compared against the minimal golden request.
CStringKeyMap minimalEfileKeys()
{
    return {{"efilerID", "R1234"},  {"efpasd", "s3cret&pw"}, {"dcn", "D0000001"},   {"precntctcode", "1"},
            {"postcntctcode", "2"}, {"firsttime", "1"},      {"origip", "0.0.0.0"}, {"familyname", "Smith"}};
}

// There is no origip key, so sendNetfileReturn must add it itself. The access code value is the
// one the debug log must mask.
CStringKeyMap netfileKeys()
{
    return {{"sin", "046454286"},   {"bod", "1980-05-17"},      {"agreement", "1"},
            {"firsttime", "0"},     {"accesscode", "AB12CD34"}, {"givenname", "Ann & <Bo>"},
            {"familyname", "Smith"}};
}

// Returns an empty array when the file can't be opened, so a missing golden file shows up as a
// mismatch.
QByteArray readData(const QString& relative)
{
    QFile f(LocalHttpServer::dataPath(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Well-formed and namespace-correct.
bool isWellFormed(const QByteArray& xml)
{
    // QXmlStreamReader processes namespaces by default, so an undeclared prefix is reported as an
    // error as well.
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

// Reads whatever the filing code wrote to the app's efile log path. It is empty when the file
// doesn't exist, which init arranges before each test.
QByteArray resultFileText()
{
    QString path;
    TabWndApp::instance()->getEfileLogPath(path, true);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray defaultHead(const FakeAgency& agency)
{
    // The two lines a result file starts with outside debug mode: the agency host, then the stamp.
    return agency.host().toUtf8() + '\n' + kStamp + '\n';
}

// The first element named name, anywhere below node.
TiXmlElement* findElement(TiXmlNode* node, const char* name)
{
    // Depth-first in document order: each child is tested, then searched below, before its next
    // sibling. Names are compared with their prefix, e.g. "comm:GivenName".
    for (TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (QByteArray(e->Value()) == name)
            return e;
        if (TiXmlElement* inner = findElement(e, name))
            return inner;
    }
    return nullptr;
}

// Points both services at the agency and sets the result-file switches.
void useAgency(const FakeAgency& agency, bool debug = false, bool fullLog = false)
{
    // These settings live in the app instance and outlast a test. Each test that starts an agency
    // therefore sets all four again, so no switch leaks from an earlier row.
    CT1AppConfig& c = TabWndApp::instance()->config;
    c.EOLSERVER = agency.host();
    c.NETFILESERVER = agency.host();
    c.MODEDEBUG = debug;
    c.FullLog = fullLog;
}

// The messagesHtml expected from the agency's default accepted eFile reply. Each message ends in
// <br/>. The result file holds it followed by a newline.
const QByteArray kAcceptedMessages =
    "Your return was received and will be processed. Keep this number for your records.<br/>"
    "<a href='https://www.canada.ca/en/revenue-agency/services/e-services/digital-services-individuals/"
    "account-individuals.html'>My Account for Individuals</a><br/>";
} // namespace

// Qt Test runs initTestCase once, init before every test function and each data row, and
// cleanupTestCase last. Each *_data slot supplies the rows that QFETCH and QTEST read in its
// partner.
class TestEfileNet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void elementCut_data();
    void elementCut();
    void goldenRequests_data();
    void goldenRequests();
    void escapedOnce();
    void padAndT1013Envelopes();
    void clueCodes_data();
    void clueCodes();
    void htmlHelpers();

    void efileReplies_data();
    void efileReplies();
    void efileResultFile_data();
    void efileResultFile();
    void t1135Reply();

    void termsDialog_data();
    void termsDialog();
    void termsNotRecognised();
    void userAgreesAndFiles();
    void netfileReplies_data();
    void netfileReplies();
    void netfileDebugLog_data();
    void netfileDebugLog();

private:
    // Serves as the app's runDir, so result files land in a folder removed when the object is
    // destroyed.
    QTemporaryDir m_run;
    // Installed as the global clock for the whole run, so every stamp equals kStamp.
    FixedTestClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(10, 15, 0))};
};

void TestEfileNet::initTestCase()
{
    QVERIFY(m_run.isValid());
    // Points the app's run folder at the temporary directory before any filing writes a result
    // file.
    TabWndApp::instance()->runDir = m_run.path();
    gSetClock(&m_clock);
}

void TestEfileNet::init()
{
    // Filing code appends to the result file, e.g. the terms step. Removing it keeps one test's
    // output out of the next test's comparison.
    QFile::remove(m_run.filePath(QStringLiteral("efileresult.txt")));
}

void TestEfileNet::cleanupTestCase()
{
    // The global clock points at m_clock, which dies with the test object. The pointer is cleared
    // first so nothing reads a destroyed clock.
    gSetClock(nullptr);
}

void TestEfileNet::elementCut_data()
{
    QTest::addColumn<bool>("t1Return");
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QByteArray>("element");
    const QByteArray a = "<t1:T1Return><x>1</x></t1:T1Return>";
    // The declaration and the wrapper are dropped. Only the T1Return element, tags included, lands
    // in the request.
    QTest::newRow("wrapped") << true << "<?xml version=\"1.0\"?><w>" + a + "</w>" << 0 << a;
    // When a start or end tag is missing, or the end comes first, both builders return -1 and
    // leave the request empty.
    QTest::newRow("no start tag") << true << QByteArray("<x>1</x></t1:T1Return>") << -1 << QByteArray();
    QTest::newRow("no end tag") << true << QByteArray("<t1:T1Return><x>1</x>") << -1 << QByteArray();
    QTest::newRow("end before start")
        << true << QByteArray("</t1:T1Return><t1:T1Return><x/>") << -1 << QByteArray();
    // Only the first of two T1Return elements is taken.
    QTest::newRow("two elements") << true << a + "<t1:T1Return><y/></t1:T1Return>" << 0 << a;
    const QByteArray s = "<t1135:ForeignIncomeVerificationStatement a=\"1\"><p/>"
                         "</t1135:ForeignIncomeVerificationStatement>";
    // With t1Return false, the builders look for the T1135 statement element instead, and keep its
    // attributes.
    QTest::newRow("T1135 statement") << false << "<r>" + s + "</r>" << 0 << s;
    // A T1135 request over a document with only a T1Return element fails like a missing tag.
    QTest::newRow("T1135 asked, T1 given") << false << a << -1 << QByteArray();
}

void TestEfileNet::elementCut()
{
    QFETCH(bool, t1Return);
    QFETCH(QByteArray, built);
    QFETCH(int, rc);
    QFETCH(QByteArray, element);
    const QByteArray form = "<t1rq:TaxReturnForm>\r\n";
    // Both builders must cut the same element and fail the same way, so each row runs through
    // both.
    for (bool netfile : {false, true}) {
        QByteArray request;
        const int got = netfile ? buildNetfileRequest(t1Return, netfileKeys(), built, request)
                                : buildEfileRequest(t1Return, minimalEfileKeys(), built, request);
        QCOMPARE(got, rc);
        if (rc != 0) {
            QVERIFY(request.isEmpty());
            continue;
        }
        // The element must start right after "<t1rq:TaxReturnForm>\r\n" and end right before the
        // closing tag, with no line break between. The slice from `from` up to the closing tag
        // must equal the expected element exactly.
        const int from = request.indexOf(form) + form.size();
        QCOMPARE(request.mid(from, request.indexOf("</t1rq:TaxReturnForm>") - from), element);
    }
}

void TestEfileNet::goldenRequests_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("golden");
    QTest::newRow("full") << true << "efile/ws-efile-request-full.xml";
    QTest::newRow("minimal") << false << "efile/ws-efile-request-minimal.xml";
}

void TestEfileNet::goldenRequests()
{
    QFETCH(bool, full);
    QFETCH(QString, golden);
    QByteArray request;
    // The request is compared byte for byte, CRLFs included, so any change in layout or escaping
    // shows up.
    QCOMPARE(buildEfileRequest(true, full ? fullEfileKeys() : minimalEfileKeys(), kBuiltXml, request), 0);
    const QByteArray expected = readData(golden);
    if (request != expected) {
        // The actual request is saved in the temp folder under the golden name plus ".actual",
        // e.g. ws-efile-request-full.xml.actual, so the two can be diffed.
        QFile out(QDir::temp().filePath(QFileInfo(golden).fileName() + QStringLiteral(".actual")));
        if (out.open(QIODevice::WriteOnly))
            out.write(request);
        QFAIL(
            qPrintable(QStringLiteral("request differs from %1; written to %2").arg(golden, out.fileName())));
    }
    // Only checked once the bytes match, so a golden file that is itself malformed is still
    // caught.
    QVERIFY(isWellFormed(request));
    // The closing part ends with the three end tags on one line.
    QVERIFY(request.endsWith("</t1rq:EfileReturnRequest></soapenv:Body></soapenv:Envelope>\r\n"));
}

void TestEfileNet::escapedOnce()
{
    // Every value reaches the agency as text, escaped exactly once, whichever
    // key it fills; the request stays well-formed.
    CStringKeyMap keys = minimalEfileKeys();
    keys["givenname"] = CString("Ann & <Bo>");
    // The value already holds an entity. It must be escaped again, to "&amp;amp;", not passed
    // through as markup.
    keys["dcn"] = CString("a\"b'c&amp;");
    QByteArray request;
    QCOMPARE(buildEfileRequest(true, keys, kBuiltXml, request), 0);
    QVERIFY(isWellFormed(request));
    QVERIFY(request.contains("<comm:GivenName>Ann &amp; &lt;Bo&gt;</comm:GivenName>"));
    QVERIFY(request.contains("<ef:TaxPreparerReturnControlNumber>a&quot;b&apos;c&amp;amp;"
                             "</ef:TaxPreparerReturnControlNumber>"));
    // Parsing the request back must return the original values. This proves nothing was escaped
    // twice or left raw.
    TiXmlDocument doc;
    doc.Parse(request.constData());
    QVERIFY(!doc.Error());
    QCOMPARE(QByteArray(findElement(&doc, "comm:GivenName")->GetText()), QByteArray("Ann & <Bo>"));
    QCOMPARE(QByteArray(findElement(&doc, "ef:TaxPreparerReturnControlNumber")->GetText()),
             QByteArray("a\"b'c&amp;"));

}

void TestEfileNet::padAndT1013Envelopes()
{
    const QString form =
        QStringLiteral("<pad:PadAgreement><pad:Amount>12.50</pad:Amount></pad:PadAgreement>");
    const CStringKeyMap keys = {{"efilerid", "R1234"},
                                {"password", "pw<1>"},
                                {"softwarecode", "0815P"},
                                {"revdate", "2026-02-19"},
                                {"sin", "046454286"}};
    CString request;
    // false selects the PAD envelope, which has no XML declaration. Password text is escaped like
    // any other value.
    QCOMPARE(buildT1013PadEnvelope(false, keys, form, request), 0);
    QVERIFY(!request.startsWith(QLatin1String("<?xml")));
    QVERIFY(isWellFormed(request.toUtf8()));
    QVERIFY(
        request.contains(QLatin1String("<padrq:PasswordIdentifier>pw&lt;1&gt;</padrq:PasswordIdentifier>")));
    const QString closing =
        QStringLiteral("</padrq:PadCreateRequest>\r\n</soap-env:Body>\r\n</soap-env:Envelope>\r\n");
    // The form is inserted as markup, not escaped, directly before the fixed three-line closing.
    QVERIFY(request.endsWith(form + closing));
    CString other;
    // With only two keys, the builder still returns 0 and ends the same way. Even a value that
    // reads "closing" doesn't change the tail.
    QCOMPARE(buildT1013PadEnvelope(false, {{"efilerid", "X"}, {"revdate", "closing"}}, form, other), 0);
    QVERIFY(other.endsWith(form + closing));

    CStringKeyMap t1013Keys = keys;
    t1013Keys["taxyear"] = CString("2025");
    const QString authorization = QStringLiteral("<Authorization><Level>2</Level></Authorization>");
    CString t1013;
    // true selects the T1013 envelope, which starts with a declaration and takes TaxYear from the
    // taxyear key. The authorization markup appears unescaped.
    QCOMPARE(buildT1013PadEnvelope(true, t1013Keys, authorization, t1013), 0);
    QVERIFY(t1013.startsWith(QLatin1String("<?xml")));
    QVERIFY(isWellFormed(t1013.toUtf8()));
    QVERIFY(t1013.contains(QLatin1String("<trisrq:TaxYear>2025</trisrq:TaxYear>")));
    QVERIFY(t1013.contains(authorization));
}

void TestEfileNet::clueCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("clue");
    // In these rows, codes beginning 184 have clue codes. A two-digit code, the default -100 and
    // an empty code don't.
    QTest::newRow("1840") << "1840" << true;
    QTest::newRow("184") << "184" << true;
    QTest::newRow("18") << "18" << false;
    QTest::newRow("-100") << "-100" << false;
    QTest::newRow("empty") << "" << false;
}

void TestEfileNet::clueCodes()
{
    QFETCH(QString, code);
    QFETCH(bool, clue);
    // A fresh FilingResultInfo starts with resultCode -100 and the clock's stamp. Only then is the
    // row's code set.
    FilingResultInfo r(1);
    QCOMPARE(QString(r.resultCode), QStringLiteral("-100"));
    QCOMPARE(QString(r.timeStamp), QString::fromLatin1(kStamp));
    r.resultCode = code;
    QCOMPARE(r.hasClueCodes(), clue);
}

void TestEfileNet::htmlHelpers()
{
    TiXmlDocument doc;
    // The markup is parsed as UTF-8, so the multi-byte characters reach the helpers intact.
    doc.Parse(
        "<m><one><t1rsp:Hyperlink><t1rsp:HyperlinkTarget>T</t1rsp:HyperlinkTarget></t1rsp:Hyperlink></one>"
        "<n><t1rsp:MessageText>M</t1rsp:MessageText><t1rsp:Hyperlink><t1rsp:HyperlinkText>x"
        "</t1rsp:HyperlinkText></t1rsp:Hyperlink></n>"
        "<two><a><t1rsp:HyperlinkText>A\xc3\xa9</t1rsp:HyperlinkText><t1rsp:HyperlinkTarget>ta"
        "</t1rsp:HyperlinkTarget></a><b><t1rsp:HyperlinkText>B</t1rsp:HyperlinkText></b></two>"
        "<q><t1rsp:MessageText>It\xe2\x80\x99s</t1rsp:MessageText><x/><y>late</y></q></m>",
        nullptr, TIXML_ENCODING_UTF8);
    QVERIFY(!doc.Error());
    TiXmlElement* root = doc.RootElement();

    CString html = CString("kept");
    // A null element adds nothing and, for setMessagesHtml, keeps the old text.
    appendHyperlinksHtml(html, nullptr);
    setMessagesHtml(html, nullptr);
    QCOMPARE(QString(html), QStringLiteral("kept"));

    html.clear();
    // The helper walks the given element and its following siblings, reading each one's
    // HyperlinkText and HyperlinkTarget children. A missing text gives an empty anchor, and every
    // link is framed by <br/>.
    appendHyperlinksHtml(html, root->FirstChildElement("one")->FirstChildElement());
    QCOMPARE(QString(html), QStringLiteral("<br/><a href='T'></a><br/>"));

    html.clear();
    // Siblings a and b each yield a link. b has no target, so its href is empty.
    appendHyperlinksHtml(html, root->FirstChildElement("two")->FirstChildElement());
    QCOMPARE(QString(html),
             QString::fromUtf8("<br/><a href='ta'>A\xc3\xa9</a><br/><br/><a href=''>B</a><br/>"));

    html = CString("earlier");
    // setMessagesHtml replaces the old text. It writes each sibling's own text followed by <br/>.
    // The Hyperlink sibling has no direct text, so it adds only <br/>: "M<br/>" + "<br/>".
    setMessagesHtml(html, root->FirstChildElement("n")->FirstChildElement("t1rsp:MessageText"));
    QCOMPARE(QString(html), QStringLiteral("M<br/><br/>"));

    // The typographic apostrophe becomes an ASCII one. The empty <x/> still adds a <br/>.
    setMessagesHtml(html, root->FirstChildElement("q")->FirstChildElement());
    QCOMPARE(QString(html), QStringLiteral("It's<br/><br/>late<br/>"));

    // Bytes that are not UTF-8 are read as Latin-1.
    TiXmlDocument legacy;
    legacy.Parse("<a>caf\xe9</a>", nullptr, TIXML_ENCODING_LEGACY);
    QCOMPARE(QString(replyElementText(legacy.RootElement())), QString::fromUtf8("caf\xc3\xa9"));
}

void TestEfileNet::efileReplies_data()
{
    // The "stopped", "throw" and "no element" setups make the run fail before or during the post.
    // Any other non-empty value names the reply file the agency serves. An empty value keeps its
    // default accepted reply.
    QTest::addColumn<QString>("setup"); // a reply file, "stopped", "throw" or "no element"
    QTest::addColumn<int>("rc");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("cv");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QByteArray>("fileTail"); // after the host and time lines

    const QByteArray firewall =
        "Please try again, make sure Quillora is permitted by firewall to use Internet.\n";
    // The default reply: accepted, code 0, and the messages written after the head.
    QTest::newRow("accepted") << "" << 0 << true << "0"
                              << "A7Q3K9"
                              << "1" << "" << QString(kAcceptedMessages) << kAcceptedMessages + '\n';
    // An accepted reply without a message leaves messagesHtml empty. The file gets only a newline
    // after the head.
    QTest::newRow("confirmation without message")
        << "efile/reply-efile-confirm-nomessage.xml" << 0 << true << "0"
        << "TX0042"
        << "2" << "" << "" << QByteArray("\n");
    const QString clue =
        QStringLiteral("Processing error.<br/><br/>Error code: (00233)<br/><br/>Error Message:<br/>"
                       "The taxpayer's birth date does not match.");
    // For code 1840, only the processing error is read. errorText holds its code, and the message
    // text is formatted under it.
    QTest::newRow("1840 reads the processing error only")
        << "efile/reply-efile-1840.xml" << 0 << false << "1840" << "" << ""
        << "00233" << clue << clue.toUtf8() + '\n';
    const QString rejected = QStringLiteral("Rejected: the return has an error.<br/><br/><br/>"
                                            "<a href='https://example.invalid/codes'>Error codes</a><br/>");
    QTest::newRow("1500 reads the rejection only") << "efile/reply-efile-1500.xml" << 0 << false << "1500" << ""
                                                   << "" << "" << rejected << rejected.toUtf8() + '\n';
    const QString two =
        QStringLiteral("Processing error.<br/><br/>Error code: (00917)<br/><br/>Error Message:<br/>A<br/>B");
    // Two error messages are joined with <br/> under one code.
    QTest::newRow("two error messages") << "efile/reply-efile-two-errors.xml" << 0 << false << "1840" << "" << ""
                                        << "00917" << two << two.toUtf8() + '\n';
    // The fault is served with status 500. Its text wins, rc is 190 and resultCode stays -100. The
    // percent sign must come through literally.
    QTest::newRow("fault wins over the fallback")
        << "efile/reply-efile-fault-frrms.xml" << 190 << false << "-100" << "" << "" << ""
        << "Internal error 42% done" << QByteArray("Internal error 42% done\n");
    QTest::newRow("not operational") << "efile/reply-efile-eol.xml" << 0 << false << "132" << "" << "" << ""
                                     << "132 means EFile system is not operational at this time."
                                     << QByteArray(
                                            "132 means EFile system is not operational at this time.\n");
    QTest::newRow("fallback response") << "efile/reply-efile-frrms-only.xml" << 0 << false << "1500" << "" << "" << ""
                                       << "Statement rejected." << QByteArray("Statement rejected.\n");
    // A reply that isn't XML gives 113 and code -1, and writes nothing after the head.
    QTest::newRow("not XML") << "efile/reply-not-xml.txt" << 113 << false << "-1" << "" << ""
                             << "response error" << "" << QByteArray();
    // A failed post gives 106. A thrown post gives 200 and the firewall hint.
    QTest::newRow("fake stopped") << "stopped" << 106 << false << "-100" << "" << "" << "" << ""
                                  << QByteArray("EFile web service failed.\n");
    QTest::newRow("post throws") << "throw" << 200 << false << "-100" << "" << "" << "" << "" << firewall;
    // An unbuildable request gives 104. No post is made and the file holds only the message, with
    // no head.
    QTest::newRow("no element") << "no element" << 104 << false << "-100" << "" << "" << "" << ""
                                << QByteArray("Efile request creation failed.\n");
}

void TestEfileNet::efileReplies()
{
    QFETCH(QString, setup);
    QFETCH(int, rc);
    FakeAgency agency;
    QVERIFY(agency.start());
    useAgency(agency);
    QByteArray xml = kBuiltXml;
    if (setup == QLatin1String("stopped"))
        agency.stop();
    else if (setup == QLatin1String("throw"))
        QWebClient::throwOnNextPost("no network");
    else if (setup == QLatin1String("no element"))
        xml = "<t1:T1Return>";
    else if (!setup.isEmpty()) // a fault comes with the status of a server error
        agency.setEfileReply(setup, setup.contains(QLatin1String("fault")) ? 500 : 200);

    CStringKeyMap keys = fullEfileKeys();
    // The key is removed to show that sendEfileReturn fills it in with 0.0.0.0.
    keys.erase("origip");
    FilingResultInfo result(1);
    QCOMPARE(sendEfileReturn(keys, xml, result), rc);
    QCOMPARE(QString(keys["origip"]), QStringLiteral("0.0.0.0"));
    QTEST(result.accepted, "accepted");
    QTEST(QString(result.resultCode), "code");
    QTEST(QString(result.confirmation), "confirmation");
    QTEST(QString(result.cvIndicator), "cv");
    QTEST(QString(result.errorText), "errorText");
    QTEST(QString(result.messagesHtml), "messages");
    QFETCH(QByteArray, fileTail);
    // The 104 path fails before the host and time lines are written, so only that row lacks the
    // head.
    QCOMPARE(resultFileText(), rc == 104 ? fileTail : defaultHead(agency) + fileTail);

    const QList<FakeAgency::Received> got = agency.received();
    // A stopped agency, a throw before sending, or a failed build leave the agency with nothing
    // recorded.
    if (setup == QLatin1String("stopped") || setup == QLatin1String("throw") || rc == 104) {
        QVERIFY(got.isEmpty());
        return;
    }
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].path, QByteArray(FakeAgency::efilePath));
    QVERIFY(got[0].wellFormed);
    QCOMPARE(got[0].element, QByteArray("EfileReturnRequest"));
    // The posted body equals the full golden request. Because the refilled origip equals the value
    // in fullEfileKeys, the bytes match.
    QCOMPARE(got[0].body, readData(QStringLiteral("efile/ws-efile-request-full.xml")));
}

void TestEfileNet::efileResultFile_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("fullLog");
    QTest::newRow("neither") << false << false;
    QTest::newRow("MODEDEBUG") << true << false;
    QTest::newRow("FullLog") << false << true;
    QTest::newRow("both") << true << true;
}

void TestEfileNet::efileResultFile()
{
    QFETCH(bool, debug);
    QFETCH(bool, fullLog);
    FakeAgency agency;
    QVERIFY(agency.start());
    useAgency(agency, debug, fullLog);
    CStringKeyMap keys = fullEfileKeys();
    FilingResultInfo result(1);
    QCOMPARE(sendEfileReturn(keys, kBuiltXml, result), 0);
    QVERIFY(result.accepted);

    const QByteArray sent = agency.received().value(0).body;
    // The password appears twice in the request. Both copies must be masked in the file.
    QCOMPARE(sent.count("<ef:PasswordID>s3cret&amp;pw</ef:PasswordID>"), 2);
    QByteArray masked = sent;
    masked.replace("<ef:PasswordID>s3cret&amp;pw</ef:PasswordID>", "<ef:PasswordID>********</ef:PasswordID>");
    // The agency's default reply file for an EfileReturnRequest posted to the eFile path.
    const QByteArray reply =
        readData(FakeAgency::replyFolder() + QLatin1String("/post") + QLatin1String(FakeAgency::efilePath) +
                 QStringLiteral("/EfileReturnRequest.xml"));
    QByteArray expected;
    // With neither switch, the file gets head and messages. With MODEDEBUG alone, it gets only the
    // masked request, no head. With FullLog, with or without MODEDEBUG, it gets the masked
    // request, the raw reply, ".\n\n" and the messages.
    if (!debug && !fullLog)
        expected = defaultHead(agency) + kAcceptedMessages + '\n';
    else if (!fullLog)
        expected = masked;
    else
        expected = masked + reply + ".\n\n" + kAcceptedMessages + '\n';
    QCOMPARE(resultFileText(), expected);
    // Whatever the switches, the plain password never reaches the file.
    QVERIFY(!resultFileText().contains("s3cret"));
}

void TestEfileNet::t1135Reply()
{
    // The T1135 service's replies come under another response element.
    const QByteArray reply = readData(QStringLiteral("efile/reply-efile-frrms-only.xml"));
    // Kind 101 reads the T1135 response element. The messages also go to the given device,
    // followed by a newline.
    FilingResultInfo t1135(101);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QCOMPARE(parseEfileResponse(&file, reply, 101, t1135), 0);
    QVERIFY(!t1135.accepted);
    QCOMPARE(QString(t1135.resultCode), QStringLiteral("1500"));
    QCOMPARE(QString(t1135.messagesHtml), QStringLiteral("Statement rejected.<br/>"));
    QCOMPARE(file.data(), QByteArray("Statement rejected.<br/>\n"));

    FilingResultInfo none(1);
    // A null device is accepted. A body with neither response nor fault gives 111 and code -1.
    QCOMPARE(parseEfileResponse(nullptr, "<a><soapenv:Body><b/></soapenv:Body></a>", 1, none), 111);
    QCOMPARE(QString(none.resultCode), QStringLiteral("-1"));
    QCOMPARE(QString(none.messagesHtml), QStringLiteral("Efile error, no response, nor fault error"));
    FilingResultInfo bare(1);
    // A fault with no details still gives 190, with a fixed message.
    QCOMPARE(parseEfileResponse(nullptr, "<a><soapenv:Body><soapenv:Fault/></soapenv:Body></a>", 1, bare),
             190);
    QCOMPARE(QString(bare.messagesHtml), QStringLiteral("XML fault error, no details."));
}

void TestEfileNet::termsDialog_data()
{
    QTest::addColumn<bool>("refile");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("element");
    QTest::newRow("first filing")
        << false
        << "Read the terms below.\r\nYou must agree before filing.\r\nThank you for using NETFILE.\r\n"
        << "NETFILE terms and conditions"
        << "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-individuals/"
           "netfile-overview/"
           "terms-conditions-privacy-notice.html"
        << QByteArray("TermsAndConditionsRequest");
    // The reply names another page; a re-file always links the fixed one.
    QTest::newRow("re-file")
        << true << "Read the ReFILE terms below.\r\n"
        << "ReFILE terms and conditions"
        << "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-individuals/"
           "netfile-overview/refile-terms-conditions-privacy-notice.html"
        << QByteArray("RefileTermsAndConditionsRequest");
}

void TestEfileNet::termsDialog()
{
    QFETCH(bool, refile);
    FakeAgency agency;
    QVERIFY(agency.start());
    useAgency(agency);
    // The dialog's link is built on this host. For a re-file the page is fixed, whatever the reply
    // names.
    TabWndApp::instance()->config.GovWebServer = CString("www.canada.ca");

    int kind = -1;
    QString header, link, body;
    // Runs when the modal dialog opens. It records kind, header, link text and terms body, then
    // presses Cancel so confirmNetfileTerms returns.
    ModalDialogHelper helper([&](QWidget* w) {
        auto* dlg = qobject_cast<DlgFilingTerm*>(w);
        if (dlg) {
            kind = dlg->kind();
            header = dlg->form()->lblAgree->text();
            QTextDocument doc;
            doc.setHtml(dlg->form()->lblLink->text());
            link = doc.toPlainText();
            body = dlg->form()->fld_term->toPlainText();
        }
        ModalDialogHelper::pressButton(w, QDialogButtonBox::Cancel);
    });
    int agreement = -7;
    // Cancel gives rc 10 and sets agreement to 2, overwriting the starting -7.
    QCOMPARE(confirmNetfileTerms(agreement, refile, nullptr), 10);
    QVERIFY(helper.ran());
    QCOMPARE(agreement, 2);
    QCOMPARE(kind, refile ? 1 : 0);
    QTEST(header, "header");
    QTEST(helper.title(), "title");
    QTEST(link, "link");
    QVERIFY(body.startsWith(QStringLiteral("NETFILE Terms and Conditions and Privacy Notice")));

    // Only the terms were asked for: no return was sent.
    const QList<FakeAgency::Received> got = agency.received();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].path, QByteArray(FakeAgency::netfilePath));
    QVERIFY(got[0].wellFormed);
    QTEST(got[0].element, "element");
    // The terms step appends its lines to the result file.
    QCOMPARE(resultFileText(), "\n\n" + QByteArray(kStamp) + " \n" + agency.host().toUtf8() + '\n');
}

void TestEfileNet::termsNotRecognised()
{
    FakeAgency agency;
    QVERIFY(agency.start());
    useAgency(agency);
    // When the reply holds no recognised terms, the call returns 51 before any dialog. agreement
    // stays untouched, and the error goes to the prompter, which records it instead of showing it.
    agency.setTermsReply(QStringLiteral("efile/reply-netfile-terms-none.xml"));
    ScriptedPrompter prompter;
    int agreement = -7;
    QCOMPARE(confirmNetfileTerms(agreement, false, nullptr), 51);
    QCOMPARE(agreement, -7);
    QCOMPARE(prompter.texts(),
             QStringList{QStringLiteral("Msg: unknown response error parses Netfile Term failed.\n; "
                                        "Code: 51.")});

    // A post that fails or throws never reaches the dialog either.
    agency.stop();
    FilingResultInfo down(0);
    // A stopped agency gives -50. A throw gives -99 and appends the firewall hint to the result
    // file.
    QCOMPARE(requestNetfileTerms(down, false), -50);
    QCOMPARE(QString(down.errorText), QStringLiteral(" read Netfile Term failed or network interruption.\n"));
    QWebClient::throwOnNextPost("no network");
    FilingResultInfo thrown(0);
    QCOMPARE(requestNetfileTerms(thrown, false), -99);
    QVERIFY(resultFileText().endsWith(
        "Please try again, make sure Quillora is permitted by firewall to use Internet.\n"));
}

void TestEfileNet::userAgreesAndFiles()
{
    // As a user: the terms arrive, "Yes," is ticked, Ok pressed, and the
    // return goes out with the agreement.
    FakeAgency agency;
    QVERIFY(agency.start());
    useAgency(agency);
    // Ticks the "Yes," button and presses Ok, which yields rc 0 and agreement 1.
    ModalDialogHelper helper([](QWidget* w) {
        QVERIFY(ModalDialogHelper::clickButton(w, QStringLiteral("Yes,")));
        QVERIFY(ModalDialogHelper::pressButton(w, QDialogButtonBox::Ok));
    });
    int agreement = 0;
    QCOMPARE(confirmNetfileTerms(agreement, false, nullptr), 0);
    QCOMPARE(agreement, 1);

    CStringKeyMap keys = netfileKeys();
    // The agreement reaches the request only through this key.
    keys["agreement"] = CString::number(agreement);
    FilingResultInfo result(1);
    QCOMPARE(sendNetfileReturn(keys, kBuiltXml, result), 0);
    QCOMPARE(QString(keys["origip"]), QStringLiteral("0.0.0.0"));
    QVERIFY(result.accepted);
    QCOMPARE(QString(result.confirmation), QStringLiteral("N5X2P8"));
    // A NETFILE reply puts its result in errorText. resultCode keeps its -100 default.
    QCOMPARE(QString(result.errorText), QStringLiteral("0"));
    QCOMPARE(QString(result.resultCode), QStringLiteral("-100"));
    // Acceptance keeps the agency's typographic apostrophes.
    const QString messages =
        QString::fromUtf8("We\xe2\x80\x99ve received your return.\r\nKeep your confirmation number.\r\n");
    QCOMPARE(QString(result.messagesHtml), messages);
    // After the head come the messages, unchanged, and two newlines.
    QCOMPARE(resultFileText(), defaultHead(agency) + messages.toUtf8() + "\n\n");

    const QList<FakeAgency::Received> got = agency.received();
    // The first post is the terms request, the second the return.
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[1].element, QByteArray("FileReturnRequest"));
    QVERIFY(got[1].wellFormed);
    QVERIFY(isWellFormed(got[1].body));
    const QByteArray sent = got[1].body;
    QVERIFY(sent.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    for (const char* line :
         {"<tp:TaxpayerSocialInsuranceNumber>046454286</tp:TaxpayerSocialInsuranceNumber>\r\n",
          "<tp:TaxYear>2025</tp:TaxYear>\r\n", "<t1rq:AgreementIndicator>1</t1rq:AgreementIndicator>\r\n",
          "<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>\r\n",
          "<t1rq:NetfileAccessCode>AB12CD34</t1rq:NetfileAccessCode>\r\n",
          "<comm:GivenName>Ann &amp; &lt;Bo&gt;</comm:GivenName>\r\n"})
        QVERIFY2(sent.contains(line), line);
    // netfileKeys has no testcaseID or secondname, and the request leaves out their elements.
    QVERIFY(!sent.contains("TestCaseIdentifier"));
    QVERIFY(!sent.contains("SecondName"));
    QVERIFY(sent.contains("<t1rq:TaxReturnForm>\r\n" + kT1Return + "</t1rq:TaxReturnForm>\r\n"));
}

void TestEfileNet::netfileReplies_data()
{
    QTest::addColumn<QString>("setup"); // a reply file, "stopped", "throw" or "no element"
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QByteArray>("fileTail");
    QTest::newRow("result code only") << "efile/reply-netfile-code-only.xml" << 0 << "1200"
                                      << "Error: no T1 return response and Fault"
                                      << QByteArray("Error: no T1 return response and Fault\n\n");
    const QString refused =
        QStringLiteral("Processing error.<br/><br/>Error code: (00233)<br/><br/>Error Message:<br/>"
                       "The taxpayer's name does not match.");
    QTest::newRow("clue code follows the result code")
        << "efile/reply-netfile-processing.xml" << 0 << "184000233" << refused << refused.toUtf8() + "\n\n";
    // Unlike eFile, a fault here still returns 0, and errorText stays empty.
    QTest::newRow("fault") << "efile/reply-efile-fault-frrms.xml" << 0 << ""
                           << "Internal error 42% done" << QByteArray("Internal error 42% done\n\n");
    QTest::newRow("not XML") << "efile/reply-not-xml.txt" << 1 << "response error" << ""
                             << QByteArray("response error\n\n");
    // Failures return negative codes, each with its own errorText.
    QTest::newRow("fake stopped") << "stopped" << -20 << " Online filing failed.\n" << "" << QByteArray("\n\n");
    QTest::newRow("post throws") << "throw" << -99 << " Exception occurred.\n" << ""
                                 << QByteArray(" Exception occurred.\n");
    QTest::newRow("no element") << "no element" << -10 << " cannot assemble Netfile request.\n" << "" << QByteArray();
}

void TestEfileNet::netfileReplies()
{
    QFETCH(QString, setup);
    QFETCH(int, rc);
    FakeAgency agency;
    QVERIFY(agency.start());
    useAgency(agency);
    QByteArray xml = kBuiltXml;
    if (setup == QLatin1String("stopped"))
        agency.stop();
    else if (setup == QLatin1String("throw"))
        QWebClient::throwOnNextPost("no network");
    else if (setup == QLatin1String("no element"))
        xml = "<t1:T1Return>";
    else
        agency.setNetfileReply(setup);
    CStringKeyMap keys = netfileKeys();
    FilingResultInfo result(1);
    QCOMPARE(sendNetfileReturn(keys, xml, result), rc);
    // None of these rows is accepted, whatever rc is.
    QVERIFY(!result.accepted);
    QTEST(QString(result.errorText), "errorText");
    QTEST(QString(result.messagesHtml), "messages");
    QFETCH(QByteArray, fileTail);
    QCOMPARE(resultFileText(),
             rc == -10 ? fileTail + result.errorText.toUtf8() : defaultHead(agency) + fileTail);
}

void TestEfileNet::netfileDebugLog_data()
{
    QTest::addColumn<bool>("fullLog");
    QTest::newRow("MODEDEBUG") << false;
    QTest::newRow("MODEDEBUG and FullLog") << true;
}

void TestEfileNet::netfileDebugLog()
{
    // Under MODEDEBUG the result file holds the request, with the access code
    // masked, and no parsed messages.
    QFETCH(bool, fullLog);
    FakeAgency agency;
    QVERIFY(agency.start());
    useAgency(agency, true, fullLog);
    CStringKeyMap keys = netfileKeys();
    FilingResultInfo result(1);
    QCOMPARE(sendNetfileReturn(keys, kBuiltXml, result), 0);
    QVERIFY(result.accepted);
    // Without a terms step, the return is the only post, at index 0.
    QByteArray masked = agency.received().value(0).body;
    QVERIFY(masked.contains("<t1rq:NetfileAccessCode>AB12CD34</t1rq:NetfileAccessCode>"));
    masked.replace("<t1rq:NetfileAccessCode>AB12CD34</t1rq:NetfileAccessCode>",
                   "<t1rq:NetfileAccessCode>********</t1rq:NetfileAccessCode>");
    // The file is the masked request alone. FullLog adds nothing here, unlike for eFile.
    QCOMPARE(resultFileText(), masked);
}

QUILLORA_APP_TEST_MAIN(TestEfileNet)
#include "tst_efilenet.moc"
