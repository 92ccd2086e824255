#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <QMutex>

#include <atomic>

class DlgTDDProgressWait;
class QTextStream;
class TiXmlDocument;

// The state of one tax-data download and the client of the agency's
// tax-data services: the requested taxpayers and tax year, the tokens of the
// exchange, and the parsing and storing of the data reply. One object is
// reused by every download; the progress dialog that runs a download owns
// it for that time and receives its progress.
class TddWebService
{
public:
    TddWebService();
    virtual ~TddWebService();

    TddWebService(const TddWebService&) = delete;
    TddWebService& operator=(const TddWebService&) = delete;

    // The tax year ("2025") and the kind (1 tax data, 2 notices of assessment).
    void setTaxYearAndKind(const QString& year, int kind);
    const QString& getTaxYearText() const { return taxYearText; }
    int getTaxYear() const { return taxYear; }
    int getKind() const { return kind; }

    // The S.I.N.s the download asks for, in the owner dialog's order.
    void setSinList(const QStringList& sins) { sinList = sins; }
    const QStringList& getSinList() const { return sinList; }

    // Set while a worker runs a step of this download.
    void setBusy() { busy = true; }
    // Sets the flag when it was clear; false when another step sequence holds it.
    bool tryBusy()
    {
        bool expected = false;
        return busy.compare_exchange_strong(expected, true);
    }
    bool isBusy() const { return busy; }
    void clearBusy() { busy = false; }

    // The progress dialog of the current download (not owned).
    void setOwner(DlgTDDProgressWait* dialog) { owner = dialog; }
    DlgTDDProgressWait* getOwner() const { return owner; }

    // Hands (step, code) to the owner dialog on the GUI thread; dropped when
    // the download has no owner or the owner is disabled.
    void reportProgress(int step, int code);

    // Stores the URL-decoded token of the browser's callback; true when it is
    // not usable (shorter than 6 characters, or longer than 2048).
    bool setCallbackToken(const QByteArray& raw);
    QByteArray getCallbackToken() const;
    const QByteArray& getStageToken() const { return stageToken; }

    // The Stage step: 0, or -5 (no owner), -10 (template), -20 / -99 (post),
    // 100 (the agency refused). Reports its steps.
    int stageRequest();
    // Opens the signed authorisation address in the browser: 0, or 99 when
    // the desktop refused it.
    int openAuthUrl();
    // The authorisation address for the current stage token.
    QString buildAuthUrl() const;
    // Up to three Get requests until the data arrives: 20 with the data
    // parsed and stored, 0 after three "not ready" answers, 10, -10, -20,
    // -99 or the agency's other code. Every end but 20 reports (1000, code).
    int fetchDataLoop();
    int buildStageRequest(const QString& year, int kind, QByteArray& out);
    int buildGetRequest(const QString& year, int kind, const QByteArray& token, QByteArray& out);
    // One POST to the service of the kind: 0, -20 when it failed, -99.
    int postRequest(const QByteArray& request, QByteArray& response);

    // Reads the agency's notice reply: each requested taxpayer's notice is
    // stored as an HTML file and a row (or a message without its T1 notice).
    // The number of notices met; 0 when there are none or an item has no
    // identifier (the parse stops there); -2 not XML; -5 no notices.
    int parseNoaResponse(QTextStream* log, const QByteArray& reply);

    // The failure code reported after three "not ready" answers.
    enum { NoDataAfterTries = -30 };

    // The wait between two Get requests (4000 ms); tests shorten it, and with
    // it the readers' pause after their first step (1000 ms at most).
    static void setRetryPause(int ms);

    // Reads the agency's data reply: one record per taxpayer item; the items
    // of the requested taxpayers (matched by the SHA-256 of their S.I.N.) are
    // stored with their XML exactly as sent and their HTML report. log may be
    // null. Returns the number of items met, -2 for a reply that is not XML,
    // -5 when it has no tax-data delivery.
    int parseTaxDataResponse(QTextStream* log, const QByteArray& reply);

private:
    // The opening of both reply readers: the log lines, steps 80 and 81 and
    // the parse; false for a text that is not well-formed XML.
    bool openReply(QTextStream* log, const QByteArray& reply, TiXmlDocument& doc);
    // The requested S.I.N.s by the lower-case hex SHA-256 of their bytes.
    QHash<QByteArray, QString> requestedSins() const;
    int fillRequest(const char* templateName, const QString& year, const char* tagKey, const char* tag,
                    const QByteArray* token, QByteArray& out);

    std::atomic<bool> busy{false};
    QByteArray stageToken;
    mutable QMutex tokenMutex; // the callback token: set on the GUI thread, read by the fetch
    QByteArray callbackToken;
    DlgTDDProgressWait* owner = nullptr;
    qint16 kind = 1;
    QString taxYearText;
    int taxYear = 0;
    QStringList sinList;
};
