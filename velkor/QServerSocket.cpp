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
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { emit dataReceived(socket, socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
