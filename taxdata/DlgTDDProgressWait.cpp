/*
 * Modal progress dialog for one download. On show it gives the shared web service the tax year,
 * the kind and the S.I.N.s, then starts the authorisation worker thread, or parses a saved reply
 * when the configuration names one. setProgress stores a step and its text; a one-second timer
 * shows them, starts the local HTTP server at step 20 and closes the dialog once the step passes
 * 98. finish stops the timer and the server and waits for every child thread; it runs from done
 * and from the destructor.
 */
#include "DlgTDDProgressWait.h"
#include "ui_DlgTDDProgressWait.h"

#include "TddHttpServer.h"
#include "TddWebService.h"
#include "ThreadTDDGetData.h"
#include "ThreadTDDGetWebAuth.h"

#include <CReturnSettings.h>
#include <TabWndApp.h>
#include <VelkorUtils.h>

#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>

// The timer already runs before the dialog is shown.
DlgTDDProgressWait::DlgTDDProgressWait(int k, QList<QByteArray>* sins, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgTDDProgressWait), timer(new QTimer(this)), sinList(sins), kind(qint16(k))
{
    ui->setupUi(this);
    setWindowTitle(kind == 1 ? QStringLiteral("Auto-fill My Return Progress") : QStringLiteral("View NOA Progress"));
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
    timer->start();
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    finish();
    // The shared server is released only after finish has stopped it and its workers.
    if (server)
        server->release(this);
    delete ui;
}

void DlgTDDProgressWait::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(step);
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setFormat(QStringLiteral("Loading..."));
    ui->progressBar->setAlignment(Qt::AlignCenter);
    server = TddHttpServer::instance(this);
    TddWebService& service = server->webService();
    service.setTaxYearAndKind(QStringLiteral("2025"), kind);
    QStringList sins;
    if (sinList)
        for (const QByteArray& s : *sinList)
            sins << QString::fromUtf8(s);
    service.setSinList(sins);

    const TabWndApp* app = TabWndApp::instance();
    const QString replay = app ? QString(app->config.TDDDataFile) : QString();
    if (replay.isEmpty()) {
        // The worker is made only once, so a second show starts no other thread.
        if (!authWorker) {
            authWorker = new ThreadTDDGetWebAuth(&service, this);
            authWorker->start(QThread::InheritPriority);
        }
        return;
    }
    // A saved reply of the agency is parsed instead of calling the services.
    CString logPath;
    app->getTddLogPath(logPath, 0);
    QFile file(logPath);
    // When the log cannot be opened, the parser gets a null stream.
    const bool open = file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    QTextStream log(&file);
    QByteArray reply;
    loadFileToString(replay, reply);
    const int n = kind == 1 ? service.parseTaxDataResponse(open ? &log : nullptr, reply)
                            : service.parseNoaResponse(open ? &log : nullptr, reply);
    savedCount = n;
}

// At step 99 the saved count is code minus 1000, never below 0: code 1003 gives "3 record(s) ...
// (1003)". Step 1000 is tested before the general s > 100 case. Steps not listed keep the earlier
// text.
int DlgTDDProgressWait::setProgress(int s, int code)
{
    step = s;
    if (s == 10)
        message = QStringLiteral("Start to token request ...");
    else if (s == 20)
        message = QStringLiteral("You are about to be redirected to CRA secure server to authorize Auto-fill My Return ...");
    else if (s == 50)
        message = QStringLiteral("Start to receive data ...");
    else if (s == 99)
        message = QStringLiteral("%1 record(s) saved into tax data locally (%2).").arg(qMax(0, code - 1000)).arg(code);
    else if (s == 1000)
        message = code == 100 ? QStringLiteral("initial web service handshake failed, code = %1").arg(code)
                              : QStringLiteral("some error occured, code = %1").arg(code);
    else if (s > 100)
        message = QStringLiteral("some unpected error occured, code = %1 - %2.").arg(s).arg(code);
    ui->lblStatus->setText(message);
    return 0;
}

void DlgTDDProgressWait::timerTimeout()
{
    // shownStep is the last step acted on, so an unchanged step costs nothing.
    if (step == shownStep)
        return;
    shownStep = step;
    if (step > 98) {
        // Step 99 is shown once and becomes 100, so the next tick closes the dialog as accepted.
        if (step == 99) {
            step = 100;
            ui->lblStatus->setText(message);
            return;
        }
        timer->stop();
        if (server)
            server->stopServer();
        // Any other final step, such as 1000 or 150, is replaced by the general error and ends as
        // rejected.
        if (step != 100) {
            message = QStringLiteral("Error happened in Auto-fill My Return, please try again later.");
            ui->lblStatus->setText(message);
        }
        // The final text stays on screen for a moment.
        QTimer::singleShot(3000, this, [this] { done(step == 100 ? Accepted : Rejected); });
        return;
    }
    ui->progressBar->setValue(step);
    ui->lblStatus->setText(message);
    // The server starts on the tick that shows step 20 when it is not already running; edition 2
    // gets one port and every other edition the other.
    if (step == 20 && server && !server->isRunning())
        server->startServer(CReturnSettings::edition() == 2 ? 16248 : 16249);
}

void DlgTDDProgressWait::finish()
{
    // Guards against a second run, since both done and the destructor call it.
    if (finished)
        return;
    finished = true;
    timer->stop();
    // Reports that still arrive have no visible effect.
    setEnabled(false);
    if (server)
        server->stopServer();
    const auto workers = findChildren<QThread*>();
    // All threads are asked to stop before any is waited on, so they wind down together.
    for (QThread* w : workers)
        w->requestInterruption();
    for (QThread* w : workers)
        w->wait();
    // What the workers handed over (the per-taxpayer messages) is in before the caller reads it.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DlgTDDProgressWait::done(int result)
{
    finish();
    QDialog::done(result);
}
