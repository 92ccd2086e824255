// Notices of assessment: reading the agency's notice reply, masking, the HTML
// file from the maker's conversion service and the tb_taxnoa rows.
#include "AgencyFake.h"

#include <CReturnSettings.h>
#include <DlgTDDProgressWait.h>
#include <LocalHttpServer.h>
#include <TabWndApp.h>
#include <TddWebService.h>
#include <TempHome.h>

#include <QDir>
#include <QSqlQuery>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// The S.I.N.s listed for the service, in the order initTestCase sets them.
const QByteArray SinA = "046454286";
const QByteArray SinB = "123456782";
// SinC shares its last four digits with SinA, so both mask to the same text.
const QByteArray SinC = "111114286"; // masks like SinA

// One notice item with the hashed S.I.N. as its identifier and any summaries. When t1 is set, it
// adds a T1Notice whose masked number holds the full S.I.N., so the service must mask it itself.
QByteArray notice(const QByteArray& sin, bool t1, const QByteArray& summaries = QByteArray())
{
    QByteArray item = "<ns2:NoticeOfAssessmentItem><IndividualTaxpayerIdentifier>" + fixtures::sinHash(sin) +
                      "</IndividualTaxpayerIdentifier>" + summaries;
    if (t1)
        item += "<T1Notice><ns2:MaskedAccountNumber>" + sin + "</ns2:MaskedAccountNumber><Line>1</Line></T1Notice>";
    return item + "</ns2:NoticeOfAssessmentItem>";
}

// Joins the items under a GetNOAResponse with return code 20 inside an envelope, the shape
// parseNoaResponse reads.
QByteArray noticeReply(const QList<QByteArray>& items)
{
    QByteArray all;
    for (const QByteArray& i : items)
        all += i;
    return fake::envelope("<ns2:GetNOAResponse><ReturnCode>20</ReturnCode><ns2:NoticeOfAssessment>"
                          "<ns2:NoticeOfAssessmentData>" + all +
                          "</ns2:NoticeOfAssessmentData></ns2:NoticeOfAssessment></ns2:GetNOAResponse>");
}

// One tb_taxnoa row as rows() reads it, with data1 as data and htmlfile as file.
struct NoaRow
{
    int uid;
    QString data;
    QString file;
    int year;
};

} // namespace

class TestNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storesNotices();
    void itemWithoutIdentifierStops();
    void sameMaskedSin();
    void failures_data();
    void failures();

private:
    QList<NoaRow> rows();
    int parse(const QByteArray& reply, QString* logText = nullptr);

    std::unique_ptr<TempHome> home;
    // The local conversion service; initTestCase points the configured web server at its port.
    LocalHttpServer maker;
    QByteArray makerHost;
    QString folder;
    // One service and one dialog of kind 2 serve every test, with the three S.I.N.s in order.
    // init() clears what each test leaves behind.
    TddWebService service;
    std::unique_ptr<DlgTDDProgressWait> dialog;
    QList<QByteArray> sins;
};

void TestNotices::initTestCase()
{
    CReturnSettings::setEdition(1);
    home = std::make_unique<TempHome>();
    QVERIFY(fake::useTemporaryHome(home->path()));
    TestCertificates::trustTestAuthority();
    QVERIFY(maker.listen(0, true));
    // The conversion path always answers 200 with a fixed page, and each stored file must equal
    // that page.
    maker.setReply("/quilnoaserv/QuilNOAServ", 200, "<html>NOA</html>");
    TabWndApp* app = TabWndApp::instance();
    app->config.QuilloraWebServer = QStringLiteral("127.0.0.1:%1").arg(maker.port());
    folder = home->filePath(QStringLiteral("data/noa1"));
    app->config.noaPath = folder;
    TddWebService::setRetryPause(10);
    service.setTaxYearAndKind(QStringLiteral("2025"), 2);
    service.setSinList({QString::fromLatin1(SinA), QString::fromLatin1(SinB), QString::fromLatin1(SinC)});
    dialog = std::make_unique<DlgTDDProgressWait>(2, &sins);
    service.setOwner(dialog.get());
}

void TestNotices::init()
{
    QSqlQuery q(TabWndApp::instance()->dbManager.db);
    q.exec(QStringLiteral("delete from tb_taxnoa"));
    q.exec(QStringLiteral("delete from tb_taxpayers"));
    // Clearing sqlite_sequence restarts the uids, so ordering by uid follows the order in which
    // each test inserted its rows.
    q.exec(QStringLiteral("delete from sqlite_sequence"));
    QDir(folder).removeRecursively();
    maker.requests.clear();
    dialog->messagesByTaxpayer.clear();
}

QList<NoaRow> TestNotices::rows()
{
    QList<NoaRow> out;
    QSqlQuery q(TabWndApp::instance()->dbManager.db);
    q.exec(QStringLiteral("select uid, data1, htmlfile, taxyear from tb_taxnoa order by uid"));
    while (q.next())
        out << NoaRow{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt()};
    return out;
}

int TestNotices::parse(const QByteArray& reply, QString* logText)
{
    QString text;
    QTextStream log(&text);
    // The count comes from the service. The log is flushed first, so the captured text holds every
    // line written.
    const int n = service.parseNoaResponse(&log, reply);
    log.flush();
    if (logText)
        *logText = text;
    return n;
}

// A T1 notice becomes a file named by the masked S.I.N. and a row; a notice
// without one a message (full S.I.N. for the dialog, masked in the row),
// without calling the conversion service. The English summary wins.
void TestNotices::storesNotices()
{
    const QByteArray summaries = "<AssessmentSummaryText xml:lang=\"fr\">Votre declaration est a l'etude</AssessmentSummaryText>"
                                 "<AssessmentSummaryText xml:lang=\"EN\">Your return is under review</AssessmentSummaryText>"
                                 "<Other xml:lang=\"fr\">x</Other>";
    const QByteArray unknown = notice("987654321", true);
    // Three notices give 3, but the S.I.N. that is not in the list leaves no row and no file. The
    // conversion service is called only once, for the single T1 notice among the listed S.I.N.s.
    QCOMPARE(parse(noticeReply({notice(SinA, true), notice(SinB, false, summaries), unknown})), 3);
    // The name joins the tax year and the masked S.I.N., which keeps the last four digits and
    // replaces the rest with x.
    const QString file = folder + QStringLiteral("/noa2025_xxxxx4286.html");
    QVERIFY(QFile::exists(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("<html>NOA</html>"));

    QCOMPARE(maker.requests.size(), 1);
    const LocalHttpServer::Request sent = maker.requests.first();
    // The items travel in the address.
    QVERIFY(sent.body.isEmpty());
    QByteArray query = sent.query;
    // QUrlQuery does not read + as a space, so + is turned into a space before decoding.
    query.replace('+', ' ');
    const auto items = QUrlQuery(QString::fromUtf8(query)).queryItems(QUrl::FullyDecoded);
    // There are four items. noaxml comes first and holds only masked numbers; the second item is
    // not checked.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0].first, QStringLiteral("noaxml"));
    QVERIFY(items[0].second.contains(QStringLiteral("<ns2:MaskedAccountNumber>xxxxx4286</ns2:MaskedAccountNumber>")));
    QVERIFY(!items[0].second.contains(QString::fromLatin1(SinA)));
    QCOMPARE(items[2], qMakePair(QStringLiteral("taxyear"), QStringLiteral("2025")));
    QCOMPARE(items[3], qMakePair(QStringLiteral("xsltType"), QStringLiteral("t1noa_2023")));

    const QList<NoaRow> stored = rows();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].file, file);
    QCOMPARE(stored[0].year, 2025);
    // The one-notice document: the reply around exactly this notice.
    QVERIFY(stored[0].data.startsWith(QStringLiteral("<soapenv:Envelope")));
    QCOMPARE(stored[0].data.count(QStringLiteral("<ns2:NoticeOfAssessmentItem>")), 1);
    QVERIFY(stored[0].data.endsWith(QStringLiteral("</soapenv:Envelope>")));
    // A notice without T1 stores its message in htmlfile with the S.I.N. masked, while the dialog
    // keeps the full S.I.N. The EN summary is used and the fr text and Other are ignored.
    QCOMPARE(stored[1].file, QStringLiteral("For tax payer (S.I.N. xxxxx6782), Your return is under review."));
    QCOMPARE(dialog->messagesByTaxpayer.value(SinB),
             QStringLiteral("For tax payer (S.I.N. 123456782), Your return is under review."));
    QVERIFY(!dialog->messagesByTaxpayer.contains(SinA));
}

void TestNotices::itemWithoutIdentifierStops()
{
    const QByteArray noId = "<ns2:NoticeOfAssessmentItem><T1Notice/></ns2:NoticeOfAssessmentItem>";
    QString log;
    // An item without an identifier stops parsing with 0. The two rows written before it remain,
    // and SinC and the repeated SinA are never reached.
    QCOMPARE(parse(noticeReply({notice(SinA, true), notice(SinB, false), noId, notice(SinC, true), notice(SinA, true)}),
                   &log),
             0);
    QCOMPARE(rows().size(), 2);
    QVERIFY(log.endsWith(QStringLiteral("SIN not found, return early")));
    // SinB had no summaries, so its message says that none is present.
    QCOMPARE(dialog->messagesByTaxpayer.value(SinB), QStringLiteral("For tax payer (S.I.N. 123456782), no message presents."));
}

// Two taxpayers whose masked S.I.N.s match keep two files.
void TestNotices::sameMaskedSin()
{
    // Two taxpayers with the same masked S.I.N. give two rows, and the second file gets the _2
    // suffix.
    QCOMPARE(parse(noticeReply({notice(SinA, true), notice(SinC, true)})), 2);
    const QList<NoaRow> stored = rows();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].file, folder + QStringLiteral("/noa2025_xxxxx4286.html"));
    QCOMPARE(stored[1].file, folder + QStringLiteral("/noa2025_xxxxx4286_2.html"));
    QVERIFY(QFile::exists(stored[1].file));
    // A second download of the same notices keeps the names and one row each.
    QCOMPARE(parse(noticeReply({notice(SinA, true), notice(SinC, true)})), 2);
    QCOMPARE(rows().size(), 2);
    QCOMPARE(rows()[0].file, stored[0].file);
    QCOMPARE(rows()[1].file, stored[1].file);
}

void TestNotices::failures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    // Text that cannot be parsed gives -2, and a reply without the notice element gives -5.
    QTest::newRow("not XML") << QByteArray("<soapenv:Envelope>") << -2;
    QTest::newRow("no notices") << fake::envelope("<ns2:GetNOAResponse/>") << -5;
    // The response under another prefix is not found, so it also gives -5.
    QTest::newRow("other prefix") << noticeReply({notice(SinA, true)}).replace("ns2:GetNOAResponse", "abc:GetNOAResponse")
                                  << -5;
    // Notice data with no items gives 0. No row in this test may be written and the conversion
    // service must not be called.
    QTest::newRow("no items") << noticeReply({}) << 0;
}

void TestNotices::failures()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QCOMPARE(parse(reply), result);
    QVERIFY(rows().isEmpty());
    QCOMPARE(maker.requests.size(), 0);
}

int main(int argc, char** argv)
{
    // The application is created before the test object, because the tests read its config and its
    // database.
    TabWndApp app(argc, argv);
    TestNotices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notices.moc"
