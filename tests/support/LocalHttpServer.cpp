/*
 * Runs an HTTP/1.1 test server whose listening socket and connections belong to a worker object
 * moved to a private thread; the public object reaches the worker only through blocking queued
 * calls to start and stop it. LocalTcpServer wraps accepted descriptors in server-side TLS sockets
 * when asked. LocalHttpWorker buffers bytes per socket until a whole request with its body has
 * arrived, parses it, appends it to the mutex-guarded request log and asks replyFor for the
 * answer. Reply tables, routes and the handler are shared with test threads under m_mutex, and the
 * form and multipart helpers parse a logged Request after the fact.
 */
#include "LocalHttpServer.h"

#include <memory>

#include "TestCertificates.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutexLocker>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QUrlQuery>

// Hands out plain sockets, or server-side TLS sockets with the test certificate.
class LocalTcpServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;
    // Set by the worker before listen and read in the worker thread for each incoming descriptor.
    bool tls = false;
    QByteArray certificatePem;
    QByteArray keyPem;

protected:
    // Overriding this hook queues a QSslSocket in place of the plain socket QTcpServer would make,
    // so nextPendingConnection hands out TLS sockets.
    void incomingConnection(qintptr handle) override
    {
        if (!tls) {
            QTcpServer::incomingConnection(handle);
            return;
        }
        // Parented to the server, so deleting the server in stop() deletes this socket too.
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            // A descriptor that cannot be adopted is dropped, and nothing is queued for it.
            delete socket;
            return;
        }
        socket->setLocalCertificate(QSslCertificate(certificatePem));
        socket->setPrivateKey(QSslKey(keyPem, QSsl::Rsa));
        // Queued before the handshake begins, so the worker's newConnection slot connects to it
        // while encryption is still being set up.
        addPendingConnection(socket);
        socket->startServerEncryption();
    }
};

// Lives in the server's thread: accepts connections, reads requests, logs
// them and answers.
class LocalHttpWorker : public QObject
{
public:
    explicit LocalHttpWorker(LocalHttpServer* owner) : m_owner(owner) {}

    // In the worker's thread.
    quint16 start(quint16 port, bool tls, LocalHttpServer::Certificate certificate)
    {
        // Calling start again replaces the old listener, dropping its connections and buffers.
        stop();
        m_server = new LocalTcpServer(this);
        m_server->tls = tls;
        if (tls) {
            using C = LocalHttpServer::Certificate;
            // Trusted, and any value other than OtherHost or Untrusted, gets the server
            // certificate; all three share one private key.
            m_server->certificatePem = certificate == C::OtherHost   ? TestCertificates::otherHostCertificatePem()
                                       : certificate == C::Untrusted ? TestCertificates::untrustedCertificatePem()
                                                                     : TestCertificates::serverCertificatePem();
            m_server->keyPem = TestCertificates::serverKeyPem();
        }
        connect(m_server, &QTcpServer::newConnection, this, &LocalHttpWorker::onNewConnection);
        // Port 0 lets the system pick a free port, which serverPort() then reports; a failed
        // listen returns 0, which listen() turns into false.
        if (!m_server->listen(QHostAddress::LocalHost, port)) {
            stop();
            return 0;
        }
        return m_server->serverPort();
    }
    void stop()
    {
        delete m_server; // its sockets are its children
        m_server = nullptr;
        // The keys point to sockets just deleted along with the server.
        m_buffers.clear();
    }

private:
    void onNewConnection()
    {
        // Drains every pending connection, since one newConnection signal may stand for several.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            // The partial buffer goes with the connection, and the socket is freed later rather
            // than inside its own signal.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    }
    void onReadyRead(QTcpSocket* socket);

    LocalHttpServer* m_owner;
    LocalTcpServer* m_server = nullptr;
    // Bytes received but not yet consumed, per socket; an entry is emptied once a whole request
    // has been taken from it.
    QMap<QTcpSocket*, QByteArray> m_buffers;
};

void LocalHttpWorker::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buf = m_buffers[socket];
    buf += socket->readAll();
    // For "GET /a?x=1 HTTP/1.1\r\nHost: h\r\n\r\n" nothing is parsed until the final four bytes
    // have arrived.
    const int headerEnd = buf.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    LocalHttpServer::Request req;
    // Lines are split on '\n' only; the '\r' left at each line's end goes with trimmed().
    const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    req.method = first.value(0);
    // For the target "/a?x=1", q is 2, so the path is "/a" and the query "x=1"; a target without
    // '?' keeps an empty query.
    const QByteArray target = first.value(1);
    const int q = target.indexOf('?');
    req.path = q < 0 ? target : target.left(q);
    req.query = q < 0 ? QByteArray() : target.mid(q + 1);
    for (int i = 1; i < lines.size(); ++i) {
        // colon > 0 skips lines with no name before the colon; a repeated header name keeps its
        // last value, since QMap::insert replaces.
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing or unparsable Content-Length gives 0, so a request without a body is complete at
    // the end of its headers.
    const int length = req.headers.value("content-length").toInt();
    // With headerEnd 30 and length 5, buf needs 39 bytes: 30 of headers, 4 for the blank line and
    // 5 of body.
    if (buf.size() < headerEnd + 4 + length)
        return; // the body is still coming
    req.body = buf.mid(headerEnd + 4, length);
    buf.clear();
    // Logged before replyFor runs, so a client that got its reply always finds its request in the
    // log.
    m_owner->requests.append(req);

    // No lock is held here; replyFor takes m_mutex itself and runs any handler in this thread.
    const LocalHttpServer::Reply reply = m_owner->replyFor(req);
    // Nothing is written and the socket stays open until the client or stop() ends it.
    if (reply.mode == LocalHttpServer::Reply::NoReply)
        return;
    if (reply.mode == LocalHttpServer::Reply::Close) {
        // abort drops the connection at once and discards pending data, so the client sees a
        // broken connection instead of a reply.
        socket->abort();
        return;
    }
    // The reason phrase is "Status" for every code.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // No Content-Length is sent here, so the client learns the body's end only from the close.
    if (reply.streamedBytes > 0) {
        out += "Connection: close\r\n\r\n";
        socket->write(out);
        // The remaining count is shared by every run of the lambda through the shared_ptr, which
        // the connection keeps alive.
        auto left = std::make_shared<qint64>(reply.streamedBytes);
        auto more = [socket, left] {
            const qint64 piece = 64 * 1024;
            // Writes only while less than one piece is queued: 150 KiB starts with one 64 KiB
            // piece, and later bytesWritten signals add 64 KiB and then 22 KiB as the buffer
            // drains.
            while (*left > 0 && socket->bytesToWrite() < piece) {
                const qint64 n = qMin(piece, *left);
                socket->write(QByteArray(int(n), '1'));
                *left -= n;
            }
            if (*left == 0) {
                *left = -1;
                socket->disconnectFromHost();
            }
        };
        // The socket is the context object, so this connection ends when the socket is deleted.
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    // A declaredLength of 100 with a 10-byte body leaves the client waiting for 90 bytes that
    // never come before the close.
    out += "Content-Length: " + QByteArray::number(reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    // The socket closes after its pending data is written, so each connection serves one request.
    socket->disconnectFromHost();
}

// Copies the other list under the other log's lock before taking this one, so the two mutexes are
// never held together.
LocalHttpServer::RequestLog& LocalHttpServer::RequestLog::operator=(const RequestLog& other)
{
    if (this != &other) {
        const QList<Request> copy = other.list();
        QMutexLocker lock(&m_mutex);
        m_list = copy;
    }
    return *this;
}

QList<LocalHttpServer::Request> LocalHttpServer::RequestLog::list() const
{
    QMutexLocker lock(&m_mutex);
    return m_list;
}

int LocalHttpServer::RequestLog::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_list.size();
}

LocalHttpServer::Request LocalHttpServer::RequestLog::value(int i) const
{
    QMutexLocker lock(&m_mutex);
    // QList::value gives a default Request for an index out of range, so first() or last() on an
    // empty log return an empty Request.
    return m_list.value(i);
}

void LocalHttpServer::RequestLog::clear()
{
    QMutexLocker lock(&m_mutex);
    m_list.clear();
}

void LocalHttpServer::RequestLog::append(const Request& request)
{
    QMutexLocker lock(&m_mutex);
    m_list.append(request);
}

// Reads the body only when the content type starts with the url-encoded form type, otherwise the
// query. '+' becomes a space before decoding, which QUrlQuery alone would not do: "a=x+y&b=%41"
// gives (a, "x y") and (b, "A").
QList<QPair<QString, QString>> LocalHttpServer::Request::formItems() const
{
    const bool formBody = headers.value("content-type").startsWith("application/x-www-form-urlencoded");
    QByteArray raw = formBody ? body : query;
    raw.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(raw)).queryItems(QUrl::FullyDecoded);
}

// The worker gets no Qt parent so that it can be moved to the thread; the destructor deletes both
// by hand.
LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent), m_thread(new QThread), m_worker(new LocalHttpWorker(this))
{
    // Serves paths with no reply, route or handler until setDefaultReply changes it.
    m_default.status = 404;
    m_default.body = "not found";
    m_thread->setObjectName(QStringLiteral("LocalHttpServer"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

// stop runs in the worker thread while that thread still runs; only after the thread has quit and
// been waited on is the worker deleted here.
LocalHttpServer::~LocalHttpServer()
{
    close();
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

bool LocalHttpServer::listen(quint16 port, bool tls, Certificate certificate)
{
    m_tls = tls;
    quint16 bound = 0;
    // BlockingQueuedConnection runs the lambda in the worker thread and waits for it, which keeps
    // the by-reference capture of bound valid; called from the worker thread itself it would
    // deadlock.
    QMetaObject::invokeMethod(
        m_worker, [&] { bound = m_worker->start(port, tls, certificate); }, Qt::BlockingQueuedConnection);
    m_port = bound;
    return bound != 0;
}

void LocalHttpServer::close()
{
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->stop(); }, Qt::BlockingQueuedConnection);
    m_port = 0;
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port)
        .arg(path);
}

void LocalHttpServer::setReply(const QByteArray& path, const Reply& reply)
{
    QMutexLocker lock(&m_mutex);
    // A later reply for the same path replaces the earlier one; the path is matched exactly,
    // without the query.
    m_replies.insert(path, reply);
}

void LocalHttpServer::setReply(const QByteArray& path, int status, const QByteArray& body)
{
    Reply r;
    r.status = status;
    r.body = body;
    setReply(path, r);
}

void LocalHttpServer::setDefaultReply(const Reply& reply)
{
    QMutexLocker lock(&m_mutex);
    m_default = reply;
}

void LocalHttpServer::setHandler(Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

void LocalHttpServer::setRoute(const QByteArray& method, const QByteArray& path, const Reply& reply)
{
    // The reply is copied into the lambda, so every request on the route gets the same answer.
    setRoute(method, path, [reply](const Request&) { return reply; });
}

void LocalHttpServer::setRoute(const QByteArray& method, const QByteArray& path, Handler handler)
{
    QMutexLocker lock(&m_mutex);
    // The method is stored upper-cased and replyFor upper-cases the request's, so "post" matches
    // "POST"; the path must match exactly.
    m_routes.insert(qMakePair(method.toUpper(), path), std::move(handler));
}

QString LocalHttpServer::dataPath(const QString& relativePath)
{
    return QStringLiteral(QUILLORA_TEST_DATA_DIR "/") + relativePath;
}

LocalHttpServer::Reply LocalHttpServer::fileReply(const QString& relativePath, int status,
                                                  const QByteArray& contentType)
{
    Reply r;
    r.status = status;
    QFile f(dataPath(relativePath));
    if (!f.open(QIODevice::ReadOnly)) {
        // qFail records a failure for the running test; the reply still comes back, with an empty
        // body and the default content type.
        QTest::qFail(qPrintable(QStringLiteral("missing test data ") + f.fileName()), __FILE__, __LINE__);
        return r;
    }
    r.body = f.readAll();
    if (!contentType.isEmpty()) {
        r.contentType = contentType;
    } else {
        // Suffixes not listed keep the plain-text content type Reply starts with.
        const QString suffix = QFileInfo(relativePath).suffix().toLower();
        if (suffix == QLatin1String("xml"))
            r.contentType = "text/xml; charset=utf-8";
        else if (suffix == QLatin1String("json"))
            r.contentType = "application/json";
        else if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
            r.contentType = "text/html; charset=utf-8";
        else if (suffix == QLatin1String("pdf"))
            r.contentType = "application/pdf";
    }
    return r;
}

// A route for method and path wins, then the handler, then the path's reply or the default. The
// handler is copied under the lock and called after the lock is released, so it may call setReply
// or setRoute without deadlocking.
LocalHttpServer::Reply LocalHttpServer::replyFor(const Request& request) const
{
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        handler = m_routes.value(qMakePair(request.method.toUpper(), request.path));
        if (!handler && !m_handler)
            return m_replies.value(request.path, m_default);
        if (!handler)
            handler = m_handler;
    }
    return handler(request);
}

QList<LocalHttpServer::Request::Part> LocalHttpServer::Request::multipartParts() const
{
    QList<Part> parts;
    const QByteArray type = headers.value("content-type");
    if (!type.toLower().startsWith("multipart/"))
        return parts;
    const int b = type.toLower().indexOf("boundary=");
    if (b < 0)
        return parts;
    // 9 is the length of "boundary="; the value runs to the next ';' and loses surrounding quotes,
    // so 'multipart/form-data; boundary="abc"; x=1' gives abc.
    QByteArray boundary = type.mid(b + 9);
    const int semi = boundary.indexOf(';');
    if (semi >= 0)
        boundary.truncate(semi);
    boundary = boundary.trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "\r\n--" + boundary;
    // A delimiter is a line of its own: "--boundary" then a line end, or "--"
    // for the last one. Searching from before the body lets the first line
    // be a delimiter too.
    const QByteArray data = "\r\n" + body;
    auto nextDelimiter = [&](int from) {
        // A match followed by neither CRLF nor "--" is part content that contains the boundary
        // text, so the search moves on one byte.
        for (int at = data.indexOf(delimiter, from); at >= 0; at = data.indexOf(delimiter, at + 1)) {
            const QByteArray after = data.mid(at + delimiter.size(), 2);
            if (after == "\r\n" || after == "--")
                return at;
        }
        return -1;
    };

    // A body starting "--abc\r\n" becomes "\r\n--abc\r\n", so the first delimiter is found at 0.
    int at = nextDelimiter(0);
    while (at >= 0) {
        int pos = at + delimiter.size();
        if (data.mid(pos, 2) == "--")
            break; // the closing delimiter
        pos += 2;
        const int headerEnd = data.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            break;
        const int next = nextDelimiter(headerEnd + 2);
        if (next < 0)
            break;
        Part part;
        // Header lines are split on '\n' and trimmed, which removes each '\r'.
        for (const QByteArray& line : data.mid(pos, headerEnd - pos).split('\n')) {
            const int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type") {
                part.contentType = value;
            } else if (name == "content-disposition") {
                // Only the name and filename parameters are kept, without surrounding quotes.
                for (const QByteArray& param : value.split(';')) {
                    const QByteArray p = param.trimmed();
                    const int eq = p.indexOf('=');
                    if (eq < 0)
                        continue;
                    QByteArray v = p.mid(eq + 1).trimmed();
                    if (v.startsWith('"') && v.endsWith('"') && v.size() >= 2)
                        v = v.mid(1, v.size() - 2);
                    const QByteArray key = p.left(eq).trimmed().toLower();
                    if (key == "name")
                        part.name = v;
                    else if (key == "filename")
                        part.fileName = v;
                }
            }
        }
        // The body lies between the blank line and the next delimiter's leading CRLF:
        // 'Content-Disposition: form-data; name="a"\r\n\r\nhi\r\n--abc--' gives a part "a" with
        // body "hi".
        part.body = data.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(part);
        // The loop ends at the closing "--" delimiter, or at a part missing its header end or a
        // following delimiter, keeping the parts found before it.
        at = next;
    }
    return parts;
}
