#pragma once

#include <QDialog>
#include <QStandardItemModel>

class MainWindow;
class ThreadFindFiles;

namespace Ui {
class DlgFindFiles;
}

// Searches the computer for return files of a chosen tax year in a worker
// thread, lists the paths found, keeps the list in a file between uses and
// opens or imports the chosen file. Closing the dialog in any way stops a
// running search and waits for its worker.
class DlgFindFiles : public QDialog
{
    Q_OBJECT

public:
    DlgFindFiles(const QString& title, const QString& listPath, MainWindow* mainWindow);
    ~DlgFindFiles() override;

    // The folders every search walks, in order.
    static QStringList searchFolders();
    bool isSearching() const { return m_worker != nullptr; }
    QStandardItemModel* resultModel() { return &m_model; }

public slots:
    void reject() override;

private slots:
    void on_btnSearch_clicked();
    void on_btnStop_clicked();
    void on_btnOpenReturn();
    void on_btnClose();
    void on_btnClearResult();
    void onProgressChanged(int seconds);
    void onStatusChanged(const QString& text);
    void onFileFound(const QString& path);
    void onThreadFinished();

private:
    void readList();
    void writeList();
    // Cancels a running search and waits until its worker has ended.
    void stopWorker();
    bool refuseWhileSearching();

    Ui::DlgFindFiles* ui;
    MainWindow* m_mainWindow;
    QStandardItemModel m_model;
    QString m_status;
    ThreadFindFiles* m_worker = nullptr;
    QString m_listPath;
};
