/*
 * Serves canned SOAP replies for five filing-service paths on a local server and logs every
 * request. The constructor loads a default reply per path from the reply folder, plus two extra
 * replies for the NETFILE path, and routes each path's POST to answer(). answer() records path,
 * body and request element, returns a SOAP fault for a body that is not well-formed XML, and
 * otherwise chooses the reply by path, and on the NETFILE path by element name. The setters may
 * swap a reply while the server is answering, so the replies and the request log share one mutex;
 * host() names a real port only after start() succeeds.
 */
#include "FakeAgency.h"

#include "TestCertificates.h"
#include "XmlText.h"

#include <tinyxml.h>

#include <QMutexLocker>

const char* const FakeAgency::efilePath = "/ebci/pfeo/ws/services/FileReturnService";
const char* const FakeAgency::netfilePath = "/ebci/pfno/ws/services/FileReturnService";
const char* const FakeAgency::t1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
const char* const FakeAgency::trisPath = "/ebci/tdws/esub/services/TRISWebService";
const char* const FakeAgency::padPath = "/ebci/rjpt/epads_ws/services/PadService";

namespace {
// Every canned reply is an XML file sent as UTF-8 XML; the status passes through so a reply can
// carry a non-200 code.
LocalHttpServer::Reply xmlReply(const QString& dataFile, int status)
{
    return LocalHttpServer::fileReply(dataFile, status, "text/xml; charset=utf-8");
}

// Strips a namespace prefix at the first colon: "soapenv:Body" gives "Body", and a name with no
// colon comes back whole.
QByteArray withoutPrefix(const char* name)
{
    const QByteArray n(name);
    const int colon = n.indexOf(':');
    return colon < 0 ? n : n.mid(colon + 1);
}
} // namespace

FakeAgency::FakeAgency()
{
    // Each default file lies at the reply folder, then "/post", then the service path.
    const QString folder = replyFolder() + QStringLiteral("/post");
    m_efile = xmlReply(folder + QLatin1String(efilePath) + QStringLiteral("/EfileReturnRequest.xml"), 200);
    m_terms =
        xmlReply(folder + QLatin1String(netfilePath) + QStringLiteral("/TermsAndConditionsRequest.xml"), 200);
    // The NETFILE path has three replies; answer() tells them apart by the request element.
    m_refileTerms = xmlReply(
        folder + QLatin1String(netfilePath) + QStringLiteral("/RefileTermsAndConditionsRequest.xml"), 200);
    m_netfile = xmlReply(folder + QLatin1String(netfilePath) + QStringLiteral("/FileReturnRequest.xml"), 200);
    m_t1135 = xmlReply(folder + QLatin1String(t1135Path) + QStringLiteral("/EfileReturnRequest.xml"), 200);
    m_tris = xmlReply(folder + QLatin1String(trisPath) + QStringLiteral("/Request.xml"), 200);
    m_pad = xmlReply(folder + QLatin1String(padPath) + QStringLiteral("/PadCreateRequest.xml"), 200);
    // One handler serves all five routes and captures this; closing the server in the destructor
    // body stops it before the reply members, declared after m_server and so destroyed before it,
    // go away.
    const auto handler = [this](const LocalHttpServer::Request& r) { return answer(r); };
    for (const char* path : {efilePath, netfilePath, t1135Path, trisPath, padPath})
        m_server.setRoute("POST", path, handler);
}

FakeAgency::~FakeAgency()
{
    m_server.close();
}

bool FakeAgency::start()
{
    TestCertificates::trustTestAuthority();
    if (!m_server.listen(0, true))
        return false;
    m_port = m_server.port();
    return true;
}

void FakeAgency::stop()
{
    m_server.close();
}

QString FakeAgency::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void FakeAgency::setReply(LocalHttpServer::Reply& reply, const QString& dataFile, int status)
{
    // The reply is built outside the lock; only the assignment, which answer() may be reading at
    // the same time, is guarded.
    const LocalHttpServer::Reply r = xmlReply(dataFile, status);
    QMutexLocker lock(&m_mutex);
    reply = r;
}

void FakeAgency::setEfileReply(const QString& dataFile, int status)
{
    setReply(m_efile, dataFile, status);
}

void FakeAgency::setTermsReply(const QString& dataFile, int status)
{
    setReply(m_terms, dataFile, status);
}

void FakeAgency::setRefileTermsReply(const QString& dataFile, int status)
{
    setReply(m_refileTerms, dataFile, status);
}

void FakeAgency::setNetfileReply(const QString& dataFile, int status)
{
    setReply(m_netfile, dataFile, status);
}

void FakeAgency::setT1135Reply(const QString& dataFile, int status)
{
    setReply(m_t1135, dataFile, status);
}

void FakeAgency::setTrisReply(const QString& dataFile, int status)
{
    setReply(m_tris, dataFile, status);
}

void FakeAgency::setPadReply(const QString& dataFile, int status)
{
    setReply(m_pad, dataFile, status);
}

QList<FakeAgency::Received> FakeAgency::received() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy, so the caller can go through it while new requests keep being appended.
    return m_received;
}

void FakeAgency::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
}

QByteArray FakeAgency::requestElement(const QByteArray& body, bool* wellFormed)
{
    TiXmlDocument doc;
    // A parse that succeeds but gives no root element also counts as not well-formed.
    const bool ok = ParseXmlText(doc, body) && doc.RootElement();
    if (wellFormed)
        *wellFormed = ok;
    if (!ok)
        return QByteArray();
    const TiXmlElement* root = doc.RootElement();
    // Only the root's direct children are searched, matching "Body" under any prefix; the first
    // child element of that Body is taken as the request.
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (withoutPrefix(e->Value()) == "Body") {
            const TiXmlElement* request = e->FirstChildElement();
            return request ? withoutPrefix(request->Value()) : QByteArray();
        }
    }
    return QByteArray();
}

QString FakeAgency::replyFolder()
{
    return QStringLiteral("efile/reply-agency");
}

LocalHttpServer::Reply FakeAgency::answer(const LocalHttpServer::Request& request)
{
    Received r;
    r.path = request.path;
    r.body = request.body;
    // Parsed before the lock is taken; the request is logged even when it is answered with a
    // fault.
    r.element = requestElement(request.body, &r.wellFormed);
    QMutexLocker lock(&m_mutex);
    m_received.append(r);
    // A malformed body gets a 500 SOAP Client fault whatever its path.
    if (!r.wellFormed) {
        LocalHttpServer::Reply fault;
        fault.status = 500;
        fault.contentType = "text/xml; charset=utf-8";
        fault.body =
            "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
            "<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>request is not well-formed"
            "</faultstring></soapenv:Fault></soapenv:Body></soapenv:Envelope>";
        return fault;
    }
    // The four single-purpose paths are matched by path alone; anything left is on the NETFILE
    // path, where the element picks re-file terms, first terms, or else the return reply. Each
    // reply is copied out while the lock is held.
    if (request.path == efilePath)
        return m_efile;
    if (request.path == t1135Path)
        return m_t1135;
    if (request.path == trisPath)
        return m_tris;
    if (request.path == padPath)
        return m_pad;
    if (r.element == "RefileTermsAndConditionsRequest")
        return m_refileTerms;
    return r.element == "TermsAndConditionsRequest" ? m_terms : m_netfile;
}
