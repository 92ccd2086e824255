// Feeds bytes to the tax-data readers. Whatever the bytes: an item reads into
// a record whose lists stay within their bounds, the record renders its
// report, its slips fill slip forms of their own kind, and the reply parser
// ends with a result code after storing what it matched.

#include <taxdata/TDDTaxDataOnePerson.h>
#include <taxdata/TaxSlip.h>

#include <CString.h>
#include <CTaxData_Form.h>
#include <FormFactory.h>
#include <TabWndApp.h>
#include <TddProtocol.h>
#include <TddWebService.h>
#include <tinyxml.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// The S.I.N. whose hash the seeds carry (lower and upper case).
const char* const Sin = "046454286";

struct Setup
{
    Setup()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_taxdata";
        static char* argv[] = {name, nullptr};
        app = new TabWndApp(argc, argv);
        qInstallMessageHandler(quiet);
        // A shared in-memory database, kept alive by this connection; the
        // parser's own connections open the same one.
        app->dbPath = QStringLiteral("file:fuzz_taxdata?mode=memory&cache=shared");
        keeper = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("keeper"));
        keeper.setDatabaseName(app->dbPath);
        if (!keeper.open())
            std::abort();
        QSqlQuery q(keeper);
        q.exec(QStringLiteral("create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), "
                              "sin varchar(20), phone varchar(50), email varchar(100))"));
        q.exec(QStringLiteral("create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                              "create_time datetime, data1 text, html1 text, taxyear integer)"));
        service.setTaxYearAndKind(QStringLiteral("2025"), 1);
        service.setSinList({QString::fromLatin1(Sin)});
    }
    TabWndApp* app = nullptr;
    QSqlDatabase keeper;
    TddWebService service;
};

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

void readItems(const QByteArray& input)
{
    TiXmlDocument doc;
    if (!ParseXmlText(doc, input))
        return;
    // Every top-level element as an item.
    for (TiXmlElement* e = doc.FirstChildElement(); e; e = e->NextSiblingElement()) {
        TDDTaxDataOnePerson r(2025);
        const int read = r.ReadFromXml(e);
        check(read == 0 || read == -1, "unexpected item result");
        check(r.GetSlipCount() <= TDDTaxDataOnePerson::MaxSlips, "too many slips");
        check(r.rrspHistory.size() <= TDDTaxDataOnePerson::MaxRrspRows && r.hbpRepayments.size() <= 10 &&
                  r.refundSetOffs.size() <= 40 && r.reassessments.size() <= 20 && r.nonCapitalLosses.size() <= 100,
              "a list beyond its capacity");
        CString html;
        r.ToHtml(html, QStringLiteral("046454286"), QStringLiteral("t"));
        check(html.endsWith(QStringLiteral("</body>\n")), "report not closed");
        r.ReadFhsaAmounts();
        for (int i = 0; i < r.GetSlipCount(); ++i) {
            TaxSlip* slip = r.GetSlip(i);
            std::unique_ptr<CTaxData_Form> form(CreateSlip(slip->GetSlipType()));
            slip->FillSlipForm(form.get());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup* setup = new Setup;
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    readItems(input);

    QSqlQuery(setup->keeper).exec(QStringLiteral("delete from tb_taxdata"));
    QSqlQuery(setup->keeper).exec(QStringLiteral("delete from tb_taxpayers"));
    const int n = setup->service.parseTaxDataResponse(nullptr, input);
    check(n == -2 || n == -5 || n >= 0, "unexpected parse result");
    QSqlQuery q(setup->keeper);
    q.exec(QStringLiteral("select count(*) from tb_taxdata"));
    check(!q.next() || q.value(0).toInt() <= 1, "a taxpayer stored more than one row");
    return 0;
}
