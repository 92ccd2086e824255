#pragma once

#include "TddWebService.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class DlgTDDProgressWait;
class QServerSocket;
class QTcpSocket;

// The local server that receives the browser's return from the agency's
// sign-in page: it answers with a short page, stores the callback token in
// the web service and starts the data fetch. It owns the program's one
// TddWebService and lives until the process ends; it runs on the GUI thread.
class TddHttpServer : public QObject
{
    Q_OBJECT

public:
    // The largest request taken; a longer one is dropped unanswered.
    enum { MaxRequest = 8192 };

    // The server, made on the first call; binds the dialog as the owner of
    // the server and of its web service.
    static TddHttpServer* instance(DlgTDDProgressWait* dialog);
    // Unbinds the dialog when it is the owner (a dialog that goes away).
    void release(DlgTDDProgressWait* dialog);
    ~TddHttpServer() override;

    TddWebService& webService() { return service; }
    // Listens on 127.0.0.1 at the port (replacing a running server): 0, or
    // 200 when it cannot listen (reported as (1000, 200)).
    int startServer(quint16 port);
    void stopServer();
    bool isRunning() const { return socket != nullptr; }

    // The callback token of a request that begins "GET <path>?t=": the
    // characters after "t=" up to the next blank (further query items
    // included); empty for a request that does not begin so.
    static QByteArray readCallbackToken(const QByteArray& request, const char* path);

public slots:
    void dataReceived(QTcpSocket* client, const QByteArray& request);

private:
    TddHttpServer();
    void log(const char* line) const;

    TddWebService service;
    QString logPath;
    QServerSocket* socket = nullptr;
    DlgTDDProgressWait* owner = nullptr;
};
