#include "LocalHttpServer.h"

#include "TestCertificates.h"

#include <QHostAddress>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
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

QList<QPair<QString, QString>> LocalHttpServer::Request::formItems() const
{
    const bool formBody = headers.value("content-type").startsWith("application/x-www-form-urlencoded");
    QByteArray raw = formBody ? body : query;
    raw.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(raw)).queryItems(QUrl::FullyDecoded);
}

LocalHttpServer::LocalHttpServer(QObject* parent) : QObject(parent), m_server(new LocalTcpServer(this))
{
    m_default.status = 404;
    m_default.body = "not found";
    connect(m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::listen(quint16 port, bool tls)
{
    m_tls = tls;
    m_server->tls = tls;
    return m_server->listen(QHostAddress::LocalHost, port);
}

void LocalHttpServer::close()
{
    m_server->close();
}

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(path);
}

void LocalHttpServer::setReply(const QByteArray& path, int status, const QByteArray& body)
{
    Reply r;
    r.status = status;
    r.body = body;
    m_replies.insert(path, r);
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buf = m_buffers[socket];
    buf += socket->readAll();
    const int headerEnd = buf.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request req;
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
    requests.append(req);

    const Reply reply = m_handler ? m_handler(req) : m_replies.value(req.path, m_default);
    if (reply.mode == Reply::NoReply)
        return;
    if (reply.mode == Reply::Close) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    socket->disconnectFromHost();
}
