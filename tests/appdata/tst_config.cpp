/*
 * Checks how CT1AppConfig is filled and saved. ConfigFixture builds temporary install, run and
 * documents folders, writes optional gr_path.ini files and runs the load steps in their fixed
 * order, and the first group of tests reads the resulting fields. SettingsFixture adds a
 * CSqliteDBManager database in its own temporary folder. The second group uses it to place
 * tb_config rows, run CUserSettings::load, savePrefs or saveOnClose, and read back either the
 * fields or the names of the rows written. Each test builds fresh fixtures, so no state carries
 * from one test to the next.
 */
#include <QtTest>

#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "CUserSettings.h"

namespace {

// Creates or truncates the file at path. If the open fails, QVERIFY fails the current test and
// returns from this helper before anything is written.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The start sequence of the configuration: defaults, folders, run folder's
// file, program folder's file, server defaults.
struct ConfigFixture {
    // Parent of every folder below and removed with the fixture, so each test starts from empty
    // folders.
    QTemporaryDir root;
    QString appDir, runDir, docsDir;
    CT1AppConfig cfg;

    // Only the program and run folders are made on disk. docsDir stays a plain path that the
    // defaults build names under.
    ConfigFixture()
    {
        appDir = root.path() + "/inst/bin";
        runDir = root.path() + "/run";
        docsDir = root.path() + "/docs";
        QDir().mkpath(appDir);
        QDir().mkpath(runDir);
    }
    // A null array means no file at all, while an empty but non-null one would write an empty
    // gr_path.ini. Defaults come first so either file can overwrite them. The run folder's file is
    // read before the program folder's, so a key set in both ends with the program folder's value.
    // Server defaults come last and, as modeDebugHosts shows, keep any host a file gave.
    void load(const QByteArray& runIni = QByteArray(), const QByteArray& appIni = QByteArray())
    {
        if (!runIni.isNull())
            writeFile(runDir + "/gr_path.ini", runIni);
        if (!appIni.isNull())
            writeFile(appDir + "/gr_path.ini", appIni);
        cfg.setDefaultPaths(appDir, docsDir);
        // The UTF-8 temporary lives until the end of this statement, which is long enough for the
        // call to read it.
        cfg.readConfigFile((runDir + "/gr_path.ini").toUtf8().constData());
        cfg.readConfigFile((appDir + "/gr_path.ini").toUtf8().constData());
        cfg.setServerDefaults();
    }
};

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void defaultsWithoutFile();
    void programFolderWins();
    void modeDebugHosts_data();
    void modeDebugHosts();
    void softwareCode_data();
    void softwareCode();
    void netfile20_data();
    void netfile20();

    void loadKeepsDefaultsOnFreshDatabase();
    void loadReadsRows();
    void geometry_data();
    void geometry();
    void colour_data();
    void colour();
    void efilerKeysFollowModeDebug();
    void savePrefsWritesExactlyItsKeys();
    void saveOnCloseWritesExactlyItsKeys();

private:
    // Returns the names of all tb_config rows in id order, which is insertion order on a fresh
    // database. A list compare on the result therefore checks both which keys were written and in
    // what sequence.
    QStringList configNames(CSqliteDBManager& db);
};

void TestConfig::initTestCase()
{
    // Test mode makes QStandardPaths return test-specific locations, so no run touches the user's
    // real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfig::defaultsWithoutFile()
{
    ConfigFixture f;
    f.load();
    const CT1AppConfig& c = f.cfg;
    // installRoot is the parent of the bin folder, cleaned and given native separators. PDFPATH
    // and XMLPATH are built from it with the native separator, while the paths under appDir keep a
    // plain slash.
    const QString root = QDir::toNativeSeparators(QDir::cleanPath(f.root.path() + "/inst"));
    const QString sep = QDir::separator();
    const QList<QPair<QString, QString>> texts = {
        {"NetfileSoftwareCode", "095"},
        {"NetfileSoftwareDate", "2026-02-19"},
        {"EfileSoftwareCode", "095"},
        {"EfileSoftwareDate", "2026-02-19"},
        {"SealbookServer", "https://api.sealbook.ca"},
        {"QuilloraWebServer", "www.quillora.ca"},
        {"URL_SEND_RETURN_FILE", "/fileupload.php"},
        {"URL_SEND_COMMENT", "/commentupload.php"},
        {"LeftPaneSize", "270"},
        {"PDFPATH", root + sep + "pdf"},
        {"XMLPATH", root + sep + "xml"},
        {"BFORM_XMLPATH", f.appDir + "/BFormxml"},
        {"HTMLPATH", f.appDir + "/help"},
        {"EFILEXML_TEMPLATE_PATH", f.appDir + "/bin"},
        {"JAVACLASSPATH", f.appDir + "/quillora-print.jar:" + CT1AppConfig::configuredEngineLibraries()},
        {"JAVAPROJPATH", ""},
        {"JVMPATH", CT1AppConfig::configuredJvmLibrary()},
        {"EOLSERVER", "apps.cra-arc.gc.ca"},
        {"NETFILESERVER", "apps.cra-arc.gc.ca"},
        {"T1013SERVER", "apps.cra-arc.gc.ca"},
        {"TDDDataFile", ""},
        {"installRoot", root},
        {"noaPath", QDir::toNativeSeparators(f.docsDir + "/data/noa1")},
        {"RetPath", QDir::toNativeSeparators(f.docsDir + "/data")},
        {"RetPdfPath", QDir::toNativeSeparators(f.docsDir + "/data")},
        {"BKColor", "#d0f1ff"},
        {"FontSize", "12"},
    };
    const QMap<QString, QString> got = {
        {"NetfileSoftwareCode", c.NetfileSoftwareCode},
        {"NetfileSoftwareDate", c.NetfileSoftwareDate},
        {"EfileSoftwareCode", c.EfileSoftwareCode},
        {"EfileSoftwareDate", c.EfileSoftwareDate},
        {"SealbookServer", c.SealbookServer},
        {"QuilloraWebServer", c.QuilloraWebServer},
        {"URL_SEND_RETURN_FILE", c.URL_SEND_RETURN_FILE},
        {"URL_SEND_COMMENT", c.URL_SEND_COMMENT},
        {"LeftPaneSize", c.LeftPaneSize},
        {"PDFPATH", c.PDFPATH},
        {"XMLPATH", c.XMLPATH},
        {"BFORM_XMLPATH", c.BFORM_XMLPATH},
        {"HTMLPATH", c.HTMLPATH},
        {"EFILEXML_TEMPLATE_PATH", c.EFILEXML_TEMPLATE_PATH},
        {"JAVACLASSPATH", c.JAVACLASSPATH},
        {"JAVAPROJPATH", c.JAVAPROJPATH},
        {"JVMPATH", c.JVMPATH},
        {"EOLSERVER", c.EOLSERVER},
        {"NETFILESERVER", c.NETFILESERVER},
        {"T1013SERVER", c.T1013SERVER},
        {"TDDDataFile", c.TDDDataFile},
        {"installRoot", c.installRoot},
        {"noaPath", c.noaPath},
        {"RetPath", c.RetPath},
        {"RetPdfPath", c.RetPdfPath},
        {"BKColor", c.BKColor},
        {"FontSize", c.FontSize},
    };
    // Checking the pairs one by one reports the key and its actual value on a mismatch, which a
    // single map compare would not.
    for (const auto& kv : texts)
        QVERIFY2(got.value(kv.first) == kv.second, qPrintable(kv.first + ": " + got.value(kv.first)));

    // The order here must match the expected list below field for field. Only PrintLogo,
    // PrintHeader, PrintTailer and Netfile20 are expected on.
    const QList<bool> switches = {c.PrintLogo, c.PrintHeader, c.PrintTailer, c.FullLog,       c.Netfile20,
                                  c.Allow2nd,  c.MODEDEBUG,   c.NoWarningMsg, c.EnableGenPrint, c.OverwriteStatus};
    QCOMPARE(switches, (QList<bool>{true, true, true, false, true, false, false, false, false, false}));
    QCOMPARE(c.PdfPathSameAsRet, 0);
    QCOMPARE(c.CompabEnable, 0);
    QCOMPARE(c.PreAssessment, -1);
    QCOMPARE(c.PostAssessment, -1);
    // Slot 9 resolves to the filing host, while slots 0 and 16 give an empty string.
    QCOMPARE(c.taxDataEndpoint(9), QStringLiteral("apps.cra-arc.gc.ca"));
    QCOMPARE(c.taxDataEndpoint(0), QString());
    QCOMPARE(c.taxDataEndpoint(16), QString());
}

void TestConfig::programFolderWins()
{
    ConfigFixture f;
    // Trace: the run file sets EOLSERVER, LeftPaneSize 300 and PrintLogo off. The program file
    // then sets EOLSERVER again, with blanks around the equals sign, and turns FullLog on.
    // EOLSERVER takes the later value, the keys only the run file gives survive, and
    // NETFILESERVER, set by neither file, keeps its default.
    f.load("# run folder\nEOLSERVER=run.example\nLeftPaneSize=300\nPrintLogo=0\nUnknownKey=1\n",
           "EOLSERVER = app.example\nFullLog=1\n");
    QCOMPARE(QString(f.cfg.EOLSERVER), QStringLiteral("app.example"));
    QCOMPARE(QString(f.cfg.LeftPaneSize), QStringLiteral("300"));
    QCOMPARE(QString(f.cfg.NETFILESERVER), QStringLiteral("apps.cra-arc.gc.ca"));
    QVERIFY(!f.cfg.PrintLogo);
    QVERIFY(f.cfg.FullLog);
}

void TestConfig::modeDebugHosts_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("eol");
    QTest::addColumn<QString>("netfile");
    QTest::addColumn<QString>("sealbook");
    // slot1, slot11 and slot15 are the expected taxDataEndpoint results for those slot numbers in
    // each mode.
    QTest::addColumn<QString>("slot1");
    QTest::addColumn<QString>("slot11");
    QTest::addColumn<QString>("slot15");
    const QString prodJs = "https://signin.cra-arc.gc.ca/gol-ged/awsc/tdd/auth/pub/js/cra.js";
    const QString certJs = "https://apps.cert.cra-arc.gc.ca/ebci/awsc/tdd/certtest/pub/js/cra.js";
    QTest::newRow("production, empty") << QByteArray("MODEDEBUG=0\n") << "apps.cra-arc.gc.ca"
                                       << "apps.cra-arc.gc.ca" << "https://api.sealbook.ca"
                                       << "Vn3JpXe7KbWq2TzRm9LcHa6SyFd4NgUk" << "/TaxDataDeliveryService" << prodJs;
    // MODEDEBUG=1 with no hosts in the file moves the default hosts, the slot values and the
    // script address to their certification counterparts.
    QTest::newRow("debug, empty") << QByteArray("MODEDEBUG=1\n") << "apps.cert.cra-arc.gc.ca"
                                  << "apps.cert.cra-arc.gc.ca" << "https://sandbox.sealbook.ca"
                                  << "Dm9ZpKt5XwLc3RnVb8QhJs6GyTf2WeNa" << "/CertTestDeliveryService" << certJs;
    // A host the file names is kept in debug mode too. NETFILESERVER, which the file does not
    // name, still takes the certification default.
    QTest::newRow("debug, hosts given") << QByteArray("MODEDEBUG=1\nEOLSERVER=eol.example\nSealbookServer=http://sb\n")
                                        << "eol.example" << "apps.cert.cra-arc.gc.ca" << "http://sb"
                                        << "Dm9ZpKt5XwLc3RnVb8QhJs6GyTf2WeNa" << "/CertTestDeliveryService" << certJs;
    // A file with no MODEDEBUG line leaves production mode, just as MODEDEBUG=0 does.
    QTest::newRow("production, hosts given") << QByteArray("EOLSERVER=eol.example\nNETFILESERVER=nf.example\n")
                                             << "eol.example" << "nf.example" << "https://api.sealbook.ca"
                                             << "Vn3JpXe7KbWq2TzRm9LcHa6SyFd4NgUk" << "/TaxDataDeliveryService"
                                             << prodJs;
}

void TestConfig::modeDebugHosts()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, eol);
    QFETCH(QString, netfile);
    QFETCH(QString, sealbook);
    QFETCH(QString, slot1);
    QFETCH(QString, slot11);
    QFETCH(QString, slot15);
    ConfigFixture f;
    f.load(ini);
    QCOMPARE(QString(f.cfg.EOLSERVER), eol);
    QCOMPARE(QString(f.cfg.NETFILESERVER), netfile);
    QCOMPARE(QString(f.cfg.SealbookServer), sealbook);
    // Slots 1 and 5 give the same value, and slot 10 gives one fixed path in both modes. So only
    // slots 1, 11 and 15 vary from row to row.
    QCOMPARE(f.cfg.taxDataEndpoint(1), slot1);
    QCOMPARE(f.cfg.taxDataEndpoint(5), slot1);
    QCOMPARE(f.cfg.taxDataEndpoint(10), QStringLiteral("/ebci/awsc/tdd/ws/"));
    QCOMPARE(f.cfg.taxDataEndpoint(11), slot11);
    QCOMPARE(f.cfg.taxDataEndpoint(15), slot15);
}

void TestConfig::softwareCode_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("productMode");
    QTest::addColumn<int>("compab");
    QTest::addColumn<QString>("efileCode");
    QTest::addColumn<QString>("softwareCode");
    // Without a code in the file, the default follows productMode: 0 gives 095, and 1 or 2 give
    // 097. A code from the file replaces that default. With compatibility on, getSoftwareCode
    // returns 097 even though EfileSoftwareCode keeps 123.
    QTest::newRow("default") << QByteArray() << 0 << 0 << "095" << "095";
    QTest::newRow("product mode 1") << QByteArray() << 1 << 0 << "097" << "097";
    QTest::newRow("product mode 2") << QByteArray() << 2 << 0 << "097" << "097";
    QTest::newRow("given in file") << QByteArray("EfileSoftwareCode=123\n") << 0 << 0 << "123" << "123";
    QTest::newRow("given, compatibility on") << QByteArray("EfileSoftwareCode=123\n") << 0 << 1 << "123" << "097";
}

void TestConfig::softwareCode()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, productMode);
    QFETCH(int, compab);
    QFETCH(QString, efileCode);
    QFETCH(QString, softwareCode);
    ConfigFixture f;
    // productMode is set before load because the software-code default is chosen during load.
    f.cfg.productMode = productMode;
    f.load(ini);
    // CompabEnable is set after load, which leaves it at 0 as defaultsWithoutFile shows. The row's
    // value is therefore the one getSoftwareCode sees.
    f.cfg.CompabEnable = compab;
    QCOMPARE(QString(f.cfg.EfileSoftwareCode), efileCode);
    QCOMPARE(QString(f.cfg.getSoftwareCode()), softwareCode);
}

void TestConfig::netfile20_data()
{
    QTest::addColumn<int>("compab");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("netfile20");
    QTest::addColumn<bool>("expected");
    // With compatibility on, a CompabWord containing the bracketed 9009 turns the result off even
    // when the switch is on; another code, or the digits without brackets, does not. With
    // compatibility off the word does not change the result in these rows, and the switch alone
    // decides.
    QTest::newRow("on, code inside") << 1 << "x[9009]y" << true << false;
    QTest::newRow("on, other code") << 1 << "[9008]" << true << true;
    QTest::newRow("on, no brackets") << 1 << "9009" << true << true;
    QTest::newRow("on, switch off") << 1 << "" << false << false;
    QTest::newRow("off, code inside") << 0 << "[9009]" << true << true;
    QTest::newRow("off, switch off") << 0 << "[9009]" << false << false;
}

void TestConfig::netfile20()
{
    QFETCH(int, compab);
    QFETCH(QString, word);
    QFETCH(bool, netfile20);
    QFETCH(bool, expected);
    // A bare CT1AppConfig with no load step; isNetfile20 is checked on just the three fields set
    // below.
    CT1AppConfig c;
    c.CompabEnable = compab;
    c.CompabWord = word;
    c.Netfile20 = netfile20;
    QCOMPARE(c.isNetfile20(), expected);
}

namespace {

// Combines a database in its own temporary folder with a loaded configuration. Members are
// destroyed in reverse order, so the folder outlives the database, and the destructor closes the
// database first.
struct SettingsFixture {
    QTemporaryDir dir;
    CSqliteDBManager db;
    ConfigFixture config;
    CString lastOpen, lastImport;
    SettingsFixture()
    {
        // openDatabase takes the path by reference and rewrites it to the database file's path, as
        // freshFolderCreatesSchema checks, so a local copy is passed.
        CString path = dir.path();
        db.openDatabase(path);
        // The configuration is loaded from its default sources before any test rows exist.
        // CUserSettings::load later lays the database rows over it.
        config.load();
    }
    ~SettingsFixture() { db.closeDatabase(); }
    void load(const QRect& screen = QRect(0, 0, 1920, 1080))
    {
        // The same rectangle is passed for both screen arguments.
        CUserSettings::load(config.cfg, db, lastOpen, lastImport, screen, screen);
    }
};

} // namespace

QStringList TestConfig::configNames(CSqliteDBManager& db)
{
    QStringList names;
    QSqlQuery q(db.db);
    q.exec("select name from tb_config order by id");
    while (q.next())
        names << q.value(0).toString();
    return names;
}

void TestConfig::loadKeepsDefaultsOnFreshDatabase()
{
    SettingsFixture f;
    // Read before load, so the compare below proves that load left the default alone when
    // tb_config is empty.
    const QString retPath = f.config.cfg.RetPath;
    f.load();
    const CT1AppConfig& c = f.config.cfg;
    QCOMPARE(QString(c.RetPath), retPath);
    QCOMPARE(QString(c.LeftPaneSize), QStringLiteral("270"));
    QCOMPARE(c.PreAssessment, -1);
    QCOMPARE(c.PostAssessment, -1);
    QVERIFY(!c.FilingReport);
    QVERIFY(f.lastOpen.isEmpty());
    QVERIFY(configNames(f.db).isEmpty()); // loading writes nothing
}

void TestConfig::loadReadsRows()
{
    SettingsFixture f;
    f.db.setConfigValue("LeftPaneSize", CString("350"), 0);
    f.db.setConfigValue("RetPath", CString("/home/u/returns"), 0);
    // Values stored with blanks around them come back trimmed, and path keys come back with native
    // separators.
    f.db.setConfigValue("LastOpenPath", CString(" /home/u/a.r25 "), 0);
    f.db.setConfigValue("BusinessEFileNum", CString(" A1234 "), 0);
    f.db.setConfigValue("PreAssessment", CString("1"), 0);
    f.db.setConfigValue("FilingReport", CString("1"), 0);
    f.db.setConfigValue("CustomizedClientLetter_Ver", CString("7"), 0);
    f.db.setConfigValue("SealbookEmail", CString("me@example.ca"), 0);
    f.load();
    const CT1AppConfig& c = f.config.cfg;
    QCOMPARE(QString(c.LeftPaneSize), QStringLiteral("350")); // the row beats gr_path.ini
    QCOMPARE(QString(c.RetPath), QDir::toNativeSeparators("/home/u/returns"));
    QCOMPARE(QString(f.lastOpen), QDir::toNativeSeparators("/home/u/a.r25"));
    QCOMPARE(QString(c.BusinessEFileNum), QStringLiteral("A1234"));
    QCOMPARE(c.PreAssessment, 1);
    QVERIFY(c.FilingReport);
    QCOMPARE(c.CustomizedClientLetter_Ver, 7);
    QCOMPARE(QString(c.SealbookEmail), QStringLiteral("me@example.ca"));
}

void TestConfig::geometry_data()
{
    QTest::addColumn<QList<int>>("saved"); // LeftX, LeftY, Width, Height; empty: never saved
    QTest::addColumn<QRect>("screens");
    QTest::addColumn<QRect>("expected");
    // Never saved: the window is placed at 20,60 with the full screen size.
    QTest::newRow("fresh database") << QList<int>() << QRect(0, 0, 1920, 1080) << QRect(20, 60, 1920, 1080);
    QTest::newRow("saved, on screen") << QList<int>{100, 50, 800, 600} << QRect(0, 0, 1920, 1080)
                                      << QRect(100, 50, 800, 600);
    // An x of 3000 lies beyond the 1920-wide screen, so the position falls back to 20,60 while the
    // saved size is kept.
    QTest::newRow("saved, off screen") << QList<int>{3000, 100, 800, 600} << QRect(0, 0, 1920, 1080)
                                       << QRect(20, 60, 800, 600);
    // With a saved size of zero, the position becomes 20,60 and the size becomes 1900 by 1040 on
    // this screen.
    QTest::newRow("position only") << QList<int>{10, 20, 0, 0} << QRect(0, 0, 1920, 1080)
                                   << QRect(20, 60, 1900, 1040);
}

void TestConfig::geometry()
{
    QFETCH(QList<int>, saved);
    QFETCH(QRect, screens);
    QFETCH(QRect, expected);
    SettingsFixture f;
    const char* keys[] = {"LeftX", "LeftY", "Width", "Height"};
    // Only as many keys as there are saved values are written. The fresh-database row therefore
    // writes none, and load finds nothing.
    for (int i = 0; i < saved.size(); ++i)
        f.db.setConfigInt(keys[i], saved[i]);
    f.load(screens);
    const CT1AppConfig& c = f.config.cfg;
    QCOMPARE(QRect(c.LeftX, c.LeftY, c.Width, c.Height), expected);
}

void TestConfig::colour_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // Only a seven-character stored colour is taken. Three or nine characters fall back to the
    // default #d0f1ff.
    QTest::newRow("seven characters") << "#ffffff" << "#ffffff";
    QTest::newRow("three characters") << "#ff" << "#d0f1ff";
    QTest::newRow("nine characters") << "#ffffffff" << "#d0f1ff";
}

void TestConfig::colour()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    SettingsFixture f;
    f.db.setConfigValue("BKColor", CString(stored), 0);
    f.load();
    QCOMPARE(QString(f.config.cfg.BKColor), expected);
}

void TestConfig::efilerKeysFollowModeDebug()
{
    SettingsFixture f;
    // A production e-filer number exists, but MODEDEBUG is set before load, so the number is read
    // from the debug key. That key is absent, so the field stays empty.
    f.db.setConfigValue("BusinessEFileNum", CString("PROD1"), 0);
    f.config.cfg.MODEDEBUG = true;
    f.load();
    QVERIFY(f.config.cfg.BusinessEFileNum.isEmpty());
    f.config.cfg.BusinessEFileNum = "  DBG9 ";
    f.config.cfg.BusinessEFilePassword = " secret ";
    // Saving in debug mode trims both values and writes them under the Dbg names. The production
    // rows are left as they were: PROD1 stays, and no production password row is created.
    CUserSettings::savePrefs(f.config.cfg, f.db);
    QCOMPARE(QString(f.config.cfg.BusinessEFileNum), QStringLiteral("DBG9"));
    CString v;
    QVERIFY(f.db.getConfigValue("BusinessEFileNumDbg", v, 0) > 0);
    QCOMPARE(QString(v), QStringLiteral("DBG9"));
    QVERIFY(f.db.getConfigValue("BusinessEFilePasswordDbg", v, 0) > 0);
    QCOMPARE(QString(v), QStringLiteral("secret"));
    QVERIFY(f.db.getConfigValue("BusinessEFileNum", v, 0) > 0);
    QCOMPARE(QString(v), QStringLiteral("PROD1"));
    QCOMPARE(f.db.getConfigValue("BusinessEFilePassword", v, 0), 0);
}

void TestConfig::savePrefsWritesExactlyItsKeys()
{
    SettingsFixture f;
    f.load();
    f.config.cfg.RetPath = "/home/u/Returns";
    CUserSettings::savePrefs(f.config.cfg, f.db);
    // The exact set and order of rows that a first savePrefs writes into an empty tb_config.
    const QStringList expected = {
        "LeftPaneSize",     "RetPath",          "RetPdfPath",      "PdfPathSameAsRet",  "CompabEnable",
        "CompabWord",       "BusinessName",     "BusinessAddr",    "BusinessCity",      "BusinessProv",
        "BusinessPostcode", "BusinessPhone",    "BusinessEFileNum", "BusinessEFilePassword", "DiscounterCode",
        "PreAssessment",    "PostAssessment",   "PrntClientLetter", "SaveBackup",       "T1013BusiNumber",
        "T1013BusiName",    "T1013GroupID",     "T1013GroupName",  "T1013RepID",        "T1013RepFirstName",
        "T1013RepLastName", "T1013MailAddr",    "T1013Phone",      "T1013Fax",          "ShowRelMsg",
        "FilingReport",     "CustomizedClientLetter", "SealbookEmail", "SealbookPswd",  "SBFromEmail",
    };
    QCOMPARE(configNames(f.db), expected);
    CString v;
    // PreAssessment is saved from its -1 default as the text -1.
    f.db.getConfigValue("PreAssessment", v, 0);
    QCOMPARE(QString(v), QStringLiteral("-1"));
    // Reading with flag 1 gives the path with native separators.
    f.db.getConfigValue("RetPath", v, 1);
    QCOMPARE(QString(v), QDir::toNativeSeparators("/home/u/Returns"));
    // Saving again updates the rows in place.
    CUserSettings::savePrefs(f.config.cfg, f.db);
    QCOMPARE(configNames(f.db), expected);
}

void TestConfig::saveOnCloseWritesExactlyItsKeys()
{
    SettingsFixture f;
    f.load();
    f.lastOpen = "/home/u/a.r25";
    const QRect window(33, 44, 1000, 700);
    // saveOnClose closes the database itself, as the next check shows. The rows are therefore read
    // through a second manager opened on the same folder.
    CUserSettings::saveOnClose(f.config.cfg, f.db, f.lastOpen, f.lastImport, &window);
    QVERIFY(!f.db.opened);

    CSqliteDBManager again;
    CString path = f.dir.path();
    QCOMPARE(again.openDatabase(path), 0);
    // Only these nine names are written. The window rectangle's left edge and width are stored as
    // given.
    QCOMPARE(configNames(again), (QStringList{"LastOpenPath", "LastImportPath", "LeftPaneSize", "LeftX", "LeftY",
                                              "Width", "Height", "BKColor", "FontSize"}));
    int x = 0, w = 0;
    again.getConfigInt("LeftX", x);
    again.getConfigInt("Width", w);
    QCOMPARE(x, 33);
    QCOMPARE(w, 1000);
    again.closeDatabase();
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
