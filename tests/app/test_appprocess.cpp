#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include "AppTestEnv.h"
#include "FamilyTaxData.h"
#include "PrintResultBatch.h"
#include "ReturnFixtureBuilder.h"

// The built program run as a process: the batch result mode and an
// interactive start ended by a termination request.
namespace {
struct RunResult
{
    bool finished = false;
    int exitCode = 0;
    QByteArray err;
};

QString programPath()
{
    return QString::fromLocal8Bit(qgetenv("QUILLORA_BIN_DIR")) + QStringLiteral("/quillora");
}

QProcessEnvironment programEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        env.remove(QString::fromLatin1(var));
    return env;
}

RunResult runProgram(const QStringList& args, const QString& workDir, const QString& home)
{
    QProcess p;
    p.setProcessEnvironment(programEnvironment(home));
    p.setWorkingDirectory(workDir);
    p.start(programPath(), args);
    RunResult r;
    r.finished = p.waitForFinished(60000);
    if (!r.finished)
        p.kill();
    r.exitCode = p.exitCode();
    r.err = p.readAllStandardError();
    return r;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool saveReturn(ReturnFixtureBuilder& builder, const QString& path)
{
    std::unique_ptr<FamilyTaxData> household(builder.build());
    return household->SaveReturnFile(path, 1) == 0;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestAppProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QTemporaryDir work;
    QByteArray goodSummary;

    QString inWork(const QString& name) const { return work.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(programPath()).isExecutable());
        // Returns of the batch: a plain one, one whose name has an inner space,
        // one not for this program (province 14), and a folder that cannot be
        // opened as a file.
        QDir(work.path()).mkpath(QStringLiteral("in/dir.r25"));
        ReturnFixtureBuilder ok(9);
        ok.name(QStringLiteral("Ann"), QStringLiteral("Lee")).slip(1).amount(14, 52000.0);
        QVERIFY(saveReturn(ok, inWork(QStringLiteral("in/ok.r25"))));
        QVERIFY(QFile::copy(inWork(QStringLiteral("in/ok.r25")), inWork(QStringLiteral("in/two words.r25"))));
        ReturnFixtureBuilder notForUs(14);
        QVERIFY(saveReturn(notForUs, inWork(QStringLiteral("in/p14.r25"))));
        goodSummary = printResultOfReturn(inWork(QStringLiteral("in/ok.r25"))).toUtf8();
        QVERIFY2(!goodSummary.startsWith("return file read error") && !goodSummary.startsWith("cannot find"),
                 goodSummary.constData());
    }

    void batch_data()
    {
        QTest::addColumn<QStringList>("args");    // after the program name; LIST is the list file
        QTest::addColumn<QByteArray>("list");     // null: no list file is written
        QTest::addColumn<QByteArray>("expected"); // taxresult.txt; SUMMARY stands for the summary line
        const QString prefix = QStringLiteral("in/");
        const QStringList withList{QStringLiteral("printresult"), prefix, QStringLiteral("LIST")};
        QTest::newRow("no list argument") << QStringList{QStringLiteral("PRINTRESULT"), prefix} << QByteArray()
                                          << QByteArray("====> no input file\n");
        QTest::newRow("list cannot be opened")
            << QStringList{QStringLiteral("PrintResult"), prefix, QStringLiteral("absent.txt")} << QByteArray()
            << QByteArray("====> cannot open input file\n");
        QTest::newRow("returns and read errors")
            << withList << QByteArray("ok.r25\nmissing.r25\np14.r25\ndir.r25\n")
            << QByteArray("ok.r25\nSUMMARY\n\nmissing.r25\ncannot find return file\n\n"
                          "p14.r25\nreturn file read error, read error 119\n\n"
                          "dir.r25\nreturn file read error, read error 107\n\n");
        QTest::newRow("empty line ends the list")
            << withList << QByteArray("ok.r25\nmissing.r25\n\nok.r25\n")
            << QByteArray("ok.r25\nSUMMARY\n\nmissing.r25\ncannot find return file\n\n");
        QTest::newRow("one-character line ends the list")
            << withList << QByteArray("missing.r25\nx\nok.r25\n")
            << QByteArray("missing.r25\ncannot find return file\n\n");
        QTest::newRow("last line without a break")
            << withList << QByteArray("missing.r25\nok.r25") << QByteArray("missing.r25\ncannot find return file\n\n"
                                                                          "ok.r25\nSUMMARY\n\n");
        QTest::newRow("inner white space kept as one blank, outer dropped")
            << QStringList{QStringLiteral("printresult"), QStringLiteral("  in/"), QStringLiteral("LIST")}
            << QByteArray("two \t words.r25  \n") << QByteArray("two \t words.r25  \nSUMMARY\n\n");
        const QByteArray longName = QByteArray(300, 'n') + "\xc3\xa9t\xc3\xa9.r25";
        QTest::newRow("long and non-ASCII names read whole")
            << withList << QByteArray(longName + "\nok.r25\n")
            << QByteArray(longName + "\ncannot find return file\n\nok.r25\nSUMMARY\n\n");
    }
    void batch()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, expected);
        const QString listPath = inWork(QStringLiteral("list.txt"));
        QFile::remove(listPath);
        if (!list.isNull())
            writeBytes(listPath, list);
        args.replaceInStrings(QStringLiteral("LIST"), listPath);
        writeBytes(inWork(QStringLiteral("taxresult.txt")), "earlier output\n");

        const RunResult r = runProgram(args, work.path(), home.path());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 0);
        expected.replace("SUMMARY", goodSummary);
        QCOMPARE(readAll(inWork(QStringLiteral("taxresult.txt"))), expected);
    }

    void batchSaysWhenTheResultFileCannotBeMade()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taxresult.txt")));
        writeBytes(dir.filePath(QStringLiteral("list.txt")), "ok.r25\n");
        const RunResult r = runProgram({QStringLiteral("printresult"), work.filePath(QStringLiteral("in/")),
                                        dir.filePath(QStringLiteral("list.txt"))},
                                       dir.path(), home.path());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.contains("cannot create ./taxresult.txt"), r.err.constData());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taxresult.txt"))).isDir());
    }

    // An interactive start writes the log, shows the window, and at the end of
    // the event loop saves the window geometry and the close-time settings.
    void interactiveStartAndClose()
    {
        QTemporaryDir ownHome;
        const QString dataDir = ownHome.filePath(QStringLiteral(".local/share/quillora"));
        QVERIFY(QDir().mkpath(dataDir + QStringLiteral("/run")));
        // No new-version query over the network, no second-copy message.
        writeBytes(dataDir + QStringLiteral("/run/gr_path.ini"), "MODEDEBUG=1\nAllow2nd=1\n");

        QProcess p;
        p.setProcessEnvironment(programEnvironment(ownHome.path()));
        p.setWorkingDirectory(work.path());
        p.start(programPath(), QStringList());
        QVERIFY(p.waitForStarted());
        const QString logPath = dataDir + QStringLiteral("/run/log2025.txt");
        QElapsedTimer timer;
        timer.start();
        while (!readAll(logPath).contains("check 130") && timer.elapsed() < 30000)
            QThread::msleep(50);
        QThread::msleep(300);
        QVERIFY(p.state() == QProcess::Running);
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        const QList<QByteArray> log = readAll(logPath).split('\n');
        QVERIFY(log.size() >= 10);
        QCOMPARE(log.at(0), QByteArray("Log file created"));
        const QRegularExpression line(QStringLiteral("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$"));
        QStringList messages;
        for (int i : {1, 2, 3, 7, 8, 9}) {
            const auto m = line.match(QString::fromUtf8(log.at(i)));
            QVERIFY2(m.hasMatch(), log.at(i).constData());
            messages << m.captured(1);
        }
        QCOMPARE(messages, (QStringList{QStringLiteral("Only one instance of quillora can run"),
                                        QStringLiteral("check 70"), QStringLiteral("check 80"),
                                        QStringLiteral("check 90"), QStringLiteral("check 120"),
                                        QStringLiteral("check 130")}));
        QVERIFY(log.at(4).contains("Doc path : "));
        QVERIFY(log.at(5).startsWith("AppLocal Version path: "));
        QVERIFY(log.at(6).startsWith("db path : "));

        const QMap<QString, QString> rows = readConfigRows(dataDir + QStringLiteral("/._sys/mydata2025e.db"));
        QCOMPARE(rows.value(QStringLiteral("LeftX")), QStringLiteral("20"));
        QCOMPARE(rows.value(QStringLiteral("LeftY")), QStringLiteral("60"));
        QVERIFY(rows.value(QStringLiteral("Width")).toInt() >= 768);
        QVERIFY(rows.value(QStringLiteral("Height")).toInt() >= 480);
        for (const char* key : {"LastOpenPath", "LastImportPath", "LeftPaneSize", "BKColor", "FontSize"})
            QVERIFY2(rows.contains(QString::fromLatin1(key)), key);
    }
};

QTEST_GUILESS_MAIN(TestAppProcess)
#include "test_appprocess.moc"
