#pragma once

#include "LocalHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

// A local stand-in for the agency's EFILE and NETFILE filing services, on a
// TLS server at 127.0.0.1 with the test certificate. It answers
//   POST /ebci/pfeo/ws/services/FileReturnService  (EFILE return)
//   POST /ebci/pfno/ws/services/FileReturnService  (NETFILE terms or return)
//   POST /ebci/efes/frrms/ws/services/FileFormService  (T1135 statement)
//   POST /ebci/tdws/esub/services/TRISWebService  (T1013 authorisation)
//   POST /ebci/rjpt/epads_ws/services/PadService  (pre-authorised debit)
// with canned reply files under tests/data/, telling the NETFILE terms
// request from the return by the request's element. Every request is checked
// for well-formed XML and logged; one that is not XML gets a SOAP fault.
//
// The runnable fake serves the same default replies, choosing the file by
// the request's element:
//   quillora_fakeserver tests/data/efile/reply-agency
// with EOLSERVER, NETFILESERVER and T1013SERVER set to "127.0.0.1:<port>" in gr_path.ini.
class FakeAgency
{
public:
    static const char* const efilePath;
    static const char* const netfilePath;
    static const char* const t1135Path;
    static const char* const trisPath;
    static const char* const padPath;

    // What the fake received.
    struct Received
    {
        QByteArray path;
        QByteArray element; // the request element's name without its prefix
        QByteArray body;
        bool wellFormed = false;
    };

    // The default replies are those of the runnable fake's folder
    // (replyFolder()), all accepting.
    FakeAgency();
    ~FakeAgency();

    // Starts listening; false when it cannot.
    bool start();
    // Stops answering: later posts fail to connect.
    void stop();
    // "127.0.0.1:<port>", the value of the configured service hosts (kept
    // after stop()).
    QString host() const;

    // Replies by files under tests/data/ (e.g. "efile/reply-efile-accepted.xml").
    void setEfileReply(const QString& dataFile, int status = 200);
    // The terms reply for a first filing and for a re-file.
    void setTermsReply(const QString& dataFile, int status = 200);
    void setRefileTermsReply(const QString& dataFile, int status = 200);
    void setNetfileReply(const QString& dataFile, int status = 200);
    void setT1135Reply(const QString& dataFile, int status = 200);
    void setTrisReply(const QString& dataFile, int status = 200);
    void setPadReply(const QString& dataFile, int status = 200);

    QList<Received> received() const;
    void clearReceived();

    // The local name of the first element in the SOAP body of a request
    // ("TermsAndConditionsRequest", "FileReturnRequest", ...); empty when
    // the body is not well-formed XML or has no such element.
    static QByteArray requestElement(const QByteArray& body, bool* wellFormed = nullptr);
    // The runnable fake's folder of replies, relative to tests/data/.
    static QString replyFolder();

private:
    void setReply(LocalHttpServer::Reply& reply, const QString& dataFile, int status);
    LocalHttpServer::Reply answer(const LocalHttpServer::Request& request);

    LocalHttpServer m_server;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QList<Received> m_received;
    LocalHttpServer::Reply m_efile;
    LocalHttpServer::Reply m_terms;
    LocalHttpServer::Reply m_refileTerms;
    LocalHttpServer::Reply m_netfile;
    LocalHttpServer::Reply m_t1135;
    LocalHttpServer::Reply m_tris;
    LocalHttpServer::Reply m_pad;
};
