#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

class DlgTDDProgressWait;
class QTextStream;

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
    bool isBusy() const { return busy; }
    void clearBusy() { busy = false; }

    // Hands (step, code) to the owner dialog on the GUI thread; dropped when
    // the download has no owner.
    void reportProgress(int step, int code);

    // Reads the agency's data reply: one record per taxpayer item; the items
    // of the requested taxpayers (matched by the SHA-256 of their S.I.N.) are
    // stored with their XML exactly as sent and their HTML report. log may be
    // null. Returns the number of items met, -2 for a reply that is not XML,
    // -5 when it has no tax-data delivery.
    int parseTaxDataResponse(QTextStream* log, const QByteArray& reply);

private:
    std::atomic<bool> busy{false};
    QByteArray stageToken;
    QByteArray callbackToken;
    DlgTDDProgressWait* owner = nullptr;
    qint16 kind = 1;
    QString taxYearText;
    int taxYear = 0;
    QStringList sinList;
};
