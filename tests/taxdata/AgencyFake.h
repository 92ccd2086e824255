/*
 * The Agency serves one fixed path and checks each request's digest against credential(4) before
 * answering; Stage requests are kept in stageBody and answered with stageAnswer, while Get
 * requests have their token recorded and take the next code from the list set by setGetAnswers.
 * The handler and the test's accessors share the answer and token lists under one mutex, and
 * install() must run before the client calls the endpoints.
 */
#pragma once

// A local TLS stand-in for the agency's tax-data service: the Stage route
// answers stageAnswer, the Get route the codes of getAnswers in turn (the data
// reply for "20"); both refuse a request whose WS-Security digest does not
// match the credential. install() points the tax-data endpoints at it.

#include "TaxDataFixtures.h"

#include <LocalHttpServer.h>
#include <QWebClient.h>
#include <TabWndApp.h>
#include <TestCertificates.h>

#include <QCryptographicHash>
#include <QMutex>
#include <QSslCertificate>

namespace fake {

// Points the application's run folder and database at the temporary home.
inline bool useTemporaryHome(const QString& home)
{
    TabWndApp* app = TabWndApp::instance();
    app->runDir = home;
    app->separator = QStringLiteral("/");
    CString folder = home;
    // Fails without touching dbPath when openDatabase reports a non-zero result.
    if (app->dbManager.openDatabase(folder) != 0)
        return false;
    app->dbPath = folder;
    return true;
}

inline const char* credential(int slot)
{
    static const char* const c[] = {"Cred2Cred2Cred2Cred2Cred2Cred2C2", "Cred4Cred4Cred4Cred4Cred4Cred4C4",
                                    "Cred6Cred6Cred6Cred6Cred6Cred6C6", "Cred8Cred8Cred8Cred8Cred8Cred8C8"};
    // Meant for slots 2, 4, 6 and 8, which map to indices 0 to 3 through slot / 2 - 1.
    return c[slot / 2 - 1];
}

inline QByteArray envelope(const QByteArray& inner)
{
    return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>" + inner +
           "</soapenv:Body></soapenv:Envelope>";
}

inline QByteArray response(const char* element, const QByteArray& code, const QByteArray& token)
{
    return envelope("<ns2:" + QByteArray(element) + "><ReturnCode>" + code + "</ReturnCode><TokenIdentifier>" + token +
                    "</TokenIdentifier></ns2:" + QByteArray(element) + ">");
}

inline QByteArray between(const QByteArray& text, const QByteArray& open, const QByteArray& close)
{
    const int a = text.indexOf(open);
    const int b = text.indexOf(close, a + open.size());
    // Returns the bytes between the first open and the next close after it, or an empty array when
    // either is missing; for "<a>x</a>" with open "<a>" and close "</a>" it gives "x".
    return a < 0 || b < 0 ? QByteArray() : text.mid(a + open.size(), b - a - open.size());
}

// True when the request's WS-Security digest is the one the credential gives.
inline bool digestHolds(const QByteArray& body, const QByteArray& credential)
{
    const QByteArray created = between(body, "<wsu:Created>", "</wsu:Created>");
    const QByteArray nonce = QByteArray::fromBase64(between(body, "#Base64Binary\">", "</wsse:Nonce>"));
    const QByteArray sent = between(body, "#PasswordDigest\">", "</wsse:Password>");
    // The digest is the Base64 SHA-1 of the decoded nonce, the Created text and the credential, in
    // that order; an empty Created or any other nonce fails.
    return !created.isEmpty() && nonce == "brimvaletorn7304" &&
           sent == QCryptographicHash::hash(nonce + created + credential, QCryptographicHash::Sha1).toBase64();
}

class Agency
{
public:
    // Starts the fake and points the endpoint slots (credentials, service host
    // and paths, sign-in host) at it; software code "097".
    bool install()
    {
        TestCertificates::trustTestAuthority();
        if (!server.listen(0, true))
            return false;
        host = QStringLiteral("127.0.0.1:%1").arg(server.port()).toLatin1();
        CT1AppConfig& config = TabWndApp::instance()->config;
        config.CompabEnable = 0;
        config.EfileSoftwareCode = "097";
        auto& e = config.taxDataEndpoints;
        // Credential slots 2, 4, 6 and 8 go to indices 1, 3, 5 and 7; indices 8 to 14 hold the
        // host, service paths and sign-in addresses.
        for (int slot : {2, 4, 6, 8})
            e[slot - 1] = credential(slot);
        e[8] = host.constData();
        e[9] = "/ebci/awsc/tdd/ws/";
        e[10] = "/TaxDataDeliveryService";
        e[11] = "/NoticeOfAssessmentService";
        e[12] = "signin.example";
        e[13] = "/gol-ged/awsc/tdd/auth/start";
        e[14] = "https://signin.example/gol-ged/awsc/tdd/auth/pub/js/cra.js";
        server.setHandler([this](const LocalHttpServer::Request& r) { return answer(r); });
        return true;
    }

    void setGetAnswers(const QList<QByteArray>& codes)
    {
        QMutexLocker lock(&mutex);
        getAnswers = codes;
        // Clearing the tokens restarts the tok-N numbering of Get replies.
        getTokens.clear();
    }
    QList<QByteArray> tokens()
    {
        QMutexLocker lock(&mutex);
        return getTokens;
    }

    LocalHttpServer server;
    QByteArray host;
    QByteArray stageAnswer = response("StageTDDEFileResponse", "0", "STAGE-1");
    QByteArray stageBody;
    QByteArray dataReply = fixtures::reply({fixtures::bareItem(fixtures::sinHash("046454286")),
                                            fixtures::bareItem(fixtures::sinHash("123456782"))});

private:
    LocalHttpServer::Reply answer(const LocalHttpServer::Request& r)
    {
        QMutexLocker lock(&mutex);
        LocalHttpServer::Reply reply;
        reply.contentType = "text/xml; charset=UTF-8";
        // Any other path, or a digest not made with credential(4), gets a 500 fault, and nothing
        // is recorded.
        if (r.path != "/ebci/awsc/tdd/ws/2025/TaxDataDeliveryService" || !digestHolds(r.body, credential(4))) {
            reply.status = 500;
            reply.body = envelope("<soapenv:Fault><faultstring>refused</faultstring></soapenv:Fault>");
            return reply;
        }
        if (r.body.contains("<StageTDDEFile")) {
            stageBody = r.body;
            reply.body = stageAnswer;
            return reply;
        }
        getTokens << between(r.body, "<TokenIdentifier>", "</TokenIdentifier>");
        // Codes are consumed in order and "99" answers once they run out; with {"0", "20"} the
        // first Get gets code 0 and token tok-1, the second the data reply.
        const QByteArray code = getAnswers.isEmpty() ? QByteArray("99") : getAnswers.takeFirst();
        reply.body = code == "20" ? dataReply
                                  : response("GetTDDEFileResponse", code, "tok-" + QByteArray::number(getTokens.size()));
        return reply;
    }

    QMutex mutex;
    QList<QByteArray> getAnswers;
    QList<QByteArray> getTokens;
};

} // namespace fake
