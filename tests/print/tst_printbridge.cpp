// The bridge's codes, one Java machine (or none) per process: each test
// function is its own CTest entry with the class path it needs.

#include "PrintTestSupport.h"

#include <CT1AppConfig.h>
#include <JavaPdfBridge.h>
#include <TempHome.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// The slots share m_home and m_cfg. configure resets the paths before each init or job, and the
// bridge singleton keeps the last configuration it was given.
class TestPrintBridge : public QObject
{
    Q_OBJECT

private:
    // Defaults point into the temporary home, and the PDF output goes to its out folder. JVMPATH
    // is left for the caller to set.
    void configure(const QString& classPath)
    {
        m_cfg.setDefaultPaths(QCoreApplication::applicationDirPath(), m_home.filePath(QStringLiteral("docs")));
        m_cfg.JAVACLASSPATH = classPath;
        m_cfg.RetPdfPath = m_home.filePath(QStringLiteral("out"));
    }

    // The return is looked up inside the temporary home, and only the PDF name is passed back; the
    // output string is dropped. The result is the bridge's code, 0 on success.
    int job(const QString& returnName, int kind = 0, int id = 0, int condensed = 0, QString* pdf = nullptr)
    {
        CString output;
        CString name;
        const int r = JavaPdfBridge::instance().runPrintJob(m_home.filePath(returnName), 0, condensed, kind, id, 0,
                                                             output, name);
        if (pdf)
            *pdf = name;
        return r;
    }

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // Start codes without a machine being made.
    void startCodes_data()
    {
        QTest::addColumn<QString>("jvm");
        QTest::addColumn<QString>("classPath");
        QTest::addColumn<int>("code");
        const QString bin = QCoreApplication::applicationDirPath();
        const QString engine = QStringLiteral(QUILLORA_ENGINE_JAR_PATH);
        // A missing, folder or empty JVMPATH all give -21 before any library is loaded.
        QTest::newRow("JVMPATH empty") << "" << engine << -21;
        QTest::newRow("JVMPATH a folder") << bin << engine << -21;
        QTest::newRow("JVMPATH missing") << bin + "/no-such-libjvm.so" << engine << -21;
        QTest::newRow("not a library") << QStringLiteral(QUILLORA_SOURCE_DIR "/README.md") << engine << -3;
        QTest::newRow("no entry points") << bin + "/libProvNoEntry.so" << engine << -3;
        QTest::newRow("first entry point only") << bin + "/libJniFirstOnly.so" << engine << -5;
        // Both class path rows use the configured library, so only the class path length can make
        // the -11.
        QTest::newRow("class path too long") << CT1AppConfig::configuredJvmLibrary() << QString(3000, QLatin1Char('x'))
                                             << -11;
        QTest::newRow("class path one byte too long")
            << CT1AppConfig::configuredJvmLibrary() << QString(2048 - 18, QLatin1Char('x')) << -11;
    }

    void startCodes()
    {
        QFETCH(QString, jvm);
        QFETCH(QString, classPath);
        QFETCH(int, code);
        configure(classPath);
        m_cfg.JVMPATH = jvm;
        // After a failed start the bridge is not ready, and a job answers NoEngineClass instead of
        // starting a machine.
        QCOMPARE(JavaPdfBridge::instance().init(m_cfg), code);
        QVERIFY(!JavaPdfBridge::instance().isReady());
        QCOMPARE(job(QStringLiteral("any.r25")), int(JavaPdfBridge::NoEngineClass));
    }

    // A JVM library at ../jre/lib/server/ beside the program comes before
    // JVMPATH. (Run in the same process as startCodes: the library put there
    // is the configured one, so other tests running meanwhile see no change.)
    void jvmBesideTheProgram()
    {
        QDir jre(QCoreApplication::applicationDirPath() + QStringLiteral("/../jre/lib/server"));
        // The test stops at once if a libjvm.so is already there, so it never removes a library it
        // did not make.
        QVERIFY(!jre.exists(QStringLiteral("libjvm.so")));
        QVERIFY(jre.mkpath(QStringLiteral(".")));
        const QString beside = jre.filePath(QStringLiteral("libjvm.so"));
        QVERIFY(QFile::link(CT1AppConfig::configuredJvmLibrary(), beside));
        configure(QStringLiteral(QUILLORA_ENGINE_JAR_PATH));
        // The bridge still holds this configuration from startCodes.
        m_cfg.JVMPATH = QCoreApplication::applicationDirPath() + QStringLiteral("/libProvNoEntry.so");
        QString found;
        const int r = JavaPdfBridge::instance().findJvmLibrary(found);
        // The link and folders are removed before the comparisons, so a failing check leaves no
        // library behind for other runs.
        QFile::remove(beside);
        QDir(QCoreApplication::applicationDirPath()).rmpath(QStringLiteral("../jre/lib/server"));
        QCOMPARE(r, 0);
        QCOMPARE(found, QCoreApplication::applicationDirPath() + QStringLiteral("/../jre/lib/server/libjvm.so"));
    }

    // A machine whose class path lacks the engine.
    void engineMissing()
    {
        configure(QStringLiteral(QUILLORA_ENGINE_LIBS));
        QCOMPARE(JavaPdfBridge::instance().init(m_cfg), int(JavaPdfBridge::NoEngineClass));
    }

    // The scripted engine has neither "new" nor the PDF name.
    void scriptedEngine()
    {
        configure(QStringLiteral(QUILLORA_SCRIPTED_JAR));
        QCOMPARE(JavaPdfBridge::instance().init(m_cfg), 0);
        // The name is preset, so an empty result shows the job cleared it rather than leaving it
        // alone.
        QString pdf = QStringLiteral("unset");
        QCOMPARE(job(QStringLiteral("plain.r25"), 0, 0, 0, &pdf), 0);
        QVERIFY(pdf.isEmpty());
        // The return names and the kind and id values pick the scripted engine's answers. The
        // expected codes show which steps end in ReadFailed and which in WriteFailed.
        QCOMPARE(job(QStringLiteral("read-5166.r25")), 0);
        QCOMPARE(job(QStringLiteral("read-5167.r25")), 0);
        QCOMPARE(job(QStringLiteral("read-2.r25")), int(JavaPdfBridge::ReadFailed));
        QCOMPARE(job(QStringLiteral("read-1.r25")), int(JavaPdfBridge::ReadFailed));
        QCOMPARE(job(QStringLiteral("plain.r25"), 77, 1), int(JavaPdfBridge::WriteFailed));
        QCOMPARE(job(QStringLiteral("plain.r25"), 77, 2), int(JavaPdfBridge::WriteFailed));
        // An exception in the engine fails its step; the next job is sound.
        QCOMPARE(job(QStringLiteral("plain.r25"), 66), int(JavaPdfBridge::WriteFailed));
        QCOMPARE(job(QStringLiteral("plain.r25")), 0);
        QCOMPARE(job(QStringLiteral("plain.r25"), 0, 0, 1), 0);
        // PrintHeader is read per job: turned off, the job ends in NoHeaderMethod, and turned back
        // on, the next job succeeds.
        m_cfg.PrintHeader = false;
        QCOMPARE(job(QStringLiteral("plain.r25")), int(JavaPdfBridge::NoHeaderMethod));
        m_cfg.PrintHeader = true;
        QCOMPARE(job(QStringLiteral("plain.r25")), 0);
        // Cheap once ready.
        QCOMPARE(JavaPdfBridge::instance().init(m_cfg), 0);
    }

    // The Java machine installs its own SIGTERM handler; the program's is
    // put back, so a stop request still ends the event loop and saves.
    void stopAfterPrint()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        // The child's standard error goes to the test's output, while its standard output is read
        // here line by line.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/printsignal_child"));
        QVERIFY(child.waitForStarted());
        QString out;
        QString db;
        // Each wait may take up to a minute, and what was read so far is shown if it times out.
        while (!out.contains(QLatin1String("printed "))) {
            QVERIFY2(child.waitForReadyRead(60000), qPrintable(out));
            out += QString::fromUtf8(child.readAllStandardOutput());
        }
        const QStringList lines = out.split(QLatin1Char('\n'));
        for (const QString& l : lines) {
            if (l.startsWith(QLatin1String("db ")))
                db = l.mid(3);
        }
        // "printed 0 /" means code 0 and a PDF path that starts at the root.
        QVERIFY2(out.contains(QLatin1String("printed 0 /")), qPrintable(out));
        // terminate sends SIGTERM. A normal exit with code 0 and "loop ended" show that the
        // program's handler, not the machine's, ended the loop.
        child.terminate();
        QVERIFY(child.waitForFinished(30000));
        out += QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(out.contains(QLatin1String("loop ended")));
        {
            // The connection lives in this block, so it is gone before removeDatabase; otherwise
            // Qt warns that the connection is still in use.
            QSqlDatabase conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            conn.setDatabaseName(db);
            QVERIFY(conn.open());
            QSqlQuery q(conn);
            // The newest LastOpenPath row must hold the child's value set before the loop, which
            // proves the settings were saved on the way out.
            QVERIFY(q.exec(QStringLiteral("select value from tb_config where name='LastOpenPath' order by id desc")));
            QVERIFY(q.next());
            QVERIFY2(q.value(0).toString().contains(QLatin1String("stop")), qPrintable(q.value(0).toString()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

private:
    TempHome m_home;
    CT1AppConfig m_cfg;
};

QTEST_MAIN(TestPrintBridge)
#include "tst_printbridge.moc"
