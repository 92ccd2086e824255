/*
 * Wraps a QTcpServer on the loopback address and connects each accepted socket to a per-socket
 * read handler. A running byte total kept as a property on each socket enforces the per-connection
 * bound.
 */
#include "QServerSocket.h"

#include <QTcpSocket>

QServerSocket::QServerSocket(quint16 port, QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &QServerSocket::onNewConnection);
    m_server.listen(QHostAddress::LocalHost, port);
}

QServerSocket::~QServerSocket() = default;

void QServerSocket::close()
{
    m_server.close();
    for (QTcpSocket* s : m_server.findChildren<QTcpSocket*>())
        s->abort();
}

void QServerSocket::onNewConnection()
{
    // Every pending connection is drained, since one signal can stand for several connections;
    // each socket deletes itself after it disconnects.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void QServerSocket::onReadyRead(QTcpSocket* socket)
{
    static const char kReceived[] = "quilloraBytesReceived";
    const qint64 before = socket->property(kReceived).toLongLong();
    // Never take in more than one byte past the bound.
    const QByteArray bytes = socket->read(m_maxBytes - before + 1);
    const qint64 total = before + bytes.size();
    if (total > m_maxBytes) {
        socket->abort();
        return;
    }
    socket->setProperty(kReceived, total);
    if (!bytes.isEmpty())
        emit dataReceived(socket, bytes);
}
