/*
 * Fakes the Sealbook e-signature service on a local server that starts listening in the
 * constructor. answer() first runs the optional per-request action, then checks credentials by
 * path: form items for login, Basic credentials for uploads and filing, the Bearer token for
 * per-request and template calls. A request that passes gets the reply set by setReply for its
 * method and path, else a canned file from the sealbook data folder, else 404. The overrides and
 * the action are shared with the server's thread and guarded by one mutex.
 */
#include "FakeSealbook.h"

#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {
LocalHttpServer::Reply jsonReply(int status, const QByteArray& body)
{
    LocalHttpServer::Reply r;
    r.status = status;
    r.body = body;
    r.contentType = "application/json";
    return r;
}

// Used by every failed Basic or Bearer check; a failed login has its own message.
LocalHttpServer::Reply unauthorized()
{
    return jsonReply(401, R"({"message":"Unauthorized"})");
}
} // namespace

FakeSealbook::FakeSealbook()
{
    TestCertificates::trustTestAuthority();
    // A failed listen is not reported here; it shows only as isListening() returning false.
    server.setHandler([this](const LocalHttpServer::Request& r) { return answer(r); });
    server.listen(0, true);
}

FakeSealbook::~FakeSealbook()
{
    server.close(); // no request may reach the handler while the members go
}

QString FakeSealbook::baseUrl() const
{
    return server.url(QString());
}

QString FakeSealbook::accountEmail()
{
    return QStringLiteral("preparer@example.ca");
}

QString FakeSealbook::accountPassword()
{
    // A colon, a blank and letters beyond ASCII: the credentials must carry them whole.
    return QString::fromUtf8("s3cr:t pässwörd");
}

QByteArray FakeSealbook::accessToken()
{
    return "sb-token-4711";
}

void FakeSealbook::setReply(const QByteArray& method, const QByteArray& path, const LocalHttpServer::Reply& reply)
{
    QMutexLocker lock(&m_mutex);
    // Keyed by the upper-cased method, as answer() upper-cases the request's method too, so "post"
    // and "POST" set the same override; the path must match the raw request path exactly.
    m_overrides.insert(qMakePair(method.toUpper(), path), reply);
}

void FakeSealbook::setReply(const QByteArray& method, const QByteArray& path, int status, const QByteArray& body)
{
    setReply(method, path, jsonReply(status, body));
}

void FakeSealbook::setOnRequest(std::function<void(const LocalHttpServer::Request&)> action)
{
    QMutexLocker lock(&m_mutex);
    m_onRequest = std::move(action);
}

void FakeSealbook::clearReplies()
{
    QMutexLocker lock(&m_mutex);
    m_overrides.clear();
    m_onRequest = nullptr;
}

QByteArray FakeSealbook::canned(const QString& relativePath) const
{
    QFile f(LocalHttpServer::dataPath(QStringLiteral("sealbook/") + relativePath));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // An unreadable file gives empty bytes; "@BASE@" becomes the server's own URL so canned
    // replies can point back at it.
    return f.readAll().replace("@BASE@", baseUrl().toUtf8());
}

LocalHttpServer::Reply FakeSealbook::answer(const LocalHttpServer::Request& request) const
{
    {
        QMutexLocker lock(&m_mutex);
        // The action runs with the mutex held, so calling setReply, setOnRequest or clearReplies
        // from it would block on the non-recursive QMutex.
        if (m_onRequest)
            m_onRequest(request);
    }
    const QByteArray& path = request.path;
    const QByteArray auth = request.headers.value("authorization");
    // The expected header is the base64 of "email:password" in UTF-8, so the colon, blank and
    // non-ASCII letters of the password must reach the wire unchanged.
    const QByteArray basic =
        "Basic " + (accountEmail() + QLatin1Char(':') + accountPassword()).toUtf8().toBase64();
    const QByteArray bearer = "Bearer " + accessToken();

    if (path == "/api/user/login") {
        QMap<QString, QString> items;
        for (const auto& item : request.formItems())
            items.insert(item.first, item.second);
        // A missing item reads as an empty string and fails the comparison, giving the 401.
        if (items.value(QStringLiteral("email")) != accountEmail() ||
            items.value(QStringLiteral("password")) != accountPassword())
            return jsonReply(401, R"({"message":"Invalid email or password"})");
    } else if (path == "/api/signature-requests" || path == "/api/filing") {
        if (auth != basic)
            return unauthorized();
    } else if (path.startsWith("/api/signature-requests/") || path == "/api/templates/latest") {
        if (auth != bearer)
            return unauthorized();
    }

    {
        QMutexLocker lock(&m_mutex);
        // Overrides are consulted only after the checks, so a replaced reply never skips a 401.
        const auto it = m_overrides.constFind(qMakePair(request.method.toUpper(), path));
        if (it != m_overrides.constEnd())
            return it.value();
    }

    // The canned file, looked up as the runnable fake does.
    const QString clean = QDir::cleanPath(QLatin1Char('/') + QString::fromUtf8(QByteArray::fromPercentEncoding(path)));
    // Two candidates in order: the method-named folder, e.g. "post/api/filing" for a POST, then
    // the bare path "api/filing" without its leading slash.
    for (const QString& candidate : {QString::fromLatin1(request.method.toLower()) + clean, clean.mid(1)}) {
        QString relative = candidate;
        if (QFileInfo(LocalHttpServer::dataPath(QStringLiteral("sealbook/") + relative)).isDir())
            relative += QStringLiteral("/index.html");
        if (QFileInfo(LocalHttpServer::dataPath(QStringLiteral("sealbook/") + relative)).isFile()) {
            // Content type stays JSON unless the file ends in .pdf or .xml.
            LocalHttpServer::Reply r = jsonReply(200, canned(relative));
            if (relative.endsWith(QLatin1String(".pdf")))
                r.contentType = "application/pdf";
            else if (relative.endsWith(QLatin1String(".xml")))
                r.contentType = "text/xml";
            return r;
        }
    }
    // Reached when neither candidate names a file.
    return jsonReply(404, R"({"message":"not found"})");
}
