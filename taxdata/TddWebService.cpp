/*
 * Drives one download in steps. stageRequest posts the S.I.N. list and keeps the stage token.
 * openAuthUrl sends the browser to the signed sign-in address, and after the local server stores
 * the callback token, fetchDataLoop posts Get requests until code 20 arrives and the reply is
 * parsed and stored. Progress goes to the owner dialog as (step, code) pairs queued to its thread,
 * with 1000 as the terminal step. The readers walk the XML with TinyXML but cut each item's raw
 * text straight from the reply bytes, so it is stored exactly as sent.
 */
#include "TddWebService.h"

#include "DlgTDDProgressWait.h"
#include "NOATaxDataOnePerson.h"
#include "TddProtocol.h"
#include "TddSoapReply.h"

#include <taxdata/TDDTaxDataOnePerson.h>

#include <CClock.h>
#include <MyTiXmlHandle.h>
#include <QWebClient.h>
#include <SHA256.h>
#include <TabWndApp.h>
#include <TemplateFiller.h>
#include <TextEncoding.h>
#include <VelkorUtils.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QTextStream>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

// Connection name for tax-data saves; notice saves use a separate name.
const char* const DbConnection = "TDD_DB_Connection";
// The longest callback token taken.
constexpr int MaxTokenLength = 2048;
// Shared by every instance through the static setter, and atomic because the worker thread reads
// it.
std::atomic<int> retryPauseMs{4000};

const TabWndApp* app()
{
    return TabWndApp::instance();
}

QString endpoint(int slot)
{
    return app() ? app()->config.taxDataEndpoint(slot) : QString();
}

// A log file of the run folder opened for appending text; null when it cannot be opened.
std::unique_ptr<QFile> openLog(int type)
{
    if (!app())
        return nullptr;
    CString path;
    app()->getTddLogPath(path, type);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return nullptr;
    return file;
}

bool endsName(char c)
{
    // The characters that can follow an element name inside a tag.
    return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The position of the next start tag of the element named name (its "<"),
// at or after from; -1 when there is none. A longer name does not count.
int findStartTag(const QByteArray& reply, const QByteArray& name, int from)
{
    const QByteArray open = '<' + name;
    int b = reply.indexOf(open, from);
    // Example: with name "Item", a hit at "<ItemList" is followed by 'L' and rejected, and the
    // next hit at "<Item>" is accepted. A hit at the very end of the reply is rejected too.
    while (b >= 0 && !(b + open.size() < reply.size() && endsName(reply[b + open.size()])))
        b = reply.indexOf(open, b + 1);
    return b;
}

// The text of the element named name, exactly as sent: from the "<" of its
// start tag (at or after pos) to the ">" of its end tag, or the start tag
// alone when it closes itself. pos moves past it. False, and pos unchanged,
// when the tags are not found.
bool cutElementText(const QByteArray& reply, const QByteArray& name, int& pos, QByteArray& out)
{
    const int b = findStartTag(reply, name, pos);
    if (b < 0)
        return false;
    const int startEnd = reply.indexOf('>', b);
    if (startEnd < 0)
        return false;
    int end = startEnd + 1;
    // A start tag whose last character before '>' is '/' closes itself, so no end tag is sought.
    if (reply[startEnd - 1] != '/') {
        const QByteArray close = "</" + name;
        int c = reply.indexOf(close, startEnd);
        // Example: for name "Item", "</ItemList>" is skipped because after "</Item" comes 'L', not
        // blanks and '>'. Whitespace before '>' is allowed.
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
    // Moving pos past the element lets the next call find the next sibling. The readers rely on
    // this to pair each cut with the element met in the same order.
    pos = end;
    return true;
}

// From the start of the reply through the start tag of the element named
// name, and from its end tag to the end; empty when a tag is not found.
void cutHeadAndTail(const QByteArray& reply, const QByteArray& name, QByteArray& head, QByteArray& tail)
{
    head.clear();
    tail.clear();
    const int b = findStartTag(reply, name, 0);
    const int gt = b < 0 ? -1 : reply.indexOf('>', b);
    // The last end tag is used, so a nested element of the same name does not cut the head short.
    // An end tag before the start tag's '>' counts as not found.
    const int close = reply.lastIndexOf("</" + name);
    if (gt < 0 || close < gt)
        return;
    head = reply.left(gt + 1);
    tail = reply.mid(close);
}

QByteArray sinHash(const QString& sin)
{
    const QByteArray bytes = sin.toUtf8();
    SHA256 sha;
    sha.add(bytes.constData(), size_t(bytes.size()));
    // Lookups lower-case the item's identifier before matching it against this text.
    return QByteArray::fromStdString(sha.getHash());
}

// Runs save on a connection of its own to the application database, opened
// before and closed and dropped after.
template <typename Save> void withConnection(const char* name, Save save)
{
    {
        // The inner block ends the QSqlDatabase copy before removeDatabase, which Qt needs so that
        // no handle to the connection remains.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(name));
        TabWndApp* app = TabWndApp::instance();
        if (app)
            app->openDbConnection(db);
        save(db);
        if (app)
            app->closeDbConnection(db);
    }
    QSqlDatabase::removeDatabase(QLatin1String(name));
}

} // namespace

TddWebService::TddWebService() = default;

TddWebService::~TddWebService() = default;

void TddWebService::setTaxYearAndKind(const QString& year, int k)
{
    taxYearText = year;
    bool ok = false;
    // Any text that is not a base-10 number, such as "2025a", gives year 0.
    taxYear = year.toInt(&ok, 10);
    if (!ok)
        taxYear = 0;
    kind = qint16(k);
}

void TddWebService::reportProgress(int step, int code)
{
    // The owner is copied once, so the queued call uses the same dialog even if setOwner changes
    // it meanwhile.
    DlgTDDProgressWait* dialog = owner;
    if (!dialog)
        return;
    // Queued to the dialog's thread; dropped when the dialog has gone by then.
    QMetaObject::invokeMethod(
        dialog,
        [dialog, step, code] {
            // A disabled dialog ignores steps that arrive late.
            if (dialog->isEnabled())
                dialog->setProgress(step, code);
        },
        Qt::QueuedConnection);
}

bool TddWebService::openReply(QTextStream* log, const QByteArray& reply, TiXmlDocument& doc)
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
        QThread::msleep(static_cast<unsigned long>(qMin(1000, retryPauseMs.load())));
    if (!ParseXmlText(doc, reply))
        return false;
    reportProgress(81, 0);
    return true;
}

QHash<QByteArray, QString> TddWebService::requestedSins() const
{
    QHash<QByteArray, QString> sins;
    // A S.I.N. listed twice is kept once.
    for (const QString& sin : sinList)
        sins.insert(sinHash(sin), sin);
    return sins;
}

void TddWebService::setRetryPause(int ms)
{
    retryPauseMs = ms;
}

bool TddWebService::setCallbackToken(const QByteArray& raw)
{
    // Raw text over 3 × 2048 bytes, the most that 2048 percent-escaped bytes can take, is dropped
    // undecoded. Decoded text over 2048 is cleared too, and an empty token reports unusable.
    QByteArray token = raw.size() > MaxTokenLength * 3 ? QByteArray() : urlDecode(raw).toUtf8();
    if (token.size() > MaxTokenLength)
        token.clear();
    // The GUI thread sets the token and the worker reads it, so both sides lock.
    QMutexLocker lock(&tokenMutex);
    callbackToken = token;
    return callbackToken.size() < 6;
}

QByteArray TddWebService::getCallbackToken() const
{
    QMutexLocker lock(&tokenMutex);
    return callbackToken;
}

int TddWebService::fillRequest(const char* templateName, const QString& year, const char* tagKey, const char* tag,
                               const QByteArray* token, QByteArray& out)
{
    QByteArray serviceId, credential;
    getServiceIdAndCredential(kind, serviceId, credential);
    CString created;
    // The same creation time goes into the digest and the header's timestamp; they must match.
    getXMLDateTimeString(true, created);
    QByteArray digest;
    makePasswordDigest(credential, created.toUtf8(), TddNonce, digest);
    CStringKeyMap keys;
    keys["username"] = QString::fromUtf8(serviceId);
    keys["timestamp"] = created;
    // The header carries the nonce in Base64, while the digest hashed its raw bytes.
    keys["nonce"] = QString::fromLatin1(Base64encode(QByteArray(TddNonce)));
    keys["digest"] = QString::fromLatin1(digest);
    keys["taxyear"] = year;
    keys[tagKey] = QString::fromLatin1(tag);
    if (token)
        keys["tokenA"] = QString::fromUtf8(*token);
    // Returns the template filler's result; callers treat any nonzero value as a failed build.
    return processTemplatePartInString(out, QStringLiteral(":/tdd/tdd/") + QLatin1String(templateName), keys, 0);
}

int TddWebService::buildStageRequest(const QString& year, int k, QByteArray& out)
{
    // Setting kind here makes postRequest's address and the digest's credential follow this
    // request.
    kind = qint16(k);
    return fillRequest(k == 1 ? "tdd001.xmt" : "noa001.xmt", year, "tagstage", k == 1 ? "StageTDDEFile" : "StageNOA",
                       nullptr, out);
}

int TddWebService::buildGetRequest(const QString& year, int k, const QByteArray& token, QByteArray& out)
{
    kind = qint16(k);
    return fillRequest(k == 1 ? "tdd004.xmt" : "noa004.xmt", year, "tagdata", k == 1 ? "GetTDDEFile" : "GetNOA",
                       &token, out);
}

int TddWebService::postRequest(const QByteArray& request, QByteArray& response)
{
    std::unique_ptr<QFile> file = openLog(0);
    // With no log file the stream has no device; every write below is guarded by file.
    QTextStream log(file.get());
    const bool fullLog = app() && app()->config.FullLog;
    if (file) {
        log << "\n\n" << gNow().toString(Qt::TextDate) << "\n";
        if (fullLog && app()->config.MODEDEBUG)
            log << QString::fromUtf8(request);
        log << "\n\n";
    }
    const QString address = QStringLiteral("https://") + endpoint(9) + endpoint(10) + taxYearText +
                            endpoint(kind == 1 ? 11 : 12);
    qDebug("url: %s", qPrintable(address));
    try {
        QWebClient client(address, false);
        if (!client.postSoapXML(request, "text/xml; charset=UTF-8", nullptr, nullptr, response)) {
            if (file)
                log << "TDD web service step failed.\n";
            return -20;
        }
        if (file && fullLog)
            log << QString::fromUtf8(response);
        return 0;
    } catch (...) {
        if (file)
            log << "Please try again, make sure Quillora is permitted by firewall to use Internet.\n";
        return -99;
    }
}

int TddWebService::stageRequest()
{
    if (!owner) {
        reportProgress(1000, -5);
        return -5;
    }
    reportProgress(5, 0);
    QByteArray request;
    if (buildStageRequest(taxYearText, kind, request) != 0) {
        reportProgress(1000, -10);
        return -10;
    }
    // Completes the template output: one Sin element per taxpayer, then the closing tags of the
    // stage element, body and envelope.
    for (const QString& sin : sinList)
        request += "<Sin>" + sin.toUtf8() + "</Sin>";
    request += kind == 1 ? "</StageTDDEFile></S:Body></S:Envelope>" : "</StageNOA></S:Body></S:Envelope>";
    QByteArray response;
    const int posted = postRequest(request, response);
    if (posted != 0) {
        reportProgress(1000, posted);
        return posted;
    }
    reportProgress(10, 0);
    TddSoapReply reply;
    // The parse result is not checked. A reply that cannot be read leaves the return code empty,
    // which is not "0", so the step ends with 100.
    parseSoapResponse(response, kind == 1 ? "StageTDDEFileResponse" : "StageNOAResponse", "TokenIdentifier", reply);
    if (reply.returnCode != QLatin1String("0")) {
        reportProgress(1000, 100);
        return 100;
    }
    reportProgress(15, 0);
    // Kept for buildAuthUrl, which signs it and puts it in the browser address.
    stageToken = reply.value;
    return 0;
}

QString TddWebService::buildAuthUrl() const
{
    QByteArray serviceId, credential;
    getServiceIdAndCredential(kind, serviceId, credential);
    // The decimal seconds go unchanged into both the signature and the query.
    const QByteArray timestamp = QByteArray::number(gNow().toSecsSinceEpoch());
    const QByteArray authPath =
        urlEncode(kind == 1 ? QStringLiteral("/gol-ged/awsc/tdd/ws") : QStringLiteral("/gol-ged/awsc/tdd/ws/noa"));
    const QByteArray language = "en";
    // The signature covers the token and year joined and encoded together, while the query carries
    // them separately.
    const QByteArray tokenYear = urlEncode(QString::fromUtf8(stageToken) + taxYearText);
    QByteArray key;
    makeAuthUrlKey(kind, key, timestamp, authPath, language, tokenYear);
    const QByteArray items = "spID=" + serviceId + "&timestamp=" + timestamp + "&auth=" + authPath + "&key=" + key +
                             "&t=" + urlEncode(QString::fromUtf8(stageToken)) + "&lang=" + language +
                             "&swtaxyear=" + taxYearText.toUtf8();
    // Endpoints 13 and 14 also form the sign-in address inside makeAuthUrlKey, so the key covers
    // this host and path.
    return QStringLiteral("https://") + endpoint(13) + endpoint(14) + QLatin1Char('?') + QString::fromLatin1(items);
}

int TddWebService::openAuthUrl()
{
    const QString address = buildAuthUrl();
    reportProgress(20, 0);
    // Tolerant mode accepts the address with minor syntax issues instead of rejecting it.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)) ? 0 : 99;
}

int TddWebService::fetchDataLoop()
{
    std::unique_ptr<QFile> file = openLog(1);
    QTextStream log(file.get());
    // Null when the log cannot be opened; the parsers accept a null log.
    QTextStream* logPtr = file ? &log : nullptr;
    const auto fail = [this](int code, int result) {
        reportProgress(1000, code);
        return result;
    };
    // The first Get carries the browser's callback token; each later one carries the token of the
    // previous reply.
    QByteArray token = getCallbackToken();
    // Each round reports base-6 before posting, base-1 after it, and base after the pause: 50, 55,
    // 56 in the first round.
    for (int base : {56, 66, 76}) {
        QByteArray request;
        if (buildGetRequest(taxYearText, kind, token, request) != 0)
            return fail(-10, -10);
        reportProgress(base - 6, 0);
        QByteArray response;
        const int posted = postRequest(request, response);
        if (posted != 0)
            return fail(posted, posted);
        reportProgress(base - 1, 0);
        TddSoapReply reply;
        parseSoapResponse(response, kind == 1 ? "GetTDDEFileResponse" : "GetNOAResponse", "TokenIdentifier", reply);
        const int code = int(myStringToDouble(reply.returnCode));
        // Code 20 means the data is in this reply.
        if (code == 20) {
            int count = 0;
            try {
                count = kind == 1 ? parseTaxDataResponse(logPtr, response) : parseNoaResponse(logPtr, response);
            } catch (...) {
                count = 0;
            }
            // Reader failures (-2, -5) and exceptions count as 0 saved. The final report adds
            // 1000, so three items give (99, 1003).
            if (count < 0)
                count = 0;
            if (owner)
                owner->savedCount = count;
            if (logPtr)
                log.flush();
            reportProgress(99, count + 1000);
            return 20;
        }
        // Any other nonzero code ends the loop; it is both reported and returned.
        if (code != 0)
            return fail(code, code);
        token = reply.value;
        // A short token is only logged; the next round still uses it.
        if (logPtr && token.size() <= 6) {
            log << "token is short\n";
            log.flush();
        }
        // The pause ends early when the dialog asks the worker to stop.
        QElapsedTimer paused;
        paused.start();
        // Polls every 20 ms so an interruption request ends the pause quickly.
        while (paused.elapsed() < retryPauseMs && !QThread::currentThread()->isInterruptionRequested())
            QThread::msleep(20);
        // An interrupted worker returns 0 without a terminal report.
        if (QThread::currentThread()->isInterruptionRequested())
            return 0;
        reportProgress(base, 0);
    }
    // After three not-ready rounds it reports NoDataAfterTries but returns 0.
    return fail(NoDataAfterTries, 0);
}

int TddWebService::parseTaxDataResponse(QTextStream* log, const QByteArray& reply)
{
    TiXmlDocument doc;
    if (!openReply(log, reply, doc))
        return -2;

    MyTiXmlHandle delivery = MyTiXmlHandle(doc.FirstChildElement())
                                 .FirstChildElement("soapenv:Body")
                                 .FirstChildElement("GetTDDEFileResponse", "ns")
                                 .FirstChildElement("EFileTaxDataDelivery", "ns");
    if (delivery.isNull())
        return -5;

    const QHash<QByteArray, QString> sins = requestedSins();

    TiXmlElement* item = delivery.FirstChildElement("EFileTaxData", "ns")
                             .FirstChildElement("EFileIndividualIncomeTaxDataItem", "ns")
                             .ToElement();
    int n = 0;
    int pos = 0;
    // Any following sibling element counts as an item, whatever its name.
    for (; item; item = item->NextSiblingElement()) {
        ++n;
        QByteArray raw;
        // The element's name is used as parsed, prefix included, so the cut finds the same tag
        // text in the raw reply.
        const bool cut = cutElementText(reply, QByteArray(item->Value()), pos, raw);
        reportProgress(85, 0);
        TDDTaxDataOnePerson record(taxYear);
        const int read = record.ReadFromXml(item);
        if (log)
            *log << "parse " << n << " (" << read << ")\n";
        // Items that are not requested, or whose text could not be cut, are skipped but still
        // counted in n.
        const auto found = sins.constFind(record.identifier.toLower());
        if (!cut || found == sins.constEnd()) {
            if (log)
                *log << "skipping " << n << " (" << QString::fromUtf8(record.identifier) << ")\n";
            continue;
        }
        reportProgress(90, 0);
        // Each stored item opens and drops its own connection.
        withConnection(DbConnection, [&](QSqlDatabase& db) { record.SaveToDb(db, log, found.value(), raw); });
        if (log)
            *log << "save " << n << " (" << found.value() << ")\n";
    }
    return n;
}

int TddWebService::parseNoaResponse(QTextStream* log, const QByteArray& reply)
{
    TiXmlDocument doc;
    if (!openReply(log, reply, doc))
        return -2;

    MyTiXmlHandle notices = MyTiXmlHandle(doc.FirstChildElement())
                                .FirstChildElement("soapenv:Body")
                                .FirstChildElement("GetNOAResponse", "ns")
                                .FirstChildElement("NoticeOfAssessment", "ns");
    if (notices.isNull())
        return -5;

    const QHash<QByteArray, QString> sins = requestedSins();

    MyTiXmlHandle data = notices.FirstChildElement("NoticeOfAssessmentData", "ns");
    QByteArray head, tail;
    // The head runs through the data element's start tag and the tail from its last end tag, so
    // each stored document is the reply with only one item inside.
    if (TiXmlElement* d = data.ToElement())
        cutHeadAndTail(reply, QByteArray(d->Value()), head, tail);
    TiXmlElement* item = data.FirstChildElement("NoticeOfAssessmentItem", "ns").ToElement();
    if (!item)
        return 0;

    const TabWndApp* app = TabWndApp::instance();
    // Backslashes become forward slashes before the folder is created and used.
    const QString folder = app ? QString(app->config.noaPath).replace(QLatin1Char('\\'), QLatin1Char('/')) : QString();
    int n = 0;
    int pos = 0;
    for (; item; item = item->NextSiblingElement()) {
        ++n;
        QByteArray text;
        const bool cut = cutElementText(reply, QByteArray(item->Value()), pos, text);
        reportProgress(85, 0);
        makeFolderExists(folder);
        NOATaxDataOnePerson record(folder, taxYear);
        // An item without an identifier stops the whole parse with 0, even after earlier items
        // were stored.
        if (record.ReadFromXml(item) == -1) {
            if (log)
                *log << "SIN not found, return early";
            return 0;
        }
        const auto found = sins.constFind(record.identifier.toLower());
        if (!cut || found == sins.constEnd()) {
            if (log)
                *log << "skipping " << n << " (" << QString::fromUtf8(record.identifier) << ")";
            continue;
        }
        reportProgress(90, 0);
        const QString sin = found.value();
        // The message map is written on the dialog's thread: directly when already there, else by
        // a queued call.
        if (!record.hasT1Notice && owner) {
            DlgTDDProgressWait* dialog = owner;
            const QString message = record.NoNoticeMessage(sin);
            const auto setMessage = [dialog, sin, message] { dialog->messagesByTaxpayer[sin.toUtf8()] = message; };
            if (QThread::currentThread() == dialog->thread())
                setMessage();
            else
                QMetaObject::invokeMethod(dialog, setMessage, Qt::QueuedConnection);
        }
        // Each notice gets its own document: the shared head, this item's text and the shared
        // tail.
        QByteArray document = head + text + tail;
        withConnection("NOA_DB_Connection",
                       [&](QSqlDatabase& db) { record.SaveNoaForTaxpayer(db, log, sin, document); });
    }
    return n;
}
