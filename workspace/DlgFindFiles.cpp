/*
 * Runs a file search in a ThreadFindFiles worker and lists the hits in a model that is loaded from
 * the list file and saved back to it. Only one worker exists at a time, and m_worker is non-null
 * only while a search runs. Every path that ends a search goes through onThreadFinished, which
 * clears m_worker, deletes the worker later and writes the list. Open and Clear are refused while
 * a search runs, and closing the dialog cancels the worker and waits for it first.
 */
#include "DlgFindFiles.h"
#include "ui_DlgFindFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextStream>

#include "AppGlobals.h"
#include "BusyCursor.h"
#include "MainWindow.h"
#include "ThreadFindFiles.h"

DlgFindFiles::DlgFindFiles(const QString& title, const QString& listPath, MainWindow* mainWindow)
    : QDialog(mainWindow), ui(new Ui::DlgFindFiles), m_mainWindow(mainWindow), m_listPath(listPath)
{
    ui->setupUi(this);
    setWindowTitle(title);
    // These are the ids that checkedId returns in on_btnSearch_clicked: 0 searches suffix r24, 1
    // searches r25, and 2 searches r23, r22 and r21.
    ui->grpSearchOption->setId(ui->radLastYear, 0);
    ui->grpSearchOption->setId(ui->radCurYear, 1);
    ui->grpSearchOption->setId(ui->radPriorYears, 2);
    // Paths saved by an earlier writeList show up again before any new search.
    readList();
    ui->listView->setModel(&m_model);
    connect(ui->btnClose, &QPushButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(ui->btnOpen, &QPushButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(ui->btnClear, &QPushButton::clicked, this, &DlgFindFiles::on_btnClearResult);
}

DlgFindFiles::~DlgFindFiles()
{
    stopWorker();
    delete ui;
}

QStringList DlgFindFiles::searchFolders()
{
    // This is the parent folder of the application's data location. It serves as the base of the
    // year folders and is also the last folder walked.
    const QString dataRoot =
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).dir().path();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return {dataRoot + QStringLiteral("/quillora_2022n"),
            dataRoot + QStringLiteral("/quillora_2022e"),
            documents + QStringLiteral("/quillora/2024"),
            documents + QStringLiteral("/quillora-efile/2024"),
            documents + QStringLiteral("/quillora/2025"),
            documents + QStringLiteral("/quillora-efile/2025"),
            home,
            dataRoot};
}

void DlgFindFiles::on_btnSearch_clicked()
{
    // A second click during a search is ignored rather than starting another worker.
    if (m_worker)
        return;
    QStringList suffixes;
    switch (ui->grpSearchOption->checkedId()) {
    case 0: suffixes << QStringLiteral("r24"); break;
    case 1: suffixes << QStringLiteral("r25"); break;
    case 2: suffixes << QStringLiteral("r23") << QStringLiteral("r22") << QStringLiteral("r21"); break;
    // checkedId gives -1 when no radio button is chosen, which lands here.
    default:
        QMessageBox::warning(this, tr("Warning"), tr("Please choose search file option first!"), QMessageBox::Ok);
        return;
    }
    m_worker = new ThreadFindFiles(this);
    connect(m_worker, &MyWorkerThread::progressChanged, this, &DlgFindFiles::onProgressChanged);
    connect(m_worker, &ThreadFindFiles::statusChanged, this, &DlgFindFiles::onStatusChanged);
    connect(m_worker, &ThreadFindFiles::fileFound, this, &DlgFindFiles::onFileFound);
    connect(m_worker, &QThread::finished, this, &DlgFindFiles::onThreadFinished);
    m_worker->setLists(searchFolders(), suffixes);
    m_worker->start();
}

void DlgFindFiles::on_btnStop_clicked()
{
    if (m_worker)
        m_worker->cancel();
}

bool DlgFindFiles::refuseWhileSearching()
{
    if (!m_worker)
        return false;
    appMsgInformation(tr("Please stop the search process first"), this);
    return true;
}

void DlgFindFiles::on_btnClearResult()
{
    if (refuseWhileSearching())
        return;
    m_model.clear();
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (refuseWhileSearching())
        return;
    const QModelIndex current = ui->listView->currentIndex();
    if (!current.isValid())
        return;
    const QString path = m_model.itemFromIndex(current)->text();
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile() || !file.isReadable()) {
        appMsgInformation(tr("cannot read this file"), this);
        return;
    }
    // Only r25 files open directly. Every other suffix is imported as a prior-year return, and the
    // dialog then closes.
    if (file.suffix().compare(QLatin1String("r25"), Qt::CaseInsensitive) == 0)
        m_mainWindow->openReturnFile(path);
    else
        m_mainWindow->importPriorYearReturn(path);
    reject();
}

void DlgFindFiles::on_btnClose()
{
    reject();
}

void DlgFindFiles::reject()
{
    stopWorker();
    QDialog::reject();
}

void DlgFindFiles::stopWorker()
{
    if (!m_worker)
        return;
    m_worker->cancel();
    // This blocks until the thread has ended, so the worker can be handed to deleteLater
    // afterwards.
    m_worker->wait();
    // The end is handled here: the queued signals of a worker that is gone
    // would find no search to end.
    onThreadFinished();
}

void DlgFindFiles::onStatusChanged(const QString& text)
{
    m_status = text;
}

void DlgFindFiles::onProgressChanged(int seconds)
{
    ui->lblSearching->setText(tr("(%2 seconds) %1").arg(m_status).arg(seconds));
}

void DlgFindFiles::onFileFound(const QString& path)
{
    // Hits that arrive after the search has ended are dropped.
    if (m_worker)
        m_model.appendRow(new QStandardItem(path));
}

void DlgFindFiles::onThreadFinished()
{
    if (!m_worker)
        return;
    ThreadFindFiles* worker = m_worker;
    m_worker = nullptr;
    // Hits it queued after a stop from closing are no longer listed.
    worker->disconnect(this);
    // deleteLater is used rather than delete because this can run from the worker's own finished
    // signal.
    worker->deleteLater();
    m_status = tr("search stopped");
    ui->lblSearching->setText(m_status);
    writeList();
}

void DlgFindFiles::readList()
{
    BusyCursor busy;
    QFile file(m_listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Lines of three characters or fewer, blank lines included, are skipped.
        if (line.size() > 3)
            m_model.appendRow(new QStandardItem(line));
    }
}

void DlgFindFiles::writeList()
{
    // An empty list leaves the file untouched, so Clear followed by a search that finds nothing
    // keeps the old saved list.
    if (m_model.rowCount() == 0)
        return;
    BusyCursor busy;
    QFile file(m_listPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (int row = 0; row < m_model.rowCount(); ++row)
        out << m_model.item(row)->text() << '\n';
}
