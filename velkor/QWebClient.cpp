/*
 * Sends blocking HTTP and HTTPS requests through Qt networking. post, postSoapXML and
 * getDownloadFile each build their headers and body, then call send. send resets the status and
 * error, checks the address, adds the TLS settings, and starts the request on a
 * QNetworkAccessManager made for that call. It then runs a local QEventLoop until the reply
 * finishes, the timer fires or the size limit aborts it. The list of extra certificate authorities
 * and the one-shot throw hook are at file scope, so every client in the process shares them.
 */
#include "QWebClient.h"

#include "CString.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <QMutex>

#include <stdexcept>

namespace {
// A function-local static, built on first use and shared by every QWebClient;
// addTrustedCertificates only appends to it, and send reads it for each https request.
QList<QSslCertificate>& extraCertificates()
{
    static QList<QSslCertificate> certs;
    return certs;
}

// The hook is process-wide rather than per client, so throwOnNextPost and takeThrowHook touch
// these three only while holding throwHookMutex.
QMutex throwHookMutex;
QByteArray throwHookText;
bool throwHookSet = false;

// Throws when a test asked the next post to.
void takeThrowHook()
{
    QMutexLocker lock(&throwHookMutex);
    if (!throwHookSet)
        return;
    // The flag is cleared before the throw, so one throwOnNextPost makes one post or postSoapXML
    // throw, and the call after it runs normally.
    throwHookSet = false;
    throw std::runtime_error(throwHookText.toStdString());
}

QString fromUtf8(const char* s)
{
    return QString::fromUtf8(s ? s : "");
}
} // namespace

QWebClient::QWebClient(const char* address, bool itemsInUrl) : QWebClient(fromUtf8(address), itemsInUrl) {}

QWebClient::QWebClient(const QString& address, bool itemsInUrl) : m_address(address), m_itemsInUrl(itemsInUrl) {}

QWebClient::QWebClient(const char* address, const char* filePath, const char* fileName, const char* partName)
    : m_address(fromUtf8(address)), m_filePath(fromUtf8(filePath)), m_fileName(fromUtf8(fileName)),
      m_partName(fromUtf8(partName))
{
}

QWebClient::~QWebClient() = default;

void QWebClient::addQueryItem(const QString& name, const QString& value)
{
    m_items.append({name, value});
}

void QWebClient::addQueryItem(const char* name, const char* value)
{
    addQueryItem(fromUtf8(name), fromUtf8(value));
}

void QWebClient::addTrustedCertificates(const QList<QSslCertificate>& certificates)
{
    extraCertificates().append(certificates);
}

void QWebClient::throwOnNextPost(const char* what)
{
    QMutexLocker lock(&throwHookMutex);
    throwHookText = what ? what : "";
    throwHookSet = true;
}

QByteArray QWebClient::encodedItems() const
{
    QByteArray out;
    // Joins name=value pairs with '&'. For example, the items ("a b", "x&y") and ("n", "1") give
    // a%20b=x%26y&n=1. No items give an empty array.
    for (const auto& item : m_items) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return out;
}

bool QWebClient::post(CString& reply, const char* auth, const char* scheme)
{
    QByteArray bytes;
    const bool ok = post(bytes, auth, scheme);
    reply = QString::fromUtf8(bytes);
    return ok;
}

bool QWebClient::post(QByteArray& reply, const char* auth, const char* scheme)
{
    // This runs outside the try block, so the exception a test asked for reaches the caller of
    // post instead of being turned into m_error.
    takeThrowHook();
    try {
        return postItems(reply, auth, scheme);
    } catch (const std::exception& e) {
        m_error = QString::fromUtf8(e.what());
    } catch (...) {
        m_error = QStringLiteral("unexpected failure");
    }
    return false;
}

bool QWebClient::postItems(QByteArray& reply, const char* auth, const char* scheme)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    // The header is added only for a non-empty auth. With no scheme it reads "Basic <auth>"; with
    // scheme "Bearer" it reads "Bearer <auth>". The auth text goes out as given, with no encoding.
    if (auth && *auth)
        headers.append({"Authorization", QByteArray(scheme && *scheme ? scheme : "Basic") + ' ' + auth});
    const QByteArray encoded = encodedItems();
    if (!m_filePath.isEmpty()) {
        QFile file(m_filePath);
        // An unreadable file fails before anything is sent, and httpStatus() keeps the value of
        // the previous call because send never ran.
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("cannot read ") + m_filePath;
            return false;
        }
        // A fixed boundary string. Every part below begins with "--" plus it, and the body ends
        // with it followed by "--".
        const QByteArray boundary = "----QuilloraBoundary7d93a1c5e2";
        QByteArray body;
        // Each query item becomes a text part, with its name and value inserted as UTF-8 bytes as
        // they are. The whole file then follows as one binary part.
        for (const auto& item : m_items) {
            body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + item.first.toUtf8() +
                    "\"\r\n\r\n" + item.second.toUtf8() + "\r\n";
        }
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + m_partName.toUtf8() +
                "\"; filename=\"" + m_fileName.toUtf8() + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
        body += file.readAll() + "\r\n--" + boundary + "--\r\n";
        return send(Post, "multipart/form-data; boundary=" + boundary, body, headers, reply);
    }
    // The body stays empty here. send appends the encoded items to the URL query because
    // m_itemsInUrl is set and there is no file.
    if (m_itemsInUrl)
        return send(Post, "application/x-www-form-urlencoded", QByteArray(), headers, reply);
    return send(Post, "application/x-www-form-urlencoded", encoded, headers, reply);
}

bool QWebClient::postSoapXML(const QByteArray& body, const char* contentType, const char* soapAction,
                             const char* auth, QByteArray& reply)
{
    takeThrowHook();
    try {
        QList<QPair<QByteArray, QByteArray>> headers;
        // SOAPAction and Authorization are sent only when non-empty. Unlike in post, auth is sent
        // exactly as given, with no scheme prefix.
        if (soapAction && *soapAction)
            headers.append(qMakePair(QByteArray("SOAPAction"), QByteArray(soapAction)));
        if (auth && *auth)
            headers.append(qMakePair(QByteArray("Authorization"), QByteArray(auth)));
        return send(Post, contentType && *contentType ? contentType : "text/xml; charset=utf-8", body, headers,
                    reply);
    } catch (...) {
        m_error = QStringLiteral("unexpected failure");
    }
    return false;
}

bool QWebClient::getDownloadFile(const QString& path)
{
    try {
        QByteArray body;
        if (!send(Get, QByteArray(), QByteArray(), {}, body))
            return false;
        // send succeeds for any HTTP status, so a non-2xx reply is rejected here while
        // httpStatus() still reports it. A 404 leaves the file untouched and sets errorString() to
        // "HTTP status 404".
        if (m_status < 200 || m_status > 299) {
            m_error = QStringLiteral("HTTP status %1").arg(m_status);
            return false;
        }
        // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
        // leaves any existing file as it was.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit()) {
            m_error = QStringLiteral("cannot write ") + path;
            return false;
        }
        return true;
    } catch (...) {
        m_error = QStringLiteral("unexpected failure");
    }
    return false;
}

bool QWebClient::send(Method method, const QByteArray& contentType, const QByteArray& body,
                      const QList<QPair<QByteArray, QByteArray>>& headers, QByteArray& reply)
{
    m_status = 0;
    m_error.clear();
    reply.clear();
    if (!QCoreApplication::instance()) {
        m_error = QStringLiteral("no application object");
        return false;
    }
    QUrl url(m_address);
    // The address must parse and carry both a scheme and a host. An address such as "host/path"
    // has no scheme and fails here.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        m_error = QStringLiteral("invalid address ") + m_address;
        return false;
    }
    // Items go into the query only when m_itemsInUrl is set, there is no file and there are items.
    // An existing query is kept and the items are appended after it: "?a=1" plus the item b=2
    // gives "?a=1&b=2". StrictMode is used because both parts are already percent-encoded.
    if (m_itemsInUrl && m_filePath.isEmpty() && !m_items.isEmpty()) {
        const QByteArray old = url.query(QUrl::FullyEncoded).toLatin1();
        url.setQuery(QString::fromLatin1(old.isEmpty() ? encodedItems() : old + '&' + encodedItems()),
                     QUrl::StrictMode);
    }

    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto& h : headers)
        request.setRawHeader(h.first, h.second);
    // The TLS settings apply only to https. Peer verification is on, and any extra authorities are
    // added on top of the default set.
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!extraCertificates().isEmpty())
            ssl.addCaCertificates(extraCertificates());
        request.setSslConfiguration(ssl);
    }

    QNetworkReply* r = method == Get ? nam.get(request) : nam.post(request, body);
    // The body is taken as it arrives and never held beyond the limit: the
    // reply buffers little ahead of what is read.
    r->setReadBufferSize(qMin<qint64>(m_maxReplyBytes + 1, 64 * 1024));
    QByteArray received;
    bool tooLarge = false;
    // Reads at most room bytes per call, where room is the limit + 1 minus what is already held,
    // so a single byte past the limit is enough to spot an oversized reply. With a limit of 100
    // and 90 bytes held, room is 11; reading 11 makes 101, which trips the check. A declared
    // Content-Length above the limit trips it from the headers alone, before any body is read. A
    // missing header reads as 0.
    auto take = [&] {
        if (tooLarge)
            return;
        const qint64 declared = r->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        const qint64 room = m_maxReplyBytes + 1 - received.size();
        const qint64 n = qMin(r->bytesAvailable(), room);
        if (n > 0)
            received += r->read(n);
        if (declared > m_maxReplyBytes || received.size() > m_maxReplyBytes) {
            tooLarge = true;
            // The partial body is dropped. abort ends the reply, which emits finished and so stops
            // the loop.
            received.clear();
            r->abort();
        }
    };
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(r, &QNetworkReply::metaDataChanged, &loop, take);
    QObject::connect(r, &QIODevice::readyRead, &loop, take);
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QStringList sslErrors;
    // The errors are only recorded, never ignored, so a failed certificate check ends the request.
    // Their texts are added to errorString() later.
    QObject::connect(r, &QNetworkReply::sslErrors, &loop, [&sslErrors](const QList<QSslError>& errors) {
        for (const QSslError& e : errors)
            sslErrors << e.errorString();
    });
    // The timeout aborts the reply rather than quitting the loop. The abort's finished signal then
    // quits it, and timedOut picks the message.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        r->abort();
    });
    timer.start(m_timeoutMs);
    // The loop is skipped for a reply that has already finished, because its finished signal
    // cannot quit a loop that starts later.
    if (!r->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // Reads whatever arrived after the last readyRead and checks the size once more.
    take();

    const QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below 200 are the connection's (closed early, TLS, proxy): a body
    // cut short is no reply. From 200 on they only restate the HTTP status.
    const bool connectionFailed = r->error() != QNetworkReply::NoError && r->error() < 200;
    bool ok = false;
    // This order decides which failure is reported: an oversized reply first, then a timeout, then
    // a real HTTP status on an intact connection.
    if (tooLarge) {
        m_error = QStringLiteral("reply larger than %1 bytes").arg(m_maxReplyBytes);
    } else if (timedOut) {
        m_error = QStringLiteral("timed out after %1 ms").arg(m_timeoutMs);
    } else if (status.isValid() && !connectionFailed) {
        m_status = status.toInt();
        reply = received;
        ok = true;
    } else {
        m_error = r->errorString();
        if (!sslErrors.isEmpty())
            m_error += QStringLiteral(": ") + sslErrors.join(QStringLiteral("; "));
    }
    delete r;
    return ok;
}
