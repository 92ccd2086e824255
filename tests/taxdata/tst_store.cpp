// Reading the agency's data reply and storing the records of the requested
// taxpayers; importing a stored record into a return.
#include "TaxDataFixtures.h"

#include <taxdata/DataAFR.h>
#include <taxdata/TDDTaxDataOnePerson.h>

#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <FixedClock.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <TabWndApp.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_T1New.h>
#include <TddWebService.h>
#include <TempHome.h>
#include <tinyxml.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// Tests how TddWebService reads a data reply, saves one record per requested taxpayer into the
// tb_taxpayers and tb_taxdata tables, and how a saved record is later imported into a return.
// initTestCase opens a database in a temporary home, fixes the clock and sets the service's year
// and taxpayer list once for every test. init then empties both tables and the autoincrement
// counters, so each test starts with new taxpayers numbered from 1. The helpers parse a reply
// while capturing its log, and read the tables back as rows or as "id|name|sin" strings for
// comparison.
const QByteArray SinA = "046454286";
const QByteArray SinB = "123456782";
const QByteArray SinC = "987654321";

// One tb_taxdata row, with the fields in the same order as the select in rows().
struct Row
{
    int uid;
    QString time;
    // The stored item text, as bytes so it can be compared directly with the fixture bytes that
    // were sent.
    QByteArray xml;
    QString html;
    int year;
};

// The parse result and its log text.
struct Parsed
{
    // The value returned by parseTaxDataResponse: the count of items read, or a negative code when
    // the reply is rejected.
    int result;
    QString log;
};

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storesRequestedTaxpayers();
    void savingAgainKeepsOneRow();
    void knownTaxpayerKeepsName();
    void prefixesAndSlices_data();
    void prefixesAndSlices();
    void failures_data();
    void failures();
    void withoutLog();
    void unopenedDatabase();
    void importStoredRecord();

private:
    Parsed parse(const QByteArray& reply, bool withLog = true);
    QList<Row> rows();
    QStringList taxpayers();
    void exec(const QString& sql);

    // The temporary folder that holds the database for the whole run.
    std::unique_ptr<TempHome> home;
    // Gives the service a fixed time, so stored create_time values can be compared exactly.
    std::unique_ptr<FixedClock> clock;
    // Shared by every test; its year and taxpayer list are set once in initTestCase.
    TddWebService service;
};

void TestStore::initTestCase()
{
    CReturnSettings::setEdition(1);
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    // Later checks expect create_time in the form 2026-03-02T10:15:00, which comes from this time.
    clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 0)));
    TabWndApp* app = TabWndApp::instance();
    CString folder = home->path();
    // openDatabase returns 0 on success; the tests read and write through dbManager.db.
    QCOMPARE(app->dbManager.openDatabase(folder), 0);
    app->dbPath = folder;
    service.setTaxYearAndKind(QStringLiteral("2025"), 1);
    // SinA is listed twice; the tests still expect only one taxpayer row for it.
    service.setSinList({QString::fromLatin1(SinA), QString::fromLatin1(SinB), QString::fromLatin1(SinA)});
}

void TestStore::init()
{
    exec(QStringLiteral("delete from tb_taxdata"));
    exec(QStringLiteral("delete from tb_taxpayers"));
    // Resets autoincrement ids, so the first new taxpayer gets id 1 and the second id 2, as the
    // expected strings require.
    exec(QStringLiteral("delete from sqlite_sequence"));
}

void TestStore::exec(const QString& sql)
{
    QSqlQuery q(TabWndApp::instance()->dbManager.db);
    // A failed statement fails the current test here.
    QVERIFY(q.exec(sql));
}

Parsed TestStore::parse(const QByteArray& reply, bool withLog)
{
    QString text;
    QTextStream log(&text);
    // With no log stream the service gets nullptr, and text stays empty.
    const int result = service.parseTaxDataResponse(withLog ? &log : nullptr, reply);
    // Flushes the buffered stream into text before it is returned.
    log.flush();
    return {result, text};
}

QList<Row> TestStore::rows()
{
    QList<Row> out;
    QSqlQuery q(TabWndApp::instance()->dbManager.db);
    q.exec(QStringLiteral("select uid, create_time, data1, html1, taxyear from tb_taxdata order by uid"));
    while (q.next())
        out << Row{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString().toUtf8(), q.value(3).toString(),
                   q.value(4).toInt()};
    return out;
}

QStringList TestStore::taxpayers()
{
    QStringList out;
    QSqlQuery q(TabWndApp::instance()->dbManager.db);
    q.exec(QStringLiteral("select id, name, sin from tb_taxpayers order by id"));
    while (q.next())
        out << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
    return out;
}

// Three items for two requested S.I.N.s: two rows, 3 returned, the third
// skipped with its identifier; an upper-case identifier matches.
void TestStore::storesRequestedTaxpayers()
{
    // The hash is upper-cased to show that matching against the requested list ignores case.
    const QByteArray itemA = fixtures::fullItem(fixtures::sinHash(SinA).toUpper());
    const QByteArray itemB = fixtures::bareItem(fixtures::sinHash(SinB), "ns7:");
    const QByteArray itemC = fixtures::bareItem(fixtures::sinHash(SinC), "tddx:");
    const Parsed p = parse(fixtures::reply({itemA, itemB, itemC}));
    // All three items are counted, including the skipped one, but only two rows are written.
    QCOMPARE(p.result, 3);
    QCOMPARE(p.log, QStringLiteral("enter parse data\ndb alive\n"
                                   "parse 1 (0)\ncannot locate id=0\nsave into id=1\nsave into db=2\nsave 1 (046454286)\n"
                                   "parse 2 (0)\ncannot locate id=0\nsave into id=2\nsave into db=2\nsave 2 (123456782)\n"
                                   "parse 3 (0)\nskipping 3 (%1)\n")
                         .arg(QString::fromLatin1(fixtures::sinHash(SinC))));
    // New taxpayers have an empty name.
    QCOMPARE(taxpayers(), QStringList({"1||046454286", "2||123456782"}));

    const QList<Row> stored = rows();
    QCOMPARE(stored.size(), 2);
    // The items exactly as sent, their reports, the time and the year.
    QCOMPARE(stored[0].xml, itemA);
    QCOMPARE(stored[1].xml, itemB);
    // This is the fixed clock's time, saved in ISO form.
    QCOMPARE(stored[0].time, QStringLiteral("2026-03-02T10:15:00"));
    QCOMPARE(stored[0].year, 2025);
    for (const Row& row : stored) {
        TiXmlDocument doc;
        doc.Parse(row.xml.constData(), nullptr, TIXML_ENCODING_UTF8);
        TDDTaxDataOnePerson back(2025);
        QCOMPARE(back.ReadFromXml(doc.FirstChildElement()), 0);
        CString html;
        // Because the ids were reset, uid 1 belongs to SinA and uid 2 to SinB; the stored html
        // must equal a fresh rendering from the stored XML.
        back.ToHtml(html, row.uid == 1 ? QString::fromLatin1(SinA) : QString::fromLatin1(SinB), row.time);
        QCOMPARE(QString(html), row.html);
    }
    QVERIFY(stored[0].html.contains(QStringLiteral("<h3>Tax Slips, number of slips = 20</h3>")));
}

void TestStore::savingAgainKeepsOneRow()
{
    const QByteArray reply = fixtures::reply({fixtures::bareItem(fixtures::sinHash(SinA))});
    QCOMPARE(parse(reply).result, 1);
    // The second save happens one hour later, so the update shows as 11:15 instead of 10:15.
    clock->advanceSecs(3600);
    const Parsed again = parse(reply);
    // Turns the clock back so the tests that follow see the original time.
    clock->advanceSecs(-3600);
    QVERIFY(again.log.contains(QStringLiteral("save into id=1\n")));
    // The taxpayer already exists the second time, so no new id is looked up and the same row is
    // replaced.
    QVERIFY(!again.log.contains(QStringLiteral("cannot locate")));
    const QList<Row> stored = rows();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].time, QStringLiteral("2026-03-02T11:15:00"));
    QCOMPARE(taxpayers().size(), 1);
}

// A row of another tax year goes too: a taxpayer keeps one stored reply.
void TestStore::knownTaxpayerKeepsName()
{
    // A taxpayer who already has a name and id 7 and is not renumbered by the parse.
    exec(QStringLiteral("insert into tb_taxpayers (id, name, sin) values (7, 'Jane Roe', '046454286')"));
    // An older 2024 row for the same uid; after the parse only the 2025 row remains.
    exec(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) values (7, 'x', 'y', 'z', 2024)"));
    const Parsed p = parse(fixtures::reply({fixtures::bareItem(fixtures::sinHash(SinA))}));
    QCOMPARE(p.log, QStringLiteral("enter parse data\ndb alive\nparse 1 (0)\nsave into id=7\nsave into db=2\n"
                                   "save 1 (046454286)\n"));
    QCOMPARE(taxpayers(), QStringList({"7|Jane Roe|046454286"}));
    const QList<Row> stored = rows();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].year, 2025);
}

void TestStore::prefixesAndSlices_data()
{
    QTest::addColumn<QByteArray>("item");
    // Each case gives the item a different element prefix, or none; the fixture uses "ns2:".
    QTest::newRow("ns7 prefix") << fixtures::fullItem(fixtures::sinHash(SinA)).replace("ns2:", "ns7:");
    QTest::newRow("tddx prefix") << fixtures::fullItem(fixtures::sinHash(SinA)).replace("ns2:", "tddx:");
    QTest::newRow("no prefix") << fixtures::fullItem(fixtures::sinHash(SinA)).replace("ns2:", "");
    // Extra attributes and a newline in the closing tag must not break how the item's text is cut
    // out.
    QTest::newRow("spaces in tags") << fixtures::bareItem(fixtures::sinHash(SinA))
                                           .replace("<ns2:EFileIndividualIncomeTaxDataItem>",
                                                    "<ns2:EFileIndividualIncomeTaxDataItem  a=\"1\">")
                                           .replace("</ns2:EFileIndividualIncomeTaxDataItem>",
                                                    "</ns2:EFileIndividualIncomeTaxDataItem\n>");
}

// Whatever the item's prefix, the stored text is the item as sent and reads
// back into the same record. The first item is found by its "ns" prefix, the
// others follow it whatever their names; an element whose name only begins
// with the item's name is not taken for its end.
void TestStore::prefixesAndSlices()
{
    QFETCH(QByteArray, item);
    // Adds a sibling whose name starts with the item name plus "Note"; the text cut out for this
    // item must still end at its own closing tag.
    const QByteArray first = fixtures::bareItem(fixtures::sinHash(SinB))
                                 .replace("</IndividualTaxpayerIdentifier>",
                                          "</IndividualTaxpayerIdentifier><ns2:EFileIndividualIncomeTaxDataItemNote>x"
                                          "</ns2:EFileIndividualIncomeTaxDataItemNote>");
    const Parsed p = parse(fixtures::reply({first, item}));
    QCOMPARE(p.result, 2);
    const QList<Row> stored = rows();
    QCOMPARE(stored.size(), 2);
    // The stored text must be exactly the bytes sent, including the odd tags.
    QCOMPARE(stored[0].xml, first);
    QCOMPARE(stored[1].xml, item);

    TiXmlDocument sent;
    sent.Parse(item.constData(), nullptr, TIXML_ENCODING_UTF8);
    TDDTaxDataOnePerson direct(2025);
    direct.ReadFromXml(sent.FirstChildElement());
    TiXmlDocument doc;
    doc.Parse(stored[1].xml.constData(), nullptr, TIXML_ENCODING_UTF8);
    TDDTaxDataOnePerson back(2025);
    QCOMPARE(back.ReadFromXml(doc.FirstChildElement()), 0);
    // Reading the stored text and the sent text must give the same slips and the same html.
    QCOMPARE(back.GetSlipCount(), direct.GetSlipCount());
    CString a, b;
    direct.ToHtml(a, QStringLiteral("s"), QStringLiteral("t"));
    back.ToHtml(b, QStringLiteral("s"), QStringLiteral("t"));
    QCOMPARE(QString(b), QString(a));
}

void TestStore::failures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("log");
    const QString opening = QStringLiteral("enter parse data\ndb alive\n");
    // An empty or badly formed reply returns -2 and logs only the opening lines.
    QTest::newRow("empty") << QByteArray() << -2 << opening;
    QTest::newRow("not well-formed") << QByteArray("<soapenv:Envelope><soapenv:Body>") << -2 << opening;
    QByteArray noResponse = fixtures::reply({fixtures::bareItem(fixtures::sinHash(SinA))});
    noResponse.replace("ns2:GetTDDEFileResponse", "ns2:OtherResponse");
    // A missing GetTDDEFileResponse, or one with another prefix, returns -5.
    QTest::newRow("no GetTDDEFileResponse") << noResponse << -5 << opening;
    QByteArray otherPrefix = fixtures::reply({fixtures::bareItem(fixtures::sinHash(SinA))});
    otherPrefix.replace("ns2:GetTDDEFileResponse", "abc:GetTDDEFileResponse");
    QTest::newRow("response of another prefix") << otherPrefix << -5 << opening;
    QByteArray otherEnvelope = fixtures::reply({});
    otherEnvelope.replace("soapenv:", "S:");
    // An envelope with another prefix is also rejected with -5.
    QTest::newRow("envelope of another prefix") << otherEnvelope << -5 << opening;
    // A valid reply with no items returns 0 and writes nothing.
    QTest::newRow("no items") << fixtures::reply({}) << 0 << opening;
    QTest::newRow("item without identifier")
        << fixtures::reply({"<ns2:EFileIndividualIncomeTaxDataItem><Summary/></ns2:EFileIndividualIncomeTaxDataItem>"})
        << 1 << opening + QStringLiteral("parse 1 (-1)\nskipping 1 ()\n");
}

void TestStore::failures()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, log);
    const Parsed p = parse(reply);
    QCOMPARE(p.result, result);
    QCOMPARE(p.log, log);
    // No failing reply may leave any row behind.
    QVERIFY(rows().isEmpty());
    QVERIFY(taxpayers().isEmpty());
}

void TestStore::withoutLog()
{
    const Parsed p = parse(fixtures::reply({fixtures::bareItem(fixtures::sinHash(SinB))}), false);
    QCOMPARE(p.result, 1);
    // Without a log stream nothing is written, yet the record is still saved.
    QVERIFY(p.log.isEmpty());
    QCOMPARE(rows().size(), 1);
}

// Every statement fails on a database that cannot be opened; the parse goes on.
void TestStore::unopenedDatabase()
{
    TabWndApp* app = TabWndApp::instance();
    const CString saved = app->dbPath;
    // Points the service's database at a path that does not exist, while dbManager.db stays the
    // open test database.
    app->dbPath = home->filePath(QStringLiteral("missing/folder/db.sqlite"));
    const Parsed p = parse(fixtures::reply({fixtures::bareItem(fixtures::sinHash(SinA)),
                                            fixtures::bareItem(fixtures::sinHash(SinB))}));
    // Restored before any QCOMPARE, because a failed comparison returns at once and would leave
    // the bad path for later tests.
    app->dbPath = saved;
    QCOMPARE(p.result, 2);
    // Both items are still logged as saved, but with id=0 and db=0 in place of the real values.
    QCOMPARE(p.log, QStringLiteral("enter parse data\ndb alive\n"
                                   "parse 1 (0)\ncannot locate id=0\nsave into id=0\nsave into db=0\nsave 1 (046454286)\n"
                                   "parse 2 (0)\ncannot locate id=0\nsave into id=0\nsave into db=0\nsave 2 (123456782)\n"));
    // Nothing reached the open test database.
    QVERIFY(rows().isEmpty());
}

// The stored record, imported into a return, gives the T4 of the download
// and its employment income on line 10100.
void TestStore::importStoredRecord()
{
    QCOMPARE(parse(fixtures::reply({fixtures::fullItem(fixtures::sinHash(SinA))})).result, 1);
    const QList<Row> stored = rows();
    QCOMPARE(stored.size(), 1);
    TiXmlDocument doc;
    doc.Parse(stored[0].xml.constData(), nullptr, TIXML_ENCODING_UTF8);
    TDDTaxDataOnePerson record(2025);
    QCOMPARE(record.ReadFromXml(doc.FirstChildElement()), 0);

    std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
    DataAFR all;
    // Sets fld_iFillOption to 0 before the download is applied.
    all.fld_iFillOption = 0;
    // ApplyDownloadedTaxData returns 0 on success.
    QCOMPARE(h->ApplyDownloadedTaxData(record, all), 0);
    IndividualTaxData* p = h->self;
    const CTaxData_Form* t4 = nullptr;
    // If there are several T4 slips, the last one found is kept.
    for (const TaxFormEntry* e : p->slips)
        if (e->type == SLIP_T4)
            t4 = e->object;
    QVERIFY(t4);
    QCOMPARE(t4->GetAmount(TaxData_Slip_T4::BOX_14), 1234.50);
    QCOMPARE(t4->GetInt(TaxData_Slip_T4::FLAG_BOX26), 1);
    QCOMPARE(p->GetT1()->GetAmount(TaxData_T1New::L_10100), 1234.50);
}

int main(int argc, char** argv)
{
    // Created before the test object so that TabWndApp::instance() is available in initTestCase.
    TabWndApp app(argc, argv);
    TestStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store.moc"
