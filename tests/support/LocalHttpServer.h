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
// replies by method and path (from files under tests/data/ or made in code),
// or from handlers, and a log of every request received. One server can
// stand for several services at once, each on paths of its own.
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

        // One part of a multipart/form-data body.
        struct Part {
            QByteArray name;
            QByteArray fileName;    // empty for a plain item
            QByteArray contentType; // empty when the part has none
            QByteArray body;
        };
        // The parts of a multipart body, in order; empty for any other body.
        QList<Part> multipartParts() const;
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
        // When not negative, the Content-Length sent instead of the body's
        // size: a larger one makes a reply cut short.
        int declaredLength = -1;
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

    // The certificate a TLS server shows (TestCertificates.h).
    enum class Certificate {
        Trusted,   // for 127.0.0.1 and localhost, by the test authority
        OtherHost, // by the test authority, for another host name
        Untrusted  // for 127.0.0.1, by an authority nobody trusts
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 at a free port (or the given one). With tls set,
    // it speaks HTTPS with the given certificate.
    bool listen(quint16 port = 0, bool tls = false, Certificate certificate = Certificate::Trusted);
    void close();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" (https for a TLS server) followed by path.
    QString url(const QString& path = QStringLiteral("/")) const;

    void setReply(const QByteArray& path, const Reply& reply);
    void setReply(const QByteArray& path, int status, const QByteArray& body);
    // Used for paths without a reply of their own (404 "not found" by default).
    void setDefaultReply(const Reply& reply);
    // When set, decides every reply that no route decides. It runs in the
    // server's thread.
    void setHandler(Handler handler);
    // A reply or a handler for one method ("POST", "GET", ...) and path. Routes
    // come first, then the handler, then the replies by path alone.
    void setRoute(const QByteArray& method, const QByteArray& path, const Reply& reply);
    void setRoute(const QByteArray& method, const QByteArray& path, Handler handler);

    // The path of a file under tests/data/.
    static QString dataPath(const QString& relativePath);
    // A reply whose body is the file under tests/data/ (a failed test when it
    // is missing); the content type follows the file's suffix unless given.
    static Reply fileReply(const QString& relativePath, int status = 200,
                           const QByteArray& contentType = QByteArray());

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
    QMap<QPair<QByteArray, QByteArray>, Handler> m_routes;
    Reply m_default;
    Handler m_handler;
};
