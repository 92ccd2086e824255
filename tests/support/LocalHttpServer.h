#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class QTcpSocket;
class LocalTcpServer;

// A small HTTP/1.1 server on 127.0.0.1 for tests of the web clients: canned
// replies by path (or from a handler), and a log of every request received.
// It runs in the test's thread; a synchronous client that spins an event loop
// (QWebClient) is served while it waits.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;  // without the query
        QByteArray query; // raw, without "?"
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        // The form items of the query or of a url-encoded body, in order.
        QList<QPair<QString, QString>> formItems() const;
    };
    struct Reply {
        enum Mode {
            Answer,  // status line, headers and body
            NoReply, // keep the connection open and never answer
            Close    // close the connection without answering
        };
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain; charset=utf-8";
        Mode mode = Answer;
    };

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 at a free port (or the given one). With tls set,
    // it speaks HTTPS with the test certificate (TestCertificates.h).
    bool listen(quint16 port = 0, bool tls = false);
    void close();
    quint16 port() const;
    // "http://127.0.0.1:<port>" (https for a TLS server) followed by path.
    QString url(const QString& path = QStringLiteral("/")) const;

    void setReply(const QByteArray& path, const Reply& reply) { m_replies.insert(path, reply); }
    void setReply(const QByteArray& path, int status, const QByteArray& body);
    // Used for paths without a reply of their own (404 "not found" by default).
    void setDefaultReply(const Reply& reply) { m_default = reply; }
    // When set, decides every reply.
    void setHandler(std::function<Reply(const Request&)> handler) { m_handler = std::move(handler); }

    QList<Request> requests;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    LocalTcpServer* m_server;
    bool m_tls = false;
    QMap<QByteArray, Reply> m_replies;
    Reply m_default;
    std::function<Reply(const Request&)> m_handler;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};
