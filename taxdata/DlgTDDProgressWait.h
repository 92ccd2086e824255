#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>

class QTimer;
class TddHttpServer;
class ThreadTDDGetWebAuth;

namespace Ui {
class DlgTDDProgressWait;
}

// Runs one download of tax data (kind 1) or notices of assessment (kind 2)
// for a list of S.I.N.s: starts the authorisation worker when shown, the
// callback server when the browser step is reached, shows each step, and
// closes itself shortly after the last one. Every way out stops the timer
// and the callback server and waits for the workers before returning.
class DlgTDDProgressWait : public QDialog
{
    Q_OBJECT

public:
    DlgTDDProgressWait(int kind, QList<QByteArray>* sins, QWidget* parent = nullptr);
    ~DlgTDDProgressWait() override;

    // A step of the download (on the GUI thread): stores it and shows its message.
    virtual int setProgress(int step, int code);
    int getStep() const { return step; }
    const QString& getMessage() const { return message; }
    int getKind() const { return kind; }

    void done(int result) override;

    // Records saved by the download (written by the fetch before its last report).
    std::atomic<int> savedCount{0};
    // Per-taxpayer messages of the notice download, shown by the caller afterwards.
    QMap<QByteArray, QString> messagesByTaxpayer;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void timerTimeout();

private:
    // Stops the timer and the callback server, then waits for the workers.
    void finish();

    Ui::DlgTDDProgressWait* ui;
    int step = 0;
    QString message;
    int shownStep = -1;
    QTimer* timer;
    QList<QByteArray>* sinList;
    qint16 kind;
    TddHttpServer* server = nullptr;
    ThreadTDDGetWebAuth* authWorker = nullptr;
    bool finished = false;
};
