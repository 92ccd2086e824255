/*
 * Tests that CAppConfig reads key=value files into registered string and bool members. A subclass
 * binds four keys to its own fields, and each case writes a file into a temporary home, reads it,
 * then checks the fields, the unknown-key list and how many times the post-read hook ran. init
 * makes a fresh TempHome before every test function and cleanup drops it, so files never carry
 * over between tests. Reading a second file into the same object only changes the keys that file
 * names.
 */
#include <QtTest>

#include "CAppConfig.h"
#include "TempHome.h"

namespace {
class TestConfig : public CAppConfig
{
public:
    TestConfig()
    {
        // The default is set before the key is registered, so the tests can tell reads that leave
        // a key alone (an empty file, a value that is not a switch word) from reads that overwrite
        // it.
        host = "default.example";
        registerStringKey("EOLSERVER", &host);
        registerStringKey("JVMPATH", &jvm);
        registerBoolKey("MODEDEBUG", &debug);
        registerBoolKey("PrintLogo", &logo);
    }
    // Counted so the tests can check that the hook runs once per successful read and never when
    // the read fails.
    void afterReadConfigFile() override { ++hookCalls; }

    CString host;
    CString jvm;
    bool debug = false;
    bool logo = true;
    int hookCalls = 0;
};
} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_home.reset(new TempHome); }
    void cleanup() { m_home.reset(); }
    void readsFile_data();
    void readsFile();
    void missingFile();
    void secondFileWins();
    void setIfNotSet();

private:
    // Returns the path inside the current TempHome; m_home must be set, which init does before
    // every test function.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_home->filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QScopedPointer<TempHome> m_home;
};

void TestAppConfig::readsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<QStringList>("unknown");
    // Spaces around the key and value are trimmed. Lines starting with # or ;, blank lines and the
    // section header are skipped. An unregistered key and a line with no '=' are both listed
    // verbatim as unknown, in file order.
    QTest::newRow("comments, blanks, unknown keys")
        << QByteArray("# comment\n\n; other comment\n[section]\n  EOLSERVER = host.example  \nMODEDEBUG=1\n"
                      "Mystery=5\nno equals sign\n")
        << "host.example" << true << true << QStringList({"Mystery", "no equals sign"});
    // Keys match in any case, surrounding double quotes are stripped, CR LF endings and a leading
    // BOM are accepted, and off turns a bool off.
    QTest::newRow("any case, quotes, CR LF, BOM")
        << QByteArray("\xef\xbb\xbf" "eolserver=\"q.example\"\r\nprintlogo=off\r\n") << "q.example" << false << false
        << QStringList();
    // Yes turns debug on; maybe is not a switch word, so logo keeps its default of true.
    QTest::newRow("switch words") << QByteArray("MODEDEBUG=Yes\nPrintLogo=maybe\n") << "default.example" << true << true
                                  << QStringList();
    // An empty value replaces the default host with an empty string instead of being ignored.
    QTest::newRow("empty value clears text") << QByteArray("EOLSERVER=\n") << "" << false << true << QStringList();
    QTest::newRow("empty file") << QByteArray() << "default.example" << false << true << QStringList();
}

void TestAppConfig::readsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, host);
    QFETCH(bool, debug);
    QFETCH(bool, logo);
    QFETCH(QStringList, unknown);
    TestConfig c;
    QVERIFY(c.readConfigFile(write(QStringLiteral("gr_path.ini"), content).toUtf8().constData()));
    QCOMPARE(QString(c.host), host);
    QCOMPARE(c.debug, debug);
    QCOMPARE(c.logo, logo);
    QCOMPARE(c.unknownKeys(), unknown);
    QCOMPARE(c.hookCalls, 1);
    // The base class's productMode is expected to stay 0 whatever these files contain.
    QCOMPARE(c.productMode, 0);
}

void TestAppConfig::missingFile()
{
    TestConfig c;
    // Neither a missing file nor a null char path counts as a read, so below the default host
    // survives and the hook has not run.
    QVERIFY(!c.readConfigFile(m_home->filePath(QStringLiteral("absent.ini"))));
    QVERIFY(!c.readConfigFile(static_cast<const char*>(nullptr)));
    QCOMPARE(QString(c.host), QStringLiteral("default.example"));
    QCOMPARE(c.hookCalls, 0);
    // Too large: refused without reading.
    QVERIFY(!c.readConfigFile(write(QStringLiteral("big.ini"), QByteArray(2 * 1024 * 1024, 'x'))));
}

void TestAppConfig::secondFileWins()
{
    TestConfig c;
    // JVMPATH is set only by this first file; the second file does not name it, which shows a read
    // does not reset unmentioned keys.
    QVERIFY(c.readConfigFile(write(QStringLiteral("run.ini"), "EOLSERVER=run.example\nJVMPATH=/jvm\n")));
    QVERIFY(c.readConfigFile(write(QStringLiteral("app.ini"), "EOLSERVER=app.example\n")));
    QCOMPARE(QString(c.host), QStringLiteral("app.example"));
    QCOMPARE(QString(c.jvm), QStringLiteral("/jvm"));
    QCOMPARE(c.hookCalls, 2);
}

void TestAppConfig::setIfNotSet()
{
    CString empty;
    CString set("kept");
    // Assigns only when the target is empty; a non-empty string is kept as it is.
    CAppConfig::setStringValIfNotSet(empty, "097");
    CAppConfig::setStringValIfNotSet(set, "097");
    QCOMPARE(QString(empty), QStringLiteral("097"));
    QCOMPARE(QString(set), QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_config.moc"
