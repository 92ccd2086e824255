#include "LocalHttpServer.h"

#include <memory>

#include "TestCertificates.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QUrlQuery>

// Hands out plain sockets, or server-side TLS sockets with the test certificate.
class LocalTcpServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;
    bool tls = false;

protected:
    void incomingConnection(qintptr handle) override
    {
        if (!tls) {
            QTcpServer::incomingConnection(handle);
            return;
        }
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(QSslCertificate(TestCertificates::localhostCertificatePem()));
        socket->setPrivateKey(QSslKey(TestCertificates::localhostKeyPem(), QSsl::Rsa));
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
    quint16 start(quint16 port, bool tls)
    {
        stop();
        m_server = new LocalTcpServer(this);
        m_server->tls = tls;
        connect(m_server, &QTcpServer::newConnection, this, &LocalHttpWorker::onNewConnection);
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
        m_buffers.clear();
    }

private:
    void onNewConnection()
    {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    }
    void onReadyRead(QTcpSocket* socket);

    LocalHttpServer* m_owner;
    LocalTcpServer* m_server = nullptr;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};

void LocalHttpWorker::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buf = m_buffers[socket];
    buf += socket->readAll();
    const int headerEnd = buf.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    LocalHttpServer::Request req;
    const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    req.method = first.value(0);
    const QByteArray target = first.value(1);
    const int q = target.indexOf('?');
    req.path = q < 0 ? target : target.left(q);
    req.query = q < 0 ? QByteArray() : target.mid(q + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const int length = req.headers.value("content-length").toInt();
    if (buf.size() < headerEnd + 4 + length)
        return; // the body is still coming
    req.body = buf.mid(headerEnd + 4, length);
    buf.clear();
    m_owner->requests.append(req);

    const LocalHttpServer::Reply reply = m_owner->replyFor(req);
    if (reply.mode == LocalHttpServer::Reply::NoReply)
        return;
    if (reply.mode == LocalHttpServer::Reply::Close) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    if (reply.streamedBytes > 0) {
        out += "Connection: close\r\n\r\n";
        socket->write(out);
        auto left = std::make_shared<qint64>(reply.streamedBytes);
        auto more = [socket, left] {
            const qint64 piece = 64 * 1024;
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
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    socket->disconnectFromHost();
}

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

QList<QPair<QString, QString>> LocalHttpServer::Request::formItems() const
{
    const bool formBody = headers.value("content-type").startsWith("application/x-www-form-urlencoded");
    QByteArray raw = formBody ? body : query;
    raw.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(raw)).queryItems(QUrl::FullyDecoded);
}

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent), m_thread(new QThread), m_worker(new LocalHttpWorker(this))
{
    m_default.status = 404;
    m_default.body = "not found";
    m_thread->setObjectName(QStringLiteral("LocalHttpServer"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

LocalHttpServer::~LocalHttpServer()
{
    close();
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

bool LocalHttpServer::listen(quint16 port, bool tls)
{
    m_tls = tls;
    quint16 bound = 0;
    QMetaObject::invokeMethod(
        m_worker, [&] { bound = m_worker->start(port, tls); }, Qt::BlockingQueuedConnection);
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

void LocalHttpServer::setHandler(std::function<Reply(const Request&)> handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

LocalHttpServer::Reply LocalHttpServer::replyFor(const Request& request) const
{
    std::function<Reply(const Request&)> handler;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_handler)
            return m_replies.value(request.path, m_default);
        handler = m_handler;
    }
    return handler(request);
}
