#pragma once

#include "LocalHttpServer.h"

#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>

// A local fake of the Sealbook e-signature service over TLS on 127.0.0.1,
// answering from the canned replies under tests/data/sealbook/ (the folder
// the runnable fake serves too; "@BASE@" in a reply stands for the server's
// own address). It checks what the real service checks:
//   POST /api/user/login               form items "email" and "password"
//   POST /api/signature-requests       Basic credentials (multipart upload)
//   POST /api/signature-requests/<id>  Bearer token
//   POST /api/filing                   Basic credentials
//   POST /api/templates/latest         Bearer token
//   GET  /templates/...                the template files
// A failed check is answered with 401 and a JSON "message".
class FakeSealbook
{
public:
    FakeSealbook();
    ~FakeSealbook();

    bool isListening() const { return server.port() != 0; }
    // "https://127.0.0.1:<port>", the SealbookServer to configure.
    QString baseUrl() const;

    // Replaces the reply to one method and path (e.g. a status reply, a 404
    // for a template file); the checks above still come first.
    void setReply(const QByteArray& method, const QByteArray& path, const LocalHttpServer::Reply& reply);
    void setReply(const QByteArray& method, const QByteArray& path, int status, const QByteArray& body);
    // Runs on every request, in the server's thread, before it is answered.
    void setOnRequest(std::function<void(const LocalHttpServer::Request&)> action);
    // Forgets the replaced replies and the action.
    void clearReplies();

    // The bytes of a canned file under tests/data/sealbook/, with "@BASE@" replaced.
    QByteArray canned(const QString& relativePath) const;

    // The account the service knows.
    static QString accountEmail();
    static QString accountPassword();
    // The token the canned login hands out.
    static QByteArray accessToken();

    LocalHttpServer server;

private:
    LocalHttpServer::Reply answer(const LocalHttpServer::Request& request) const;

    mutable QMutex m_mutex;
    QMap<QPair<QByteArray, QByteArray>, LocalHttpServer::Reply> m_overrides;
    std::function<void(const LocalHttpServer::Request&)> m_onRequest;
};
