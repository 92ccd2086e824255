#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class LocalHttpWorker;
class QThread;

// A small HTTP/1.1 server on 127.0.0.1 for tests of the web clients: canned
// replies by path (or from a handler), and a log of every request received.
// It serves from a thread of its own, so a client may wait for it in any
// way: a synchronous client spinning a local event loop, or one blocking a
// worker thread. A request is in the log before its reply is sent.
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
        // Above 0: in place of body, that many bytes of '1', sent without a
        // length header in pieces of 64 KiB as the client takes them, so the
        // server never holds more than a piece.
        qint64 streamedBytes = 0;
    };

    // The requests received so far, readable from any thread. Elements are
    // handed out by value.
    class RequestLog
    {
    public:
        RequestLog() = default;
        RequestLog(const RequestLog& other) : m_list(other.list()) {}
        RequestLog& operator=(const RequestLog& other);

        QList<Request> list() const;
        operator QList<Request>() const { return list(); }
        int size() const;
        bool isEmpty() const { return size() == 0; }
        Request value(int i) const;
        Request at(int i) const { return value(i); }
        Request operator[](int i) const { return value(i); }
        Request first() const { return value(0); }
        Request last() const { return value(size() - 1); }
        void clear();
        void append(const Request& request);

    private:
        mutable QMutex m_mutex;
        QList<Request> m_list;
    };

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 at a free port (or the given one). With tls set,
    // it speaks HTTPS with the test certificate (TestCertificates.h).
    bool listen(quint16 port = 0, bool tls = false);
    void close();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" (https for a TLS server) followed by path.
    QString url(const QString& path = QStringLiteral("/")) const;

    void setReply(const QByteArray& path, const Reply& reply);
    void setReply(const QByteArray& path, int status, const QByteArray& body);
    // Used for paths without a reply of their own (404 "not found" by default).
    void setDefaultReply(const Reply& reply);
    // When set, decides every reply. It runs in the server's thread.
    void setHandler(std::function<Reply(const Request&)> handler);

    RequestLog requests;

private:
    friend class LocalHttpWorker;
    // The reply to a request, decided under the lock.
    Reply replyFor(const Request& request) const;

    QThread* m_thread;
    LocalHttpWorker* m_worker;
    bool m_tls = false;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QMap<QByteArray, Reply> m_replies;
    Reply m_default;
    std::function<Reply(const Request&)> m_handler;
};
