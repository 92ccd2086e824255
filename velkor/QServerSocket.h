#pragma once

#include <QTcpServer>

class QTcpSocket;

// A small local server: listens on 127.0.0.1 at the given port as soon as it
// is made, and reports the bytes each connection sends. The receiver answers
// on the socket (and closes it) itself.
class QServerSocket : public QObject
{
    Q_OBJECT
public:
    QServerSocket(quint16 port, QObject* parent = nullptr);
    ~QServerSocket() override;

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // Stops listening and drops open connections.
    void close();

signals:
    void dataReceived(QTcpSocket* socket, const QByteArray& bytes);

private:
    void onNewConnection();

    QTcpServer m_server;
};
