#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>

class CString;
class QNetworkReply;

// A synchronous HTTP(S) client: each call blocks (spinning a local event
// loop) until the reply has arrived, the timeout has passed or the request
// failed. Certificate checks are always on; tests add their own authority
// with addTrustedCertificates, never switch the checks off. No call throws:
// every failure gives false and an errorString().
//
// The second constructor argument selects where the query items go: false
// sends them as a url-encoded form body; true appends them to the address's
// query and sends an empty body.
class QWebClient
{
public:
    QWebClient(const char* address, bool itemsInUrl = false);
    QWebClient(const QString& address, bool itemsInUrl = false);
    // A multipart upload of one file: post() sends the query items as text
    // parts and the file as the part partName with the file name fileName.
    QWebClient(const char* address, const char* filePath, const char* fileName, const char* partName);
    ~QWebClient();

    QWebClient(const QWebClient&) = delete;
    QWebClient& operator=(const QWebClient&) = delete;

    // Adds an item; items are sent in the order added.
    void addQueryItem(const QString& name, const QString& value);
    void addQueryItem(const char* name, const char* value);

    // POSTs the items. auth, when not empty, goes in the Authorization header
    // as "<scheme> <auth>" (scheme "Basic" unless given, e.g. "Bearer").
    // True when a reply came (any HTTP status; see httpStatus()); reply then
    // holds the body as text.
    bool post(CString& reply, const char* auth = nullptr, const char* scheme = nullptr);
    bool post(QByteArray& reply, const char* auth = nullptr, const char* scheme = nullptr);
    // POSTs body with the given content type; soapAction and auth (either may
    // be null) go in the SOAPAction and Authorization headers.
    bool postSoapXML(const QByteArray& body, const char* contentType, const char* soapAction, const char* auth,
                     QByteArray& reply);
    // GETs the address and writes the body into the file at path (replaced
    // only when the whole body arrived with a 2xx status).
    bool getDownloadFile(const QString& path);

    // Milliseconds a call waits for its reply (30000 unless set; at least 1).
    void setTimeout(int ms) { m_timeoutMs = ms < 1 ? 1 : ms; }
    // The largest reply body a call reads (1 MiB unless set; at least 1
    // byte). A longer reply is cut off as soon as it passes the limit and the
    // call fails with nothing in its reply.
    void setMaxReplySize(qint64 bytes) { m_maxReplyBytes = bytes < 1 ? 1 : bytes; }
    static constexpr qint64 DefaultMaxReplySize = 1024 * 1024;
    int httpStatus() const { return m_status; }
    const QString& errorString() const { return m_error; }

    // Certificate authorities trusted besides the system's, for every client.
    static void addTrustedCertificates(const QList<QSslCertificate>& certificates);
    // For tests of the callers' failure paths: the next post or postSoapXML
    // (of any client) throws std::runtime_error(what) before sending anything.
    static void throwOnNextPost(const char* what);

private:
    enum Method { Post, Get };
    bool send(Method method, const QByteArray& contentType, const QByteArray& body,
              const QList<QPair<QByteArray, QByteArray>>& headers, QByteArray& reply);
    bool postItems(QByteArray& reply, const char* auth, const char* scheme);
    // name=value&... with both percent-encoded.
    QByteArray encodedItems() const;

    QString m_address;
    bool m_itemsInUrl = false;
    QString m_filePath;
    QString m_fileName;
    QString m_partName;
    QList<QPair<QString, QString>> m_items;
    int m_timeoutMs = 30000;
    qint64 m_maxReplyBytes = DefaultMaxReplySize;
    int m_status = 0;
    QString m_error;
};
