#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <unistd.h>
#include <locale.h>
#include <memory>

#include "AppTestEnv.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "LocalHttpServer.h"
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

QString programPath(const char* name = "quillora")
{
    return QString::fromLocal8Bit(qgetenv("QUILLORA_BIN_DIR")) + QLatin1Char('/') + QLatin1String(name);
}

// The program with its message boxes written to standard error.
const char kScripted[] = "quillora_scripted";

// The program's environment: its own HOME, and its own temporary folder,
// which also keys the single-instance segment, so that copies of the
// program run elsewhere on the machine never meet the tested ones.
QProcessEnvironment programEnvironment(const QString& home, const QString& tmp = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), tmp.isEmpty() ? home : tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        env.remove(QString::fromLatin1(var));
    return env;
}

// Runs program (a path, or a name in the build's program folder) with
// standard input closed; extraEnv is added to the program's environment.
RunResult runProgram(const QStringList& args, const QString& workDir, const QString& home,
                     const char* program = "quillora", const QStringList& extraEnv = QStringList())
{
    QProcess p;
    QProcessEnvironment env = programEnvironment(home);
    for (const QString& kv : extraEnv)
        env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.setStandardInputFile(QProcess::nullDevice());
    const QString path = QString::fromLatin1(program);
    p.start(path.contains(QLatin1Char('/')) ? path : programPath(program), args);
    RunResult r;
    r.finished = p.waitForFinished(120000);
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
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The application-data folder of a program run with HOME at home.
QString dataDirOf(const QString& home, const char* program)
{
    return home + QStringLiteral("/.local/share/") + QLatin1String(program);
}

// Waits until condition holds or the time is up; true when it held.
bool waitFor(const std::function<bool()>& condition, int ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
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
        // A damaged copy (cut in the middle) and a password-protected return.
        const QByteArray okBytes = readAll(inWork(QStringLiteral("in/ok.r25")));
        writeBytes(inWork(QStringLiteral("in/damaged.r25")), okBytes.left(okBytes.size() / 2));
        {
            ReturnFixtureBuilder b(9);
            b.name(QStringLiteral("Ann"), QStringLiteral("Lee")).slip(1).amount(14, 52000.0);
            b.person()->password = CString("secret");
            QVERIFY(saveReturn(b, inWork(QStringLiteral("in/locked.r25"))));
        }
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
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("cannot create ./taxresult.txt"), r.err.constData());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taxresult.txt"))).isDir());
    }

    // Where no one is at the screen (standard input closed, the offscreen
    // platform): a damaged and a password-protected return are reported in
    // the result file and the run ends; a refused database ends it with -1.
    void batchNeverWaits()
    {
        const QString list = inWork(QStringLiteral("never-waits.txt"));
        writeBytes(list, "ok.r25\ndamaged.r25\nlocked.r25\n");
        const RunResult r = runProgram({QStringLiteral("printresult"), work.filePath(QStringLiteral("in/")), list},
                                       work.path(), home.path());
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readAll(inWork(QStringLiteral("taxresult.txt"))),
                 "ok.r25\n" + goodSummary + "\n\ndamaged.r25\nreturn file read error, read error -1\n\n"
                 "locked.r25\nreturn file read error, read error 112\n\n");
        QVERIFY2(r.err.contains("may be damaged"), r.err.constData());
        QVERIFY2(r.err.contains("Enter password to open file"), r.err.constData());

        QTemporaryDir ownHome;
        writeBytes(dataDirOf(ownHome.path(), "quillora") + QStringLiteral("/._sys"), "not a folder");
        const RunResult refused = runProgram({QStringLiteral("printresult"), QStringLiteral("in/"), list},
                                             work.path(), ownHome.path());
        QVERIFY(refused.finished);
        QCOMPARE(refused.exitCode, 255); // -1
        QVERIFY2(refused.err.contains("Program cannot read/write config file"), refused.err.constData());
    }

    // With standard input a terminal the password is read from it.
    void batchReadsThePasswordFromATerminal()
    {
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("no script(1) to give the program a terminal");
        const QString list = inWork(QStringLiteral("locked-list.txt"));
        writeBytes(list, "locked.r25\n");
        auto quote = [](const QString& a) { return QLatin1Char('\'') + a + QLatin1Char('\''); };
        const QString command = QStringList{quote(programPath()), QStringLiteral("printresult"),
                                            quote(work.filePath(QStringLiteral("in/"))), quote(list)}
                                    .join(QLatin1Char(' '));
        QProcess p;
        p.setProcessEnvironment(programEnvironment(home.path()));
        p.setWorkingDirectory(work.path());
        p.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
        QVERIFY(p.waitForStarted());
        p.write("secret\n");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(readAll(inWork(QStringLiteral("taxresult.txt"))), "locked.r25\n" + goodSummary + "\n\n");
    }

    // "./run.sh printresult ./ list.txt" from another folder reads the list
    // there and writes the result file there.
    void runScriptRunsInTheCallersFolder()
    {
        const QString source = QString::fromLocal8Bit(QUILLORA_SOURCE_DIR);
        if (QFileInfo(source + QStringLiteral("/build/bin")).canonicalFilePath()
            != QFileInfo(programPath()).canonicalPath())
            QSKIP("the suite is not built in the checkout's build folder, which run.sh uses");
        QTemporaryDir caller;
        QVERIFY(QFile::copy(inWork(QStringLiteral("in/ok.r25")), caller.filePath(QStringLiteral("ok.r25"))));
        writeBytes(caller.filePath(QStringLiteral("list.txt")), "ok.r25\n");
        const QFileInfo inCheckout(source + QStringLiteral("/taxresult.txt"));
        const QDateTime before = inCheckout.exists() ? inCheckout.lastModified() : QDateTime();
        const RunResult run = runProgram({source + QStringLiteral("/run.sh"), QStringLiteral("printresult"),
                                          QStringLiteral("./"), QStringLiteral("list.txt")},
                                         caller.path(), home.path(), "/bin/bash");
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readAll(caller.filePath(QStringLiteral("taxresult.txt"))), "ok.r25\n" + goodSummary + "\n\n");
        const QFileInfo after(source + QStringLiteral("/taxresult.txt"));
        QCOMPARE(after.exists() ? after.lastModified() : QDateTime(), before);
    }

    // Amounts read "." whatever the locale: the result file under a French
    // Canadian locale is the one written under C, byte for byte.
    void batchResultIsTheSameInEveryLocale()
    {
        locale_t fr = newlocale(LC_ALL_MASK, "fr_CA.UTF-8", nullptr);
        if (!fr)
            QSKIP("the fr_CA.UTF-8 locale is not generated (tools/setup.sh does it)");
        freelocale(fr);
        QVERIFY(goodSummary.contains('.'));
        const QString list = inWork(QStringLiteral("locale-list.txt"));
        writeBytes(list, "ok.r25\n");
        QByteArray results[2];
        const char* locales[2] = {"C", "fr_CA.UTF-8"};
        for (int i = 0; i < 2; ++i) {
            const QString all = QStringLiteral("LC_ALL=") + QLatin1String(locales[i]);
            const RunResult r = runProgram({QStringLiteral("printresult"), work.filePath(QStringLiteral("in/")), list},
                                           work.path(), home.path(), "quillora", {all, QStringLiteral("LANG=") + QLatin1String(locales[i])});
            QVERIFY(r.finished);
            QCOMPARE(r.exitCode, 0);
            results[i] = readAll(inWork(QStringLiteral("taxresult.txt")));
        }
        QCOMPARE(results[1], results[0]);
        QCOMPARE(results[0], "ok.r25\n" + goodSummary + "\n\n");
    }

    // A result file cut short by a file-size limit: the reason on standard
    // error and a non-zero exit.
    void batchSaysWhyTheResultFileIsCutShort()
    {
        QTemporaryDir ownHome;
        QTemporaryDir dir;
        // A first run makes the database, so that the limited run only
        // writes its log and the result file.
        QVERIFY(runProgram({QStringLiteral("printresult"), QStringLiteral("in/")}, dir.path(), ownHome.path()).finished);
        QByteArray list;
        for (int i = 0; i < 60; ++i)
            list += "ok.r25\n";
        writeBytes(dir.filePath(QStringLiteral("list.txt")), list);
        const RunResult r = runProgram({QStringLiteral("-c"), QStringLiteral("ulimit -f 4; exec \"$0\" \"$@\""),
                                        programPath(), QStringLiteral("printresult"),
                                        work.filePath(QStringLiteral("in/")), dir.filePath(QStringLiteral("list.txt"))},
                                       dir.path(), ownHome.path(), "/bin/sh");
        QVERIFY(r.finished);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.contains("./taxresult.txt: File too large"), r.err.constData());
    }

    // An interactive start writes the log, shows the window, and at the end of
    // the event loop saves the window geometry and the close-time settings.
    void interactiveStartAndClose()
    {
        QTemporaryDir ownHome;
        const QString dataDir = ownHome.filePath(QStringLiteral(".local/share/quillora"));
        QVERIFY(QDir().mkpath(dataDir + QStringLiteral("/run")));
        // With MODEDEBUG on no new-version query is sent; no second-copy message.
        LocalHttpServer site;
        QVERIFY(site.listen());
        writeBytes(dataDir + QStringLiteral("/run/gr_path.ini"),
                   "MODEDEBUG=1\nAllow2nd=1\nQuilloraWebServer=" + site.url(QString()).toUtf8() + "\n");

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
        QVERIFY(site.requests.isEmpty());
    }

    // A database folder that cannot hold the database: the error box naming
    // the file, then the process ends with -1 and saves nothing.
    void unusableDatabaseFolderEndsTheProcessWithMinusOne()
    {
        QTemporaryDir ownHome;
        const QString dataDir = dataDirOf(ownHome.path(), kScripted);
        writeBytes(dataDir + QStringLiteral("/._sys"), "a file where the database folder belongs");
        const RunResult r = runProgram(QStringList(), work.path(), ownHome.path(), kScripted);
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 255); // -1
        const QString dbFile = dataDir + QStringLiteral("/._sys/mydata2025e.db");
        QVERIFY2(r.err.contains("critical: Error | Program cannot read/write config file " + dbFile.toUtf8() + ".\n"),
                 r.err.constData());
        QVERIFY(!r.err.contains("information:"));
        const QList<QByteArray> log = readAll(dataDir + QStringLiteral("/run/log2025.txt")).split('\n');
        QCOMPARE(log.size(), 3); // two lines and the final line break
        QCOMPARE(log.at(0), QByteArray("Log file created"));
    }

    // A database with its settings page zeroed: the program says which file
    // is damaged, keeps it byte for byte under a new name, starts on a new
    // database and keeps the settings saved at close.
    void damagedDatabaseIsKeptAndTheProgramStarts()
    {
        QTemporaryDir ownHome;
        const QString dataDir = dataDirOf(ownHome.path(), kScripted);
        const QString dbFile = dataDir + QStringLiteral("/._sys/mydata2025e.db");
        QVERIFY(runProgram({QStringLiteral("printresult"), QStringLiteral("in/")}, work.path(), ownHome.path(),
                           kScripted)
                    .finished);
        int root = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(dbFile);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("select rootpage from sqlite_master where name='tb_config'")) && q.next());
            root = q.value(0).toInt();
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        QFile f(dbFile);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(qint64(root - 1) * 4096));
        f.write(QByteArray(4096, '\0'));
        f.seek(0);
        const QByteArray damaged = f.readAll();
        f.close();

        QProcess p;
        p.setProcessEnvironment(programEnvironment(ownHome.path()));
        p.setWorkingDirectory(work.path());
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(programPath(kScripted), QStringList());
        QVERIFY(p.waitForStarted());
        const QString logPath = dataDir + QStringLiteral("/run/log2025.txt");
        QVERIFY(waitFor([&] { return readAll(logPath).contains("check 130"); }));
        QThread::msleep(300);
        p.terminate();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(err.contains("information: Quillora 2025 for EFile | The settings database " + dbFile.toUtf8()
                              + " is damaged. It has been kept as " + dbFile.toUtf8() + ".damaged-"),
                 err.constData());
        const QStringList aside = QDir(dataDir + QStringLiteral("/._sys"))
                                      .entryList({QStringLiteral("mydata2025e.db.damaged-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(dataDir + QStringLiteral("/._sys/") + aside.first()), damaged);
        const QByteArray log = readAll(logPath);
        QVERIFY2(log.contains("damaged database " + dbFile.toUtf8() + " kept as " + dbFile.toUtf8() + ".damaged-"),
                 log.constData());
        // The settings of the close are in the new database and read again.
        QVERIFY(readConfigRows(dbFile).value(QStringLiteral("Width")).toInt() >= 768);
        const RunResult next = runProgram({QStringLiteral("printresult"), QStringLiteral("in/")}, work.path(),
                                          ownHome.path(), kScripted);
        QCOMPARE(next.exitCode, 0);
        QVERIFY2(!next.err.contains("damaged"), next.err.constData());
    }

    // A database the user can read but not write: the program starts and
    // says that settings will not be kept.
    void readOnlyDatabaseIsSaid()
    {
        QTemporaryDir ownHome;
        const QString dataDir = dataDirOf(ownHome.path(), "quillora");
        const QString dbFile = dataDir + QStringLiteral("/._sys/mydata2025e.db");
        QVERIFY(runProgram({QStringLiteral("printresult"), QStringLiteral("in/")}, work.path(), ownHome.path())
                    .finished);
        QVERIFY(QFile::exists(dbFile));
        QVERIFY(QFile::setPermissions(dbFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QString program = QStringLiteral("quillora");
        QStringList args{QStringLiteral("printresult"), QStringLiteral("in/")};
        if (geteuid() == 0) {
            // root writes any file: run as another user, who may use every
            // folder but not write the database.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("running as root without setpriv(1) to run as another user");
            // The other user must reach the program and its libraries: a build
            // below a folder closed to others (a mktemp folder) cannot be run so.
            for (QDir d = QFileInfo(programPath()).absoluteDir();; d.cdUp()) {
                if (!(QFileInfo(d.absolutePath()).permissions() & QFileDevice::ExeOther))
                    QSKIP("the build lies below a folder other users cannot enter");
                if (d.isRoot())
                    break;
            }
            QDirIterator it(ownHome.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            QFile::setPermissions(ownHome.path(), QFileDevice::Permissions(0x7777));
            while (it.hasNext())
                QFile::setPermissions(it.next(), QFileDevice::Permissions(0x7777));
            for (const QString& f : {dataDir + QStringLiteral("/run/log2025.txt")})
                QFile::setPermissions(f, QFileDevice::Permissions(0x6666));
            args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups"), programPath()} + args;
            program = setpriv;
        }
        const RunResult r = runProgram(args, ownHome.path(), ownHome.path(), program.toUtf8().constData());
        QVERIFY(r.finished);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("The settings database " + dbFile.toUtf8()
                                + " can be read but not written: settings changed in this session will not be kept."),
                 r.err.constData());
    }

    // A copy killed outright leaves its segment behind; the next copy takes
    // it over without the "already running" warning.
    void killedCopyLeavesNoFalseWarning()
    {
        QTemporaryDir ownHome;
        QTemporaryDir sharedTmp;
        const QString dataDir = dataDirOf(ownHome.path(), kScripted);
        writeBytes(dataDir + QStringLiteral("/run/gr_path.ini"), "MODEDEBUG=1\nAllow2nd=0\n");
        const QString logPath = dataDir + QStringLiteral("/run/log2025.txt");
        QByteArray err[2];
        for (int i = 0; i < 2; ++i) {
            QFile::remove(logPath);
            QProcess copy;
            copy.setProcessEnvironment(programEnvironment(ownHome.path(), sharedTmp.path()));
            copy.setWorkingDirectory(work.path());
            copy.start(programPath(kScripted), QStringList());
            QVERIFY(copy.waitForStarted());
            QVERIFY(waitFor([&] { return readAll(logPath).contains("check 130"); }));
            QThread::msleep(500); // past the single-instance check
            QVERIFY(copy.state() == QProcess::Running);
            if (i == 0) {
                copy.kill();
            } else {
                copy.terminate();
            }
            QVERIFY(copy.waitForFinished(30000));
            err[i] = copy.readAllStandardError();
        }
        QVERIFY2(!err[1].contains("is already running!"), err[1].constData());
    }

    // A second copy started while the first runs is warned (unless Allow2nd)
    // and opens its own window all the same. Each window's show event asks
    // the product's web site for the latest release, here a local server.
    void secondCopyIsWarnedAndStarts_data()
    {
        QTest::addColumn<bool>("allow2nd");
        QTest::newRow("warned") << false;
        QTest::newRow("Allow2nd") << true;
    }
    void secondCopyIsWarnedAndStarts()
    {
        QFETCH(bool, allow2nd);
        LocalHttpServer site;
        QVERIFY(site.listen());
        site.setReply("/phpproj/dorvan/info/quillorainfo.php", 200, "200 20990101");
        const QByteArray newer = " | There is a new version of Quillora 2025. You can go to quillora.ca to "
                                 "download/install it again.\n";
        QTemporaryDir homes[2];
        QTemporaryDir sharedTmp;
        QProcess copies[2];
        QByteArray err[2];
        for (int i = 0; i < 2; ++i) {
            writeBytes(dataDirOf(homes[i].path(), kScripted) + QStringLiteral("/run/gr_path.ini"),
                       "QuilloraWebServer=" + site.url(QString()).toUtf8() + "\nAllow2nd=" +
                           QByteArray(allow2nd ? "1" : "0") + "\n");
            copies[i].setProcessEnvironment(programEnvironment(homes[i].path(), sharedTmp.path()));
            copies[i].setWorkingDirectory(work.path());
            copies[i].start(programPath(kScripted), QStringList());
            QVERIFY(copies[i].waitForStarted());
            // The window is up (and the first copy holds the segment) once
            // its show event has asked for the latest release and shown the
            // answer.
            QVERIFY2(waitFor([&] {
                         copies[i].waitForReadyRead(50);
                         err[i] += copies[i].readAllStandardError();
                         return err[i].contains(newer);
                     }),
                     err[i].constData());
        }
        QCOMPARE(site.requests.size(), 2);
        for (int i = 1; i >= 0; --i) {
            QVERIFY(copies[i].state() == QProcess::Running);
            copies[i].terminate();
            QVERIFY(copies[i].waitForFinished(30000));
            QCOMPARE(copies[i].exitStatus(), QProcess::NormalExit);
            QCOMPARE(copies[i].exitCode(), 0);
            err[i] += copies[i].readAllStandardError();
        }
        const QByteArray running = " | Quillora 2025 for EFile is already running!\n";
        QVERIFY2(!err[0].contains(running), err[0].constData());
        QCOMPARE(err[1].contains(running), !allow2nd);
        for (const LocalHttpServer::Request& req : site.requests.list())
            QCOMPARE(req.formItems(), (QList<QPair<QString, QString>>{{"kw1", "QT1E-2025"}, {"kw2", "latest"}}));
    }
};

QTEST_GUILESS_MAIN(TestAppProcess)
#include "test_appprocess.moc"
