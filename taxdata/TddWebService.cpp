#include "TddWebService.h"

#include <taxdata/TDDTaxDataOnePerson.h>

#include <MyTiXmlHandle.h>
#include <SHA256.h>
#include <TabWndApp.h>

#include <QHash>
#include <QSqlDatabase>
#include <QTextStream>
#include <QThread>

namespace {

const char* const DbConnection = "TDD_DB_Connection";

bool endsName(char c)
{
    return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text of the element named name, exactly as sent: from the "<" of its
// start tag (at or after pos) to the ">" of its end tag, or the start tag
// alone when it closes itself. pos moves past it. False, and pos unchanged,
// when the tags are not found.
bool cutElementText(const QByteArray& reply, const QByteArray& name, int& pos, QByteArray& out)
{
    const QByteArray open = '<' + name;
    int b = reply.indexOf(open, pos);
    while (b >= 0 && !(b + open.size() < reply.size() && endsName(reply[b + open.size()])))
        b = reply.indexOf(open, b + 1);
    if (b < 0)
        return false;
    const int startEnd = reply.indexOf('>', b);
    if (startEnd < 0)
        return false;
    int end = startEnd + 1;
    if (reply[startEnd - 1] != '/') {
        const QByteArray close = "</" + name;
        int c = reply.indexOf(close, startEnd);
        for (;; c = reply.indexOf(close, c + 1)) {
            if (c < 0)
                return false;
            int e = c + close.size();
            while (e < reply.size() && (reply[e] == ' ' || reply[e] == '\t' || reply[e] == '\r' || reply[e] == '\n'))
                ++e;
            if (e < reply.size() && reply[e] == '>') {
                end = e + 1;
                break;
            }
        }
    }
    out = reply.mid(b, end - b);
    pos = end;
    return true;
}

QByteArray sinHash(const QString& sin)
{
    const QByteArray bytes = sin.toUtf8();
    SHA256 sha;
    sha.add(bytes.constData(), size_t(bytes.size()));
    return QByteArray::fromStdString(sha.getHash());
}

} // namespace

TddWebService::TddWebService() = default;

TddWebService::~TddWebService() = default;

void TddWebService::setTaxYearAndKind(const QString& year, int k)
{
    taxYearText = year;
    bool ok = false;
    taxYear = year.toInt(&ok, 10);
    if (!ok)
        taxYear = 0;
    kind = qint16(k);
}

void TddWebService::reportProgress(int step, int code)
{
    if (!owner)
        return;
    Q_UNUSED(step);
    Q_UNUSED(code);
}

int TddWebService::parseTaxDataResponse(QTextStream* log, const QByteArray& reply)
{
    if (log) {
        *log << "enter parse data\n";
        log->flush();
        *log << "db alive\n";
        log->flush();
    }
    reportProgress(80, 0);
    // Gives the owner dialog time to show the step.
    if (owner)
        QThread::msleep(1000);

    TiXmlDocument doc;
    doc.Parse(reply.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error())
        return -2;
    reportProgress(81, 0);

    MyTiXmlHandle delivery = MyTiXmlHandle(doc.FirstChildElement())
                                 .FirstChildElement("soapenv:Body")
                                 .FirstChildElement("GetTDDEFileResponse", "ns")
                                 .FirstChildElement("EFileTaxDataDelivery", "ns");
    if (delivery.isNull())
        return -5;

    QHash<QByteArray, QString> sins;
    for (const QString& sin : sinList)
        sins.insert(sinHash(sin), sin);

    TiXmlElement* item = delivery.FirstChildElement("EFileTaxData", "ns")
                             .FirstChildElement("EFileIndividualIncomeTaxDataItem", "ns")
                             .ToElement();
    int n = 0;
    int pos = 0;
    for (; item; item = item->NextSiblingElement()) {
        ++n;
        QByteArray raw;
        const bool cut = cutElementText(reply, QByteArray(item->Value()), pos, raw);
        reportProgress(85, 0);
        TDDTaxDataOnePerson record(taxYear);
        const int read = record.ReadFromXml(item);
        if (log)
            *log << "parse " << n << " (" << read << ")\n";
        const auto found = sins.constFind(record.identifier.toLower());
        if (!cut || found == sins.constEnd()) {
            if (log)
                *log << "skipping " << n << " (" << QString::fromUtf8(record.identifier) << ")\n";
            continue;
        }
        reportProgress(90, 0);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(DbConnection));
            TabWndApp* app = TabWndApp::instance();
            if (app)
                app->openDbConnection(db);
            record.SaveToDb(db, log, found.value(), raw);
            if (app)
                app->closeDbConnection(db);
        }
        QSqlDatabase::removeDatabase(QLatin1String(DbConnection));
        if (log)
            *log << "save " << n << " (" << found.value() << ")\n";
    }
    return n;
}
