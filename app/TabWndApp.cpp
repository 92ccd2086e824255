/*
 * Implements the application object held in g_instance. init lays out the private folders, starts
 * the log, opens the settings database and reads the configuration files and settings in a fixed
 * order. After that, the other methods serve logs, recent returns, database connections and
 * settings. Settings reach the return data model through publishReturnSettings after each load and
 * save. The destructor joins any pending version check, then saves the settings on close.
 */
#include "TabWndApp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QThread>
#include <QtDebug>

#include "AppGlobals.h"
#include "CPrompter.h"
#include "CReturnSettings.h"
#include "CClock.h"
#include "CUserSettings.h"
#include "CWebInfoUtil.h"
#include "FamilyTaxData.h"
#include "FolderCopy.h"
#include "MessageFunctions.h"
#include "MyDataStream.h"
#include "VelkorUtils.h"
#include "WaitCursor.h"

namespace {
// Set by createInstance or by the first constructor, and cleared only by the destructor of that
// same object.
TabWndApp* g_instance = nullptr;

// An adapter handed to CReturnSettings, so the return data model can drive the wait cursor through
// one function pointer: true begins and false ends.
void waitCursorHook(bool begin)
{
    if (begin)
        beginWaitCursor();
    else
        endWaitCursor();
}
} // namespace

TabWndApp* TabWndApp::createInstance(int& argc, char** argv)
{
    // A later call with other arguments still returns the first object and ignores those
    // arguments.
    if (!g_instance)
        g_instance = new TabWndApp(argc, argv);
    return g_instance;
}

TabWndApp* TabWndApp::instance()
{
    return g_instance;
}

TabWndApp::TabWndApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Covers construction without createInstance; a later object never replaces the first.
    if (!g_instance)
        g_instance = this;
    // The edition is the program's (1 unless the program set another).
    appTitle = gMsgGetTitle(appEdition);
}

TabWndApp::~TabWndApp()
{
    // The version thread is joined first because its lambda captures this.
    stopNewVersionCheck();
    saveSettingsOnClose();
    if (g_instance == this)
        g_instance = nullptr;
}

int TabWndApp::init()
{
    // The order below matters: the log path needs runDir, the database needs sysDir, and
    // loadSettings needs screenRect and the configuration files already read.
    separator = QString(QDir::separator());
    appDir = QCoreApplication::applicationDirPath();
    const QString middle = QStringLiteral("Quillora-efile").toLower();
    // docsDir is the user's documents folder, then the lower-cased folder name above, then a
    // "2025" folder.
    docsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + separator + middle
              + separator + QStringLiteral("2025");
    QString summary = QStringLiteral("Doc path : ") + docsDir;

    // The program's own folders are the user's alone: they hold returns,
    // logs and the database.
    appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    makePrivateFolder(appDataDir, true);
    summary += QStringLiteral("\nAppLocal Version path: ") + appDataDir;
    runDir = appDataDir + separator + QStringLiteral("run");
    makePrivateFolder(runDir, true);
    sysDir = appDataDir + separator + QStringLiteral("._sys");
    makePrivateFolder(sysDir, true);

    logPath = runDir + separator + QStringLiteral("log2025.txt");
    // Truncates the previous run's log, so each start begins a fresh file; writeLog only appends
    // to it.
    createLogFile();
    writeLog("Only one instance of quillora can run");

    // dbPath starts as the folder; openAppDatabase writes back into it whatever path the manager
    // leaves in its CString argument.
    dbPath = sysDir;
    summary += QStringLiteral(" \ndb path : ") + dbPath;
    openAppDatabase(dbPath);
    if (!dbManager.isOpened()) {
        // Returning 101 tells the caller not to start, so the configuration and settings are never
        // read.
        gPrompter()->critical(tr("Error"), QStringLiteral("Program cannot read/write config file %1.").arg(dbPath));
        return 101;
    }
    reportDatabaseState();
    writeLog("check 70");

    computeScreenRect();
    makePrivateFolder(docsDir);
    config.setDefaultPaths(appDir, docsDir);
    writeLog("check 80");

    // Read in this order: the run folder's file, then the one in the program folder, then the
    // server defaults, with the database settings loaded last.
    config.readConfigFile(QString(runDir + separator + QStringLiteral("gr_path.ini")).toUtf8().constData());
    config.readConfigFile(QString(appDir + separator + QStringLiteral("gr_path.ini")).toUtf8().constData());
    config.setServerDefaults();
    loadSettings();
    if (config.MODEDEBUG)
        appTitle += QStringLiteral(" - Testing");

    // Publishing after loadSettings lets the return data model see the loaded preparer values.
    publishReturnSettings();

    writeLog(summary.toUtf8().constData());
    makePrivateFolder(config.RetPath);
    writeLog("check 90");
    writeLog("check 120");
    writeLog("check 130");
    return 0;
}

int TabWndApp::openAppDatabase(QString& path)
{
    // The manager takes a CString, so the folder is copied in and the result copied back out.
    CString folder = path;
    dbManager.openDatabase(folder);
    path = folder;
    if (!dbManager.isOpened())
        return 99;
    dbManager.pruneRecentFiles();
    return 0;
}

void TabWndApp::reportDatabaseState()
{
    const QString& aside = dbManager.movedAside();
    if (!aside.isEmpty()) {
        writeLog(QStringLiteral("damaged database %1 kept as %2, new database %1")
                     .arg(QString(dbPath), QDir::toNativeSeparators(aside))
                     .toUtf8()
                     .constData());
        // Both notices can appear in one start, because a replaced database and a read-only
        // database are checked separately.
        appMsgInformation(QStringLiteral("The settings database %1 is damaged. It has been kept as %2 and a new "
                                         "database has been started: the settings are back to their defaults.")
                              .arg(QString(dbPath), QDir::toNativeSeparators(aside)));
    }
    if (dbManager.isReadOnly()) {
        writeLog(QStringLiteral("database %1 is read-only").arg(QString(dbPath)).toUtf8().constData());
        appMsgInformation(QStringLiteral("The settings database %1 can be read but not written: settings changed "
                                         "in this session will not be kept.")
                              .arg(QString(dbPath)));
    }
}

void TabWndApp::computeScreenRect()
{
    // The union of all screen geometries: two 1920x1080 screens at x=0 and x=1920 give
    // QRect(0,0,3840,1080). The null starting rectangle adds nothing to the union.
    QRect all;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        all = all.united(screen->geometry());
    screenRect = all;
}

void TabWndApp::createLogFile()
{
    QFile file(logPath);
    // On failure the user is warned and start-up goes on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        appMsgInformation(QStringLiteral(
            "File folder is read only, please adjust security settings to allow program write access!"));
        return;
    }
    // The file's permissions are narrowed before anything is written to it.
    makePrivateFile(logPath);
    file.write("Log file created\n");
}

void TabWndApp::writeLog(const char* message)
{
    appendLogLine(logPath, message);
}

void TabWndApp::getEfileLogPath(QString& path, bool resultFile) const
{
    // With runDir ".../run" and resultFile false, the path is ".../run/efilelog.txt"; it uses a
    // forward slash, not separator.
    path = runDir + (resultFile ? QStringLiteral("/efileresult.txt") : QStringLiteral("/efilelog.txt"));
}

void TabWndApp::getEfile2LogPath(QString& path, bool resultFile) const
{
    path = runDir + (resultFile ? QStringLiteral("/efile2result.txt") : QStringLiteral("/efile2log.txt"));
}

int TabWndApp::writeFilingResult(const QString& name, const QString& result, const CString& confirmation,
                                 const QString& msg)
{
    QString path;
    // Records always go to the log file, never to the result file, because resultFile is false
    // here.
    getEfileLogPath(path, false);
    CString time;
    GetCurTime(time, 0);
    QByteArray record;
    record += "Time: " + time.toUtf8() + " \n";
    record += "Name: " + name.toUtf8() + "\n";
    record += "Result: " + result.toUtf8() + "\n";
    record += "Confirmation: " + confirmation.toUtf8() + "\n";
    // Each record ends with two blank lines, which keep records apart in the appended file.
    record += "Msg: " + msg.toUtf8() + "\n\n\n";
    appendPrivateText(path, record);
    return 0;
}

void TabWndApp::getTddLogPath(CString& path, int type) const
{
    // Types 0, 1 and 2 pick a file name; any other type yields the run folder with a trailing
    // separator and no file name.
    static const char* const names[] = {"tddlog.txt", "tddlog2.txt", "findfiles.csv"};
    QString p = runDir + separator;
    if (type >= 0 && type <= 2)
        p += QLatin1String(names[type]);
    path = QDir::toNativeSeparators(p);
}

int TabWndApp::writeSupportLog(QString& path) const
{
    path = runDir + separator + QStringLiteral("supportlog.txt");
    QString logText;
    QFile log(logPath);
    if (log.open(QIODevice::ReadOnly | QIODevice::Text))
        logText = QString::fromUtf8(log.readAll());
    // Each credential that is not blank is replaced everywhere in the log text. It is trimmed
    // first, so spaces around a stored value do not stop the match.
    for (const CString* secret : {&config.BusinessEFileNum, &config.BusinessEFilePassword, &config.SealbookPswd}) {
        const QString value = QString(*secret).trimmed();
        if (!value.isEmpty())
            logText.replace(value, QStringLiteral("********"));
    }
    // QSaveFile replaces supportlog.txt only on commit, so a failed write leaves the old file. 1
    // means it could not be opened, and 2 means the commit failed.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    const QString head = QStringLiteral("Release: %1\nEdition: %2\nDate: %3\n\n")
                             .arg(QLatin1String(CWebInfoUtil::releaseDate), gMsgGetTitle(appEdition),
                                  gNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    out.write((head + logText).toUtf8());
    if (!out.commit())
        return 2;
    makePrivateFile(path);
    return 0;
}

void TabWndApp::getMainWindowRect(QRect& rect) const
{
    // Built straight from the stored left, top, width and height, with no check against
    // screenRect.
    rect = QRect(config.LeftX, config.LeftY, config.Width, config.Height);
}

bool TabWndApp::allowSecondInstance() const
{
    return config.Allow2nd;
}

QAbstractItemModel* TabWndApp::loadRecentFiles(const QString& filter)
{
    // The database manager refills the same long-lived member model for the filter, and that model
    // is returned each time.
    dbManager.queryRecentFiles(&recentReturns, filter);
    return &recentReturns;
}

int TabWndApp::updateRecentFile(const QString& name1, const QString& name2, const QString& filePath)
{
    return dbManager.updateRecentFile(name1, name2, filePath);
}

void TabWndApp::removeRecentFile(QModelIndex index, bool deleteFile)
{
    // The path is read before removeEntry deletes the row's entry. The database row is removed by
    // that path, and the file itself only when deleteFile is set.
    const QString path = recentReturns.getFilePath(index);
    if (deleteFile)
        QFile::remove(path);
    dbManager.deleteRecentFileByPath(path.toUtf8().constData());
    recentReturns.removeEntry(index);
}

bool TabWndApp::openDbConnection(QSqlDatabase& db)
{
    // Uses the connection the caller created; only the database name is set and the connection
    // opened here.
    db.setDatabaseName(dbPath);
    return db.open();
}

void TabWndApp::closeDbConnection(QSqlDatabase& db)
{
    db.close();
}

int TabWndApp::copyNoaTemplates()
{
    writeLog(config.noaPath.toUtf8().constData());
    // If the transform file is already in the target folder, nothing is copied; its presence
    // stands for the whole template set.
    if (QFile::exists(QDir::cleanPath(config.noaPath + QStringLiteral("/xnoa-html-transform.xsl")))) {
        writeLog("noa files exists");
        return 0;
    }
    const QString source = config.installRoot + QStringLiteral("/noa");
    if (!QDir(source).exists()) {
        writeLog("src noa not found");
        return -1;
    }
    // The copy's outcome is only logged; the method returns 0 either way, and -1 only when the
    // source folder is missing.
    const bool copied = copyDirRecursively(source, config.noaPath, false);
    writeLog(copied ? "noa file copy returns 1" : "noa file copy returns 0");
    return 0;
}

void TabWndApp::testPrint()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/testprint.r25");
    qInfo("test print file => %s", qPrintable(path));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Permissions are narrowed before the return is written through the stream.
    makePrivateFile(path);
    MyDataStream stream(&file, MyDataStream::Storing);
    FamilyTaxData household;
    household.MakeTestPrintReturn();
    household.Serialize(appEdition, stream);
}

int TabWndApp::loadSettings()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen, the union of all screens is used instead.
    const QRect primaryRect = primary ? primary->geometry() : screenRect;
    CUserSettings::load(config, dbManager, lastOpenPath, lastImportPath, primaryRect, screenRect);
    return 0;
}

int TabWndApp::saveSettings()
{
    CUserSettings::savePrefs(config, dbManager);
    publishReturnSettings();
    return 0;
}

int TabWndApp::saveSettingsOnClose()
{
    QRect geometry;
    if (mainWnd)
        geometry = mainWnd->geometry();
    // When there is no main window, a null rectangle pointer tells saveOnClose that there is no
    // geometry to keep.
    CUserSettings::saveOnClose(config, dbManager, lastOpenPath, lastImportPath, mainWnd ? &geometry : nullptr);
    return 0;
}

int TabWndApp::checkNewVersion()
{
    // Any non-null versionCheck, started or not, means the check has already been made for this
    // run.
    if (versionCheck)
        return 0;
    if (config.MODEDEBUG) {
        versionCheck = new QThread(this); // never started: the check is done for this run
        emit newVersionChecked();
        return 0;
    }
    const QString url = CWebInfoUtil::infoPageUrl(config);
    // The worker thread only fetches. The notice and the signal are queued back to this object's
    // thread, where message boxes can be shown.
    versionCheck = QThread::create([this, url] {
        const QString message = CWebInfoUtil::latestVersionMessage(url);
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                if (!message.isEmpty())
                    appMsgInformation(message);
                emit newVersionChecked();
            },
            Qt::QueuedConnection);
    });
    versionCheck->start();
    return 0;
}

void TabWndApp::stopNewVersionCheck()
{
    if (!versionCheck)
        return;
    // Ends the request's wait (every event loop of the thread) and the thread.
    versionCheck->exit();
    // Blocks until the worker function has returned; the never-started thread of debug mode
    // returns at once.
    versionCheck->wait();
    delete versionCheck;
    versionCheck = nullptr;
}

void TabWndApp::publishReturnSettings()
{
    CReturnSettings::setEdition(appEdition);
    CReturnSettings::setDebugMode(config.MODEDEBUG);
    CReturnSettings::setWaitCursorHook(&waitCursorHook);
    // Each key is paired with a pointer into config, so the values are read when this runs; config
    // supplies the two credential keys.
    const struct
    {
        const char* key;
        const CString* value;
    } texts[] = {
        {"BusinessName", &config.BusinessName},       {"BusinessAddr", &config.BusinessAddr},
        {"BusinessCity", &config.BusinessCity},       {"BusinessProv", &config.BusinessProv},
        {"BusinessPostcode", &config.BusinessPostcode}, {"BusinessPhone", &config.BusinessPhone},
        {config.efilerNumberKey(), &config.BusinessEFileNum}, {"DiscounterCode", &config.DiscounterCode},
        {config.efilerPasswordKey(), &config.BusinessEFilePassword},
    };
    for (const auto& t : texts)
        CReturnSettings::setValue(QString::fromLatin1(t.key), *t.value);
    // The numeric settings are passed as decimal text.
    CReturnSettings::setValue(QStringLiteral("PreAssessment"), QString::number(config.PreAssessment));
    CReturnSettings::setValue(QStringLiteral("PostAssessment"), QString::number(config.PostAssessment));
    CReturnSettings::setValue(QStringLiteral("SoftwareCode"), config.getSoftwareCode());
}
