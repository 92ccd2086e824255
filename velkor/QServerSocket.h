#pragma once

#include <QTcpServer>

class QTcpSocket;

// A small local server: listens on 127.0.0.1 at the given port as soon as it
// is made, and reports the bytes each connection sends. The receiver answers
// on the socket (and closes it) itself. A connection that sends more than
// maxBytesPerConnection() in all is dropped without a signal for the chunk
// that went past the bound.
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

    qint64 maxBytesPerConnection() const { return m_maxBytes; }
    // At least 1; 8 KiB unless set.
    void setMaxBytesPerConnection(qint64 bytes) { m_maxBytes = bytes < 1 ? 1 : bytes; }

signals:
    void dataReceived(QTcpSocket* socket, const QByteArray& bytes);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    QTcpServer m_server;
    qint64 m_maxBytes = 8 * 1024;
};
