#pragma once

#include <QApplication>
#include <QModelIndex>
#include <QRect>

#include "CSqliteDBManager.h"
#include "CString.h"
#include "CT1AppConfig.h"
#include "ReturnFileEntriesModel.h"

class QAbstractItemModel;
class QThread;
class QSqlDatabase;
class QWidget;

// The program's application object: exactly one per process, created by main
// and reachable from every subsystem. It holds the folder layout, the
// application log, the configuration and user settings, the local database
// and the recent-returns list.
class TabWndApp : public QApplication
{
    Q_OBJECT

public:
    // The first call constructs the application object; later calls return it.
    static TabWndApp* createInstance(int& argc, char** argv);
    // The application object; null before it is created.
    static TabWndApp* instance();

    TabWndApp(int& argc, char** argv);
    ~TabWndApp() override;

    // Start-up initialisation: folders, log, database, configuration and
    // settings. 0 when the program may start, 101 when the database cannot be
    // opened.
    int init();
    // Opens the database in the folder dbPath; dbPath becomes the database
    // file's path. 0, or 99 when the database is not open.
    int openAppDatabase(QString& dbPath);

    QWidget* mainWindow() const { return mainWnd; }
    void setMainWindow(QWidget* w) { mainWnd = w; }

    // Application log.
    void createLogFile();
    void writeLog(const char* message);

    // Filing and tax-data logs.
    void getEfileLogPath(QString& path, bool resultFile) const;
    void getEfile2LogPath(QString& path, bool resultFile) const;
    int writeFilingResult(const QString& name, const QString& result, const CString& confirmation,
                          const QString& msg);
    void getTddLogPath(CString& path, int type) const;
    // Writes "supportlog.txt" in the run folder for the support team: the
    // program's release, edition and date, then the application log's text
    // with every password and EFILER credential of the settings masked.
    // 0 with the file's path, non-zero when it could not be written.
    int writeSupportLog(QString& path) const;

    // Window and single instance.
    void getMainWindowRect(QRect& rect) const;
    bool allowSecondInstance() const;

    // User settings (tb_config rows).
    int loadSettings();
    int saveSettings();
    int saveSettingsOnClose();

    // Asks the product's web site whether a newer release exists, once per
    // start and off the GUI thread: the first call starts the question and
    // returns at once; the notice, when there is one, is shown when the
    // answer arrives (newVersionChecked follows). Later calls do nothing.
    int checkNewVersion();

    // Recent returns and database connections.
    QAbstractItemModel* loadRecentFiles(const QString& filter);
    int updateRecentFile(const QString& name1, const QString& name2, const QString& filePath);
    void removeRecentFile(QModelIndex index, bool deleteFile);
    bool openDbConnection(QSqlDatabase& db);
    void closeDbConnection(QSqlDatabase& db);

    int copyNoaTemplates();
    static void testPrint();

    CString logPath;
    QRect screenRect;
    ReturnFileEntriesModel recentReturns;
    CT1AppConfig config;
    QWidget* mainWnd = nullptr;
    QThread* versionCheck = nullptr;
    QString separator;
    CString appDir;
    CString docsDir;
    CString appDataDir;
    CString runDir;
    CString sysDir;
    CString lastOpenPath;
    CString lastImportPath;
    CSqliteDBManager dbManager;
    CString dbPath;
    // The customised client letter has been looked for since the program
    // started (at most once per run).
    bool clientLetterChecked = false;

signals:
    // The new-version answer has been handled (or there was none to wait for).
    void newVersionChecked();

private:
    void computeScreenRect();
    // Ends a new-version question still waiting for its answer.
    void stopNewVersionCheck();
    // Says when the database was damaged and put aside, or cannot be written.
    void reportDatabaseState();
    // Hands the edition, the debug switch, the preparer settings and the wait
    // cursor to the return data model.
    void publishReturnSettings();
};
