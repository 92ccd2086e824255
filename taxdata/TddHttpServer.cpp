/*
 * Runs the program's single local HTTP listener, which the progress dialog binds to and which
 * waits for the browser's return from the sign-in page. Each received request is matched against
 * the callback paths, and the token after "?t=" is handed to the web service. A short HTML or
 * plain-text reply is written back. When the token is usable and no step is running, a
 * ThreadTDDGetData worker is started. The dialog binds with instance and unbinds with release, and
 * progress reaches that dialog through the service's reportProgress.
 */
#include "TddHttpServer.h"

#include "DlgTDDProgressWait.h"
#include "ThreadTDDGetData.h"

#include <AppGlobals.h>
#include <QServerSocket.h>
#include <TabWndApp.h>
#include <TemplateFiller.h>

#include <QTcpSocket>

// The log path is read once here, so a server made while no application instance exists never
// logs.
TddHttpServer::TddHttpServer()
{
    if (const TabWndApp* app = TabWndApp::instance()) {
        CString path;
        app->getTddLogPath(path, 1);
        logPath = path;
    }
}

TddHttpServer::~TddHttpServer()
{
    stopServer();
}

TddHttpServer* TddHttpServer::instance(DlgTDDProgressWait* dialog)
{
    // Made on the first call and not deleted here; every later call only rebinds the owner, so the
    // latest dialog gets the progress.
    static TddHttpServer* server = new TddHttpServer;
    server->owner = dialog;
    server->service.setOwner(dialog);
    return server;
}

void TddHttpServer::release(DlgTDDProgressWait* dialog)
{
    // Only the bound dialog can unbind, so an older dialog closing after a newer one took over
    // leaves the newer binding in place.
    if (owner != dialog)
        return;
    owner = nullptr;
    service.setOwner(nullptr);
}

void TddHttpServer::log(const char* line) const
{
    if (!logPath.isEmpty())
        appendLogLine(logPath, line);
}

int TddHttpServer::startServer(quint16 port)
{
    // Stopping first keeps at most one listener alive.
    stopServer();
    auto* s = new QServerSocket(port, this);
    if (!s->isListening()) {
        delete s;
        log("http server exception in start\n");
        // Step 1000 is the terminal step, so the dialog sees the start failure as the end of the
        // download.
        service.reportProgress(1000, 200);
        return 200;
    }
    connect(s, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
    socket = s;
    log("http server up\n");
    return 0;
}

void TddHttpServer::stopServer()
{
    if (!socket)
        return;
    log("http server down\n");
    socket->close();
    delete socket;
    socket = nullptr;
}

QByteArray TddHttpServer::readCallbackToken(const QByteArray& request, const char* path)
{
    // Example: path "/taxdata" gives "GET /taxdata?t=", and "GET /taxdata?t=ab%2F&x=1 HTTP/1.0"
    // yields "ab%2F&x=1".
    const QByteArray prefix = QByteArray("GET ") + path + "?t=";
    if (!request.startsWith(prefix))
        return QByteArray();
    int end = prefix.size();
    while (end < request.size() && !QChar::isSpace(uchar(request[end])))
        ++end;
    return request.mid(prefix.size(), end - prefix.size());
}

void TddHttpServer::dataReceived(QTcpSocket* client, const QByteArray& request)
{
    if (!client)
        return;
    // Oversized requests are aborted without any answer or progress.
    if (request.size() > MaxRequest) {
        client->abort();
        return;
    }
    try {
        service.reportProgress(25, 0);
        bool usable = false;
        bool logout = false;
        const auto takeToken = [&](const char* path) {
            service.reportProgress(30, 0);
            // setCallbackToken returns true for an unusable token, hence the negation.
            usable = !service.setCallbackToken(readCallbackToken(request, path));
        };
        // A match must come after the request method, so position 0 does not count. A request that
        // reaches the standby marker gets no reply and starts nothing.
        if (request.indexOf("/taxdata") > 0)
            takeToken("/taxdata");
        if (request.indexOf("/TAXDATA") > 0)
            takeToken("/TAXDATA");
        else if (request.indexOf("/quilnoa") > 0)
            takeToken("/quilnoa");
        else if (request.contains("/logout"))
            logout = true;
        else if (request.contains("standby5173"))
            return;

        QByteArray head = "HTTP/1.0 200 OK\n";
        QByteArray body;
        if (usable) {
            service.reportProgress(40, 0);
            head += "Content-Type: text/html\n";
            CStringKeyMap keys;
            if (const TabWndApp* app = TabWndApp::instance())
                keys["crajsurl"] = app->config.taxDataEndpoint(15);
            processTemplatePartInString(body, QStringLiteral(":/tdd/tdd/tdd_logouthtml.xmt"), keys, 0);
        } else {
            head += "Content-Type: text/plain\n";
            body = logout ? "You have logged out of CRA secure session!" : "Hello from Quillora 2025";
        }
        // Headers end with a bare newline. The length is taken from the body actually sent.
        head += "Content-Length: " + QByteArray::number(body.size()) + "\n\n";
        client->write(head + body);
        client->flush();

        // The reply is flushed before the fetch starts. tryBusy lets a repeated callback start no
        // second worker. The worker's parent is the dialog when one is bound, else the server.
        if (usable && service.tryBusy()) {
            auto* worker = new ThreadTDDGetData(&service, owner ? static_cast<QObject*>(owner) : this);
            worker->start(QThread::InheritPriority);
        }
    } catch (...) {
        // Any exception ends the download as step 1000 with code 0.
        log("svr accept exception\n");
        service.reportProgress(1000, 0);
    }
}
