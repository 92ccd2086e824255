/*
 * Runs CSqliteDBManager, the history-message codec, CBasicEvent and ReturnFileEntriesModel against
 * real SQLite files in temporary folders. openDatabase takes a folder, creates or upgrades
 * mydata2025e.db inside it and returns 0 or 103; it may also move a damaged file aside. A
 * SideConnection opened on the same file sets up starting states and reads back what the manager
 * left. openFresh keeps its folder in tmp, which cleanup drops after each test. The later tests
 * cover tb_config reads and writes, encoding and scrambling of tb_history messages, taxpayer rows,
 * and the recent-files table with its model.
 */
#include <QtTest>

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

#include "CBasicEvent.h"
#include "CSqliteDBManager.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"

namespace {

// Every table of the schema; tests check that each one exists or holds the expected number of
// rows.
const QStringList kTables = {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_history"};

// A second connection on the same file, for arranging starting states and
// reading what the manager left behind.
class SideConnection
{
public:
    // Uses the fixed connection name side, so only one SideConnection can be live at a time.
    // Adding another under the same name would replace the first, which is why the tests scope
    // them so they never overlap.
    explicit SideConnection(const QString& file)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("side"));
        db.setDatabaseName(file);
        db.open();
    }
    ~SideConnection()
    {
        db.close();
        // Dropping this handle before removeDatabase leaves no live reference to the connection,
        // which removeDatabase needs in order to remove it without a warning.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("side"));
    }
    void exec(const QString& sql)
    {
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + " in " + sql));
    }
    // Returns -1 when the query fails, as it does for a table that does not exist. Callers can
    // thus tell a missing table from an empty one.
    int count(const QString& table)
    {
        QSqlQuery q(db);
        if (!q.exec("select count(*) from " + table) || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    // Lists the type, name and statement text of each schema object in creation order. SQLite's
    // own objects, such as the sequence table that autoincrement adds, are left out.
    QStringList master()
    {
        QStringList out;
        QSqlQuery q(db);
        q.exec(QStringLiteral("select type, name, sql from sqlite_master where name not like 'sqlite_%' order by rowid"));
        while (q.next())
            out << q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString();
        return out;
    }
    QSqlDatabase db;
};

// The manager is given the folder and opens this fixed file name inside it.
QString fileIn(const QTemporaryDir& dir)
{
    return dir.path() + QStringLiteral("/mydata2025e.db");
}

// A complete database in the folder, closed again.
void createDatabase(const QTemporaryDir& dir)
{
    CSqliteDBManager m;
    CString path = dir.path();
    QCOMPARE(m.openDatabase(path), 0);
    m.closeDatabase();
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void freshFolderCreatesSchema();
    void upgradeRecreatesGroups_data();
    void upgradeRecreatesGroups();
    void unusableFileGives103_data();
    void unusableFileGives103();
    void lockedFileGives103();
    void damagedDatabaseIsKeptAndReplaced();
    void busyTimeoutWaitsForALock();

    void configRows();
    void configPathRules();
    void configNumbers_data();
    void configNumbers();

    void codecEncode_data();
    void codecEncode();
    void codecDecode_data();
    void codecDecode();
    void codecCapacity();
    void scrambledRoundTrip_data();
    void scrambledRoundTrip();
    void eventsReplaceCountDelete();
    void taxpayersAndHistory();

    void recentFilesOneRowPerPath();
    void recentFilesPrune();
    void recentFilesFilter_data();
    void recentFilesFilter();
    void recentFilesOrder();
    void modelRowsAndSignals();

private:
    // Opens a manager on a fresh folder; the folder lives as long as the test.
    void openFresh(CSqliteDBManager& m);
    // Holds the folder made by openFresh. cleanup resets it after each test, which removes the
    // folder.
    QScopedPointer<QTemporaryDir> tmp;
};

void TestDatabase::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestDatabase::cleanup()
{
    tmp.reset();
}

void TestDatabase::openFresh(CSqliteDBManager& m)
{
    tmp.reset(new QTemporaryDir);
    CString path = tmp->path();
    QCOMPARE(m.openDatabase(path), 0);
    QVERIFY(m.opened);
}

void TestDatabase::freshFolderCreatesSchema()
{
    QTemporaryDir dir;
    // In Qt's flag values, 0x7755 gives owner and user read, write and execute, plus read and
    // execute for group and others.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)); // rwxr-xr-x
    CSqliteDBManager m;
    QCOMPARE(m.closeDatabase(), 0); // never opened: nothing to do
    CString path = dir.path();
    // path goes in as the folder and comes back as the database file's native path, which the next
    // compare checks.
    QCOMPARE(m.openDatabase(path), 0);
    QVERIFY(m.opened);
    QCOMPARE(QString(path), QDir::toNativeSeparators(fileIn(dir)));
    // All the group and other bits. After the open, neither the file nor its folder may keep any
    // of them, while the owner can still write the file.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(fileIn(dir)).permissions() & others, QFileDevice::Permissions());
    QVERIFY(QFileInfo(fileIn(dir)).permissions().testFlag(QFileDevice::WriteOwner));
    QCOMPARE(QFileInfo(dir.path()).permissions() & others, QFileDevice::Permissions());
    m.closeDatabase();

    SideConnection side(fileIn(dir));
    const QStringList expected = {
        "table|tb_config|CREATE TABLE tb_config (id integer primary key autoincrement, name text, value text)",
        "index|idx_tb_config_name|CREATE INDEX idx_tb_config_name on tb_config (name)",
        "table|tb_taxpayers|CREATE TABLE tb_taxpayers (id integer primary key autoincrement, name varchar(200), "
        "sin varchar(20), phone varchar(20), email varchar(80))",
        "index|idx_tb_taxpayer_sin|CREATE INDEX idx_tb_taxpayer_sin on tb_taxpayers (sin)",
        "table|tb_retfile|CREATE TABLE tb_retfile (id integer primary key autoincrement, name1 varchar(100), "
        "name2 varchar(100), uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
        "index|idx_tb_retfile_filepath|CREATE INDEX idx_tb_retfile_filepath on tb_retfile (filepath)",
        "index|idx_tb_retfile_names|CREATE INDEX idx_tb_retfile_names on tb_retfile (name1, name2)",
        "index|idx_tb_retfile_uid|CREATE INDEX idx_tb_retfile_uid on tb_retfile (uid1, uid2)",
        "table|tb_taxdata|CREATE TABLE tb_taxdata (id integer primary key autoincrement, uid integer, "
        "create_time datetime, data1 text, html1 text, taxyear integer)",
        "index|idx_tb_taxdata_uid|CREATE INDEX idx_tb_taxdata_uid on tb_taxdata (uid)",
        "table|tb_taxnoa|CREATE TABLE tb_taxnoa (id integer primary key autoincrement, uid integer, "
        "create_time datetime, data1 text, htmlfile varchar(256), taxyear integer)",
        "index|idx_tb_taxnoa_uid|CREATE INDEX idx_tb_taxnoa_uid on tb_taxnoa (uid)",
        "table|tb_history|CREATE TABLE tb_history (id integer primary key autoincrement, uid integer, "
        "eventid integer, msg varchar(200), event_time datetime DEFAULT NULL)",
        "index|idx_tb_history_uid|CREATE INDEX idx_tb_history_uid on tb_history (uid)",
    };
    // SQLite keeps the statement text and only upper-cases the leading keywords.
    QStringList got = side.master();
    for (QString& row : got) {
        row.replace("|create table ", "|CREATE TABLE ");
        row.replace("|create index ", "|CREATE INDEX ");
    }
    QCOMPARE(got, expected);
}

// The starting state is a complete database with one row in every table,
// then the tables named in "drop" are removed. Opening again creates the
// missing tables empty and keeps every row of the others, whatever state the
// partner of a table is in.
void TestDatabase::upgradeRecreatesGroups_data()
{
    QTest::addColumn<QStringList>("drop");
    QTest::newRow("complete") << QStringList();
    QTest::newRow("no taxpayers") << QStringList{"tb_taxpayers"};
    QTest::newRow("no config") << QStringList{"tb_config"};
    QTest::newRow("no taxdata") << QStringList{"tb_taxdata"};
    QTest::newRow("no history") << QStringList{"tb_history"};
    QTest::newRow("no retfile only") << QStringList{"tb_retfile"};
    QTest::newRow("no taxnoa only") << QStringList{"tb_taxnoa"};
    QTest::newRow("no config, no taxnoa") << QStringList{"tb_config", "tb_taxnoa"};
}

void TestDatabase::upgradeRecreatesGroups()
{
    QFETCH(QStringList, drop);
    QTemporaryDir dir;
    createDatabase(dir);
    {
        SideConnection side(fileIn(dir));
        side.exec("insert into tb_config (name, value) values ('a', '1')");
        side.exec("insert into tb_taxpayers (name, sin) values ('A', '046454286')");
        side.exec("insert into tb_retfile (name1, filepath) values ('A', '/x.r25')");
        side.exec("insert into tb_taxdata (uid) values (1)");
        side.exec("insert into tb_taxnoa (uid) values (1)");
        side.exec("insert into tb_history (uid, eventid) values (1, 1018)");
        for (const QString& t : drop)
            side.exec("drop table " + t);
    }
    CSqliteDBManager m;
    CString path = dir.path();
    QCOMPARE(m.openDatabase(path), 0);
    // An empty movedAside means the existing file was upgraded in place rather than replaced.
    QVERIFY(m.movedAside().isEmpty());
    m.closeDatabase();

    SideConnection side(fileIn(dir));
    // Dropped tables come back empty, and every other table keeps its one row.
    for (const QString& t : kTables)
        QCOMPARE(side.count(t), drop.contains(t) ? 0 : 1);
}

// A missing folder, a folder in place of the file, and a file that is not a
// database: 103, not opened, and the file is left byte for byte.
void TestDatabase::unusableFileGives103_data()
{
    QTest::addColumn<QString>("content"); // null: nothing at the file's place
    QTest::addColumn<bool>("folderInPlace");
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("missing folder") << QString() << false << true;
    QTest::newRow("folder in place of file") << QString() << true << false;
    // Thirty characters repeated 200 times give a 6000-byte file that is not a database.
    QTest::newRow("garbage") << QString(QString("this is not a database at all ").repeated(200)) << false << false;
    // Only the 15 characters of the header text, shorter than a full database header.
    QTest::newRow("truncated header") << QString("SQLite format 3") << false << false;
}

void TestDatabase::unusableFileGives103()
{
    QFETCH(QString, content);
    QFETCH(bool, folderInPlace);
    QFETCH(bool, missingFolder);
    QTemporaryDir dir;
    QString folder = dir.path();
    // For the missing-folder row, the manager is given a subfolder that is never created. The file
    // checks below still use the real folder.
    if (missingFolder)
        folder += "/absent";
    if (folderInPlace)
        QVERIFY(QDir(folder).mkdir("mydata2025e.db"));
    if (!content.isNull()) {
        QFile f(fileIn(dir));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content.toLatin1());
    }
    CSqliteDBManager m;
    CString path = folder;
    QCOMPARE(m.openDatabase(path), 103);
    QVERIFY(!m.opened);
    if (!content.isNull()) {
        QFile f(fileIn(dir));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content.toLatin1());
    }
    // No database file may appear unless the test put something there itself, either a folder or
    // its own content.
    QVERIFY(!QFileInfo::exists(folder + "/mydata2025e.db") || folderInPlace || !content.isNull());
}

void TestDatabase::lockedFileGives103()
{
    QTemporaryDir dir;
    createDatabase(dir);
    SideConnection side(fileIn(dir));
    side.exec("insert into tb_retfile (name1, filepath) values ('A', '/x.r25')");
    side.exec("drop table tb_taxpayers"); // the upgrade would re-create the group
    side.exec("begin exclusive");

    CSqliteDBManager m;
    // begin exclusive blocks even readers. The 100 ms busy timeout makes the open give up quickly
    // instead of waiting.
    m.setBusyTimeout(100);
    CString path = dir.path();
    QCOMPARE(m.openDatabase(path), 103);
    QVERIFY(!m.opened);
    side.exec("commit");
    // The failed open changed nothing: the row is still there, and count returning -1 shows
    // tb_taxpayers is still missing.
    QCOMPARE(side.count("tb_retfile"), 1);
    QCOMPARE(side.count("tb_taxpayers"), -1);

    // A write lock held elsewhere: readable, but the upgrade cannot run.
    side.exec("begin immediate");
    // The previous call may have rewritten path, so it is set back to the folder before each call.
    QCOMPARE(m.openDatabase(path = dir.path()), 103);
    side.exec("commit");
    QCOMPARE(side.count("tb_retfile"), 1);

    // Once the lock is gone the upgrade runs; tb_retfile keeps its row.
    QCOMPARE(m.openDatabase(path = dir.path()), 0);
    m.closeDatabase();
    QCOMPARE(side.count("tb_retfile"), 1);
    // The upgrade re-created tb_taxpayers, and it is empty.
    QCOMPARE(side.count("tb_taxpayers"), 0);
}

// The page of tb_config zeroed: page 1 still reads, the quick check does
// not. The file is kept byte for byte under a new name and a new database
// takes its place.
void TestDatabase::damagedDatabaseIsKeptAndReplaced()
{
    QTemporaryDir dir;
    createDatabase(dir);
    int root = 0;
    int pageSize = 0;
    {
        SideConnection side(fileIn(dir));
        side.exec("insert into tb_config (name, value) values ('FontSize', '14')");
        QSqlQuery q(side.db);
        QVERIFY(q.exec("select rootpage from sqlite_master where name='tb_config'") && q.next());
        root = q.value(0).toInt();
        QVERIFY(q.exec("pragma page_size") && q.next());
        pageSize = q.value(0).toInt();
    }
    QVERIFY(root > 1);
    QFile f(fileIn(dir));
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so page root starts at (root - 1) * pageSize bytes. With root 2
    // and 4096-byte pages, that is offset 4096.
    QVERIFY(f.seek(qint64(root - 1) * pageSize));
    f.write(QByteArray(pageSize, '\0'));
    f.seek(0);
    // The whole damaged file is read back so that the copy moved aside can be compared with it
    // byte for byte.
    const QByteArray damaged = f.readAll();
    f.close();

    CSqliteDBManager m;
    CString path = dir.path();
    QCOMPARE(m.openDatabase(path), 0);
    QVERIFY(m.opened);
    const QString aside = m.movedAside();
    // The kept copy sits next to the database, named after it with .damaged- and a suffix added.
    QVERIFY(aside.startsWith(fileIn(dir) + ".damaged-"));
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    // The new database is complete and keeps what is set in it.
    CString value("none");
    // The replacement starts empty: the FontSize row written before the damage is gone, and value
    // is left untouched.
    QCOMPARE(m.getConfigValue("FontSize", value, 0), 0);
    // A return of 0 means a new row was inserted.
    QCOMPARE(m.setConfigValue("FontSize", CString("16"), 0), 0);
    m.closeDatabase();
    CSqliteDBManager again;
    QCOMPARE(again.openDatabase(path = dir.path()), 0);
    QVERIFY(again.movedAside().isEmpty());
    // Reopening finds the replacement healthy, so nothing is moved aside and the value written
    // before closing is read back.
    QVERIFY(again.getConfigValue("FontSize", value, 0) > 0);
    QCOMPARE(QString(value), QStringLiteral("16"));
    for (const QString& t : kTables)
        QVERIFY2(again.tableExists(t.toLatin1().constData()), qPrintable(t));
    again.closeDatabase();
}

// Another program holds the file locked for a moment: the open waits for it
// (busy timeout) instead of failing, then upgrades the schema.
void TestDatabase::busyTimeoutWaitsForALock()
{
    QTemporaryDir dir;
    createDatabase(dir);
    {
        SideConnection side(fileIn(dir));
        side.exec("drop table tb_history");
    }
    // The holder thread releases the semaphore only after it holds the exclusive lock, so the open
    // below starts while the file is locked.
    QSemaphore locked;
    std::thread holder([&] {
        {
            // The connection is made, used and removed on the holder thread. The inner block
            // destroys db before removeDatabase runs.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(fileIn(dir));
            db.open();
            QSqlQuery(db).exec(QStringLiteral("begin exclusive"));
            locked.release();
            // Holds the lock for 400 ms, well within the 30 s busy timeout set below, so the open
            // waits instead of failing.
            QThread::msleep(400);
            QSqlQuery(db).exec(QStringLiteral("commit"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    });
    locked.acquire();
    CSqliteDBManager m;
    m.setBusyTimeout(30000);
    CString path = dir.path();
    const int result = m.openDatabase(path);
    // Joined before the compare so that the thread has finished before any check can fail.
    holder.join();
    QCOMPARE(result, 0);
    // tb_history, dropped above, exists again, so the open ran its upgrade once the lock was
    // released.
    QVERIFY(m.tableExists("tb_history"));
    m.closeDatabase();
}

void TestDatabase::configRows()
{
    CSqliteDBManager m;
    openFresh(m);
    CString v = "default";
    // An absent name returns 0 and leaves the output at its prior value. The int and bool readers
    // do the same.
    QCOMPARE(m.getConfigValue("Absent", v, 0), 0);
    QCOMPARE(QString(v), QStringLiteral("default"));
    int i = 5;
    bool b = true;
    QCOMPARE(m.getConfigInt("Absent", i), 0);
    QCOMPARE(m.getConfigBool("Absent", b), 0);
    QCOMPARE(i, 5);
    QVERIFY(b);

    // Two rows of one name: the newer row wins.
    {
        QSqlQuery q(m.db);
        QVERIFY(q.exec("insert into tb_config (name, value) values ('Twice', 'old')"));
        QVERIFY(q.exec("insert into tb_config (name, value) values ('Twice', 'new')"));
    }
    // getConfigValue returns the id of the row it read. On a fresh table the two rows get ids 1
    // and 2, and the later one, 2, wins.
    QCOMPARE(m.getConfigValue("Twice", v, 0), 2);
    QCOMPARE(QString(v), QStringLiteral("new"));

    // Names and values are bound, so quotes and percent signs are plain text.
    QCOMPARE(m.setConfigValue("O'Brien %", CString("it's 100% ; drop table tb_config"), 0), 0);
    // setConfigValue returns 0 when it inserts and 1 when it updates. The inserted row is id 3,
    // which the read returns. tb_config still existing shows that the text after the semicolon was
    // stored, not run.
    QCOMPARE(m.setConfigValue("O'Brien %", CString("l'été"), 0), 1);
    QCOMPARE(m.getConfigValue("O'Brien %", v, 0), 3);
    QCOMPARE(QString(v), QString::fromUtf8("l'été"));
    QVERIFY(m.tableExists("tb_config"));
    m.closeDatabase();
}

void TestDatabase::configPathRules()
{
    CSqliteDBManager m;
    openFresh(m);
    const QString raw = " /home/u/My Returns/ ";
    // With flag 1, an insert trims the value and converts it to native separators before storing
    // it.
    QCOMPARE(m.setConfigValue("RetPath", CString(raw), 1), 0);
    QSqlQuery q(m.db);
    QVERIFY(q.exec("select value from tb_config where name='RetPath'") && q.next());
    QCOMPARE(q.value(0).toString(), QDir::toNativeSeparators(raw.trimmed()));

    // An update stores the value as given.
    QCOMPARE(m.setConfigValue("RetPath", CString(raw), 1), 1);
    QVERIFY(q.exec("select value from tb_config where name='RetPath'") && q.next());
    QCOMPARE(q.value(0).toString(), raw);

    CString v;
    // Reading with flag 1 trims and converts again, while flag 0 only trims. So the untrimmed
    // stored value comes back trimmed either way.
    QVERIFY(m.getConfigValue("RetPath", v, 1) > 0);
    QCOMPARE(QString(v), QDir::toNativeSeparators(raw.trimmed()));
    QVERIFY(m.getConfigValue("RetPath", v, 0) > 0);
    QCOMPARE(QString(v), raw.trimmed());
    m.closeDatabase();
}

void TestDatabase::configNumbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    // The integer is the leading number, truncated toward zero, and the bool is true when that
    // integer is not zero. So 0.5 reads as 0 and false, and 1e20, beyond int, is clamped to
    // 2147483647.
    QTest::newRow("fraction") << "12.9" << 12 << true;
    QTest::newRow("negative fraction") << "-3.7" << -3 << true;
    QTest::newRow("below one") << "0.5" << 0 << false;
    QTest::newRow("blanks around") << "  270 " << 270 << true;
    QTest::newRow("trailing text") << "42px" << 42 << true;
    QTest::newRow("not a number") << "abc" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("huge") << "1e20" << 2147483647 << true;
}

void TestDatabase::configNumbers()
{
    QFETCH(QString, stored);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    CSqliteDBManager m;
    openFresh(m);
    m.setConfigValue("N", CString(stored), 0);
    int i = -99;
    // Both outputs start at values no row expects, so the compares prove that the readers wrote
    // them.
    bool b = !asBool;
    QVERIFY(m.getConfigInt("N", i) > 0);
    QVERIFY(m.getConfigBool("N", b) > 0);
    QCOMPARE(i, asInt);
    QCOMPARE(b, asBool);

    // Integers are written as decimal text, and bools as 1 or 0.
    m.setConfigInt("I", 270);
    m.setConfigBool("B", true);
    m.setConfigBool("F", false);
    CString v;
    m.getConfigValue("I", v, 0);
    QCOMPARE(QString(v), QStringLiteral("270"));
    m.getConfigValue("B", v, 0);
    QCOMPARE(QString(v), QStringLiteral("1"));
    m.getConfigValue("F", v, 0);
    QCOMPARE(QString(v), QStringLiteral("0"));
    m.closeDatabase();
}

void TestDatabase::codecEncode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    // Each 3 input bytes become 4 characters. A short last group still gives 4 characters, with no
    // = padding.
    QTest::newRow("three bytes") << QByteArray("abc") << QByteArray("ywjJ");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray("yqaa");
    QTest::newRow("two bytes") << QByteArray("ab") << QByteArray("ywia");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("high bytes") << QByteArray("\xff\xfe\xfd") << QByteArray("//79");
    // 54 bytes give exactly 72 characters, then the single line feed.
    QTest::newRow("54 bytes") << QByteArray(54, 'a') << QByteArray("ywfH").repeated(18) + "\n";
    // 120 bytes: 160 characters with one line feed after the 72nd.
    QTest::newRow("120 bytes") << QByteArray(120, 'a')
                               << QByteArray("ywfH").repeated(18) + "\n" + QByteArray("ywfH").repeated(22);
}

void TestDatabase::codecEncode()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // The capacity counts the characters, the line feeds and one terminating zero. For example, 54
    // bytes are 18 groups, 72 characters and one line feed, so 74. 120 bytes are 40 groups, 160
    // characters and one line feed, so 162.
    unsigned cap = historyMsgCapacity(unsigned(input.size()));
    // The buffer is filled with x, so the last compare proves the encoder wrote the zero itself.
    QByteArray out(int(cap), 'x');
    QCOMPARE(encodeHistoryMsg(reinterpret_cast<const unsigned char*>(input.constData()), unsigned(input.size()),
                              out.data(), cap),
             0);
    QCOMPARE(cap, unsigned(expected.size() + 1));
    QCOMPARE(out.left(int(cap) - 1), expected);
    QCOMPARE(out.at(int(cap) - 1), '\0');
}

void TestDatabase::codecDecode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("three bytes") << QByteArray("ywjJ") << QByteArray("abc");
    // A full group always yields 3 bytes, so one encoded byte comes back followed by two zero
    // bytes.
    QTest::newRow("one byte, two zeros") << QByteArray("yqaa") << QByteArray("a\0\0", 3);
    QTest::newRow("line feed and padding skipped") << QByteArray("yw\njJ==") << QByteArray("abc");
    // Trailing characters too few to form a group are dropped.
    QTest::newRow("left-over indexes dropped") << QByteArray("ywjJyw") << QByteArray("abc");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestDatabase::codecDecode()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // cap goes in as the room in out and comes back as the number of bytes written.
    unsigned cap = 64;
    unsigned char out[64];
    QCOMPARE(decodeHistoryMsg(input.constData(), unsigned(input.size()), out, cap), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), int(cap)), expected);
}

void TestDatabase::codecCapacity()
{
    char out[16];
    // One byte short of the needed capacity: the encoder returns -1 and leaves cap as it was.
    unsigned cap = historyMsgCapacity(6) - 1;
    QCOMPARE(encodeHistoryMsg(reinterpret_cast<const unsigned char*>("abcdef"), 6, out, cap), -1);
    QCOMPARE(cap, historyMsgCapacity(6) - 1);
    unsigned char bytes[4];
    unsigned room = 4; // "ywjJywjJ" decodes to six bytes
    // Four bytes of room for six decoded bytes gives -1. Exactly six succeeds and reports 6.
    QCOMPARE(decodeHistoryMsg("ywjJywjJ", 8, bytes, room), -1);
    room = 6;
    QCOMPARE(decodeHistoryMsg("ywjJywjJ", 8, bytes, room), 0);
    QCOMPARE(room, 6u);
}

void TestDatabase::scrambledRoundTrip_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("short") << "EFILER=A1234";
    QTest::newRow("non-ascii") << QString::fromUtf8("Zoë Lévesque-O'Neil = 100% ✓");
    // These messages are far longer than the 200 in the msg column's declared type, a length
    // SQLite does not enforce.
    QTest::newRow("378 bytes") << QString(378, 'x');
    QTest::newRow("2000 characters") << QString("0123456789").repeated(200);
    QTest::newRow("2000 non-ascii") << QString::fromUtf8("éü").repeated(1000);
}

void TestDatabase::scrambledRoundTrip()
{
    QFETCH(QString, message);
    CSqliteDBManager m;
    openFresh(m);
    // The fifth argument asks for scrambling, so the stored text is CBasicEvent::scramble of the
    // message and differs from it.
    const int id = CBasicEvent::addEvent(m.db, 0, 1007, message, true, false, false);
    QVERIFY(id > 0);
    QSqlQuery q(m.db);
    QVERIFY(q.exec("select msg from tb_history") && q.next());
    QCOMPARE(q.value(0).toString(), CBasicEvent::scramble(message));
    QVERIFY(q.value(0).toString() != message);

    CString found;
    // findEvent with an empty message fills it with the unscrambled text. Given a non-empty
    // message, it returns 1 when that message matches the stored one; on a mismatch it returns 0
    // and leaves the text as passed.
    QCOMPARE(CBasicEvent::findEvent(m.db, 1007, found, true), 1);
    QCOMPARE(QString(found), message);
    CString probe = message;
    QCOMPARE(CBasicEvent::findEvent(m.db, 1007, probe, true), 1);
    probe = message + "!";
    QCOMPARE(CBasicEvent::findEvent(m.db, 1007, probe, true), 0);
    QCOMPARE(QString(probe), message + "!");
    m.closeDatabase();
}

void TestDatabase::eventsReplaceCountDelete()
{
    CSqliteDBManager m;
    openFresh(m);
    CString msg;
    // No row of event 1018 exists yet, so the result is 0 and the message stays empty.
    QCOMPARE(CBasicEvent::findEvent(m.db, 1018, msg, false), 0);
    QVERIFY(msg.isEmpty());

    // The arguments after the message are scramble, stamp the time and replace older rows. Trace:
    // uid 1 is stamped, then uid 2, then uid 1 again with replace, which removes uid 1's first
    // row. That leaves 2 rows, with the newest message found.
    QVERIFY(CBasicEvent::addEvent(m.db, 1, 1018, "first of 1", false, true, false) > 0);
    QVERIFY(CBasicEvent::addEvent(m.db, 2, 1018, "first of 2", false, false, false) > 0);
    QVERIFY(CBasicEvent::addEvent(m.db, 1, 1018, "second of 1", false, false, true) > 0);
    QCOMPARE(CBasicEvent::countEvents(m.db, 1018), 2); // uid 1's older row replaced
    QCOMPARE(CBasicEvent::findEvent(m.db, 1018, msg, false), 1);
    QCOMPARE(QString(msg), QStringLiteral("second of 1"));

    QSqlQuery q(m.db);
    QVERIFY(q.exec("select count(*) from tb_history where event_time is not null") && q.next());
    QCOMPARE(q.value(0).toInt(), 0); // the stamped row was the one replaced
    const int stamped = CBasicEvent::addEvent(m.db, 3, 1020, "stamped", false, true, false);
    QVERIFY(q.exec(QString("select event_time from tb_history where id=%1").arg(stamped)) && q.next());
    QCOMPARE(q.value(0).toString().size(), 19); // yyyy-mm-dd hh:mm:ss
    // uid 0 with replaceOld removes the rows of every taxpayer.
    QVERIFY(CBasicEvent::addEvent(m.db, 0, 1018, "global", false, false, true) > 0);
    QCOMPARE(CBasicEvent::countEvents(m.db, 1018), 1);

    // addKeyValueEvent returns 0 and stores key=value as a scrambled event 1007, which findEvent
    // reads back with scrambling on.
    QCOMPARE(CBasicEvent::addKeyValueEvent(m.db, "EFILER", "value"), 0);
    CString kv;
    QCOMPARE(CBasicEvent::findEvent(m.db, 1007, kv, true), 1);
    QCOMPARE(QString(kv), QStringLiteral("EFILER=value"));

    // With one 1018 row present the call returns 1, and event 1007 is left alone.
    QCOMPARE(CBasicEvent::deleteEvents(m.db, 1018), 1);
    QCOMPARE(CBasicEvent::countEvents(m.db, 1018), 0);
    QCOMPARE(CBasicEvent::countEvents(m.db, 1007), 1);
    m.closeDatabase();
}

void TestDatabase::taxpayersAndHistory()
{
    CSqliteDBManager m;
    openFresh(m);
    CString name = "unchanged";
    QString history = "kept";
    // An unknown SIN returns 0 and leaves both outputs as passed.
    QCOMPARE(CBasicEvent::getTaxpayerHistory(m.db, "000000000", name, history), 0);
    QCOMPARE(QString(name), QStringLiteral("unchanged"));
    QCOMPARE(history, QStringLiteral("kept"));

    // Filing the same taxpayer twice, as the filing command does it.
    const QString sin = "046454286";
    int uid = CBasicEvent::saveTaxpayer(m.db, sin, "Anne O'Hara", "", "");
    QVERIFY(uid > 0);
    CBasicEvent::addEvent(m.db, uid, 1018, "[Total Income]=100", false, false, true);
    // Saving the same SIN again returns the same uid and updates the name. A different SIN gets a
    // different uid.
    QCOMPARE(CBasicEvent::saveTaxpayer(m.db, sin, "Anne O'Hara-Smith", "", ""), uid);
    CBasicEvent::addEvent(m.db, uid, 1018, "[Total Income]=200", false, false, true);
    CBasicEvent::addEvent(m.db, uid, 1019, "accepted 12345", false, false, true);
    QVERIFY(CBasicEvent::saveTaxpayer(m.db, "527000145", "Other", "", "") != uid);

    QSqlQuery q(m.db);
    QVERIFY(q.exec("select count(*) from tb_taxpayers where sin='046454286'") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    // Replacing left one 1018 row, and its event_time is null because stamping was off.
    QVERIFY(q.exec("select count(*), max(event_time is null) from tb_history where eventid=1018") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toInt(), 1);

    name.clear();
    history.clear();
    QCOMPARE(CBasicEvent::getTaxpayerHistory(m.db, sin, name, history), uid);
    QCOMPARE(QString(name), QStringLiteral("Anne O'Hara-Smith"));
    // Each message is followed by CRLF, 30 dashes and CRLF; the 1018 message comes first, then the
    // 1019 one.
    const QString sep = "\r\n" + QString(30, '-') + "\r\n";
    QCOMPARE(history, "[Total Income]=200" + sep + "accepted 12345" + sep);
    m.closeDatabase();
}

void TestDatabase::recentFilesOneRowPerPath()
{
    CSqliteDBManager m;
    openFresh(m);
    const QString path = tmp->path() + "/Anne.r25";
    // updateRecentFile returns the row id. Calling it again for the same path reuses that row,
    // replacing both names and setting a newer open_time.
    const int id = m.updateRecentFile("Anne", "", path);
    QVERIFY(id > 0);
    QSqlQuery q(m.db);
    // An old open_time lets the fourth column check that the second call moved the time forward.
    QVERIFY(q.exec("update tb_retfile set open_time='2020-01-01 10:00:00'"));
    QCOMPARE(m.updateRecentFile("Anne B", "Bob", path), id);
    QVERIFY(q.exec("select count(*), max(name1), max(name2), max(open_time) > '2020-01-01 10:00:00' from tb_retfile")
            && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toString(), QStringLiteral("Anne B"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("Bob"));
    QCOMPARE(q.value(3).toInt(), 1);

    // Three rows of one path (an older program wrote them): the newest is kept.
    QVERIFY(q.exec("delete from tb_retfile"));
    const QByteArray p = path.toUtf8();
    // Each addRecentFile call here inserts a new row, so three rows share one path.
    const int a = m.addRecentFile("A", "", p.constData());
    const int b = m.addRecentFile("B", "", p.constData());
    const int c = m.addRecentFile("C", "", p.constData());
    q.prepare("update tb_retfile set open_time=? where id=?");
    for (auto [rid, t] : {std::pair<int, const char*>{a, "2024-01-01 00:00:00"}, {b, "2025-06-01 00:00:00"},
                          {c, "2023-01-01 00:00:00"}}) {
        q.addBindValue(QString(t));
        q.addBindValue(rid);
        QVERIFY(q.exec());
    }
    // findRecentFile returns the row with the newest open_time, b, and removes the other rows of
    // that path, as the select below shows.
    QCOMPARE(m.findRecentFile(path), b);
    QVERIFY(q.exec("select id from tb_retfile") && q.next());
    QCOMPARE(q.value(0).toInt(), b);
    QVERIFY(!q.next());
    QCOMPARE(m.findRecentFile(path.toUpper()), 0); // paths compare as stored

    // A return of 0 means the delete succeeded, and the path is no longer found.
    QCOMPARE(m.deleteRecentFileByPath(p.constData()), 0);
    QCOMPARE(m.findRecentFile(path), 0);
    m.closeDatabase();
}

void TestDatabase::recentFilesPrune()
{
    CSqliteDBManager m;
    openFresh(m);
    const QString kept = tmp->path() + "/kept.r25";
    QFile f(kept);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QDir(tmp->path()).mkdir("folder.r25"));
    m.updateRecentFile("Kept", "", kept);
    m.updateRecentFile("Gone", "", tmp->path() + "/gone.r25");
    m.updateRecentFile("Folder", "", tmp->path() + "/folder.r25");
    // Rows whose path does not exist or names a folder are removed: gone.r25 and folder.r25, so 2.
    // A second prune finds nothing to remove.
    QCOMPARE(m.pruneRecentFiles(), 2);
    ReturnFileEntriesModel model;
    QCOMPARE(m.queryRecentFiles(&model, QString()), 1);
    QCOMPARE(model.getFilePathAt(0), kept);
    QCOMPARE(m.pruneRecentFiles(), 0);
    m.closeDatabase();
}

void TestDatabase::recentFilesFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    // The name column joins taxpayer and spouse with &. Filters match either name and ignore ASCII
    // case; quotes are bound as text, while % and _ act as LIKE wildcards, so % matches every row.
    QTest::newRow("empty filter lists all") << "" << QStringList{"Anne & Bob", "Zoë O'Neil", "100% Pure", "Carl_X"};
    QTest::newRow("taxpayer part") << "nne" << QStringList{"Anne & Bob"};
    QTest::newRow("spouse part") << "bo" << QStringList{"Anne & Bob"};
    QTest::newRow("ascii either case") << "ANNE" << QStringList{"Anne & Bob"};
    QTest::newRow("apostrophe") << "O'N" << QStringList{"Zoë O'Neil"};
    QTest::newRow("quote injection") << "' or '1'='1" << QStringList();
    QTest::newRow("percent is a wildcard") << "%" << QStringList{"Anne & Bob", "Zoë O'Neil", "100% Pure", "Carl_X"};
    QTest::newRow("underscore is a wildcard") << "l_X" << QStringList{"Carl_X"};
    QTest::newRow("non-ascii") << QString::fromUtf8("Zoë") << QStringList{QString::fromUtf8("Zoë O'Neil")};
    QTest::newRow("no match") << "nobody" << QStringList();
}

void TestDatabase::recentFilesFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    CSqliteDBManager m;
    openFresh(m);
    m.updateRecentFile("Anne", "Bob", "/r/anne.r25");
    m.updateRecentFile(QString::fromUtf8("Zoë O'Neil"), "", "/r/zoe.r25");
    m.updateRecentFile("100% Pure", "", "/r/pure.r25");
    m.updateRecentFile("Carl_X", "", "/r/carl.r25");
    QSqlQuery q(m.db);
    // The day number is 5 - id, so id 1 gets day 4 and id 4 gets day 1. Newest first then equals
    // insertion order.
    QVERIFY(q.exec("update tb_retfile set open_time='2025-01-0' || (5 - id) || ' 00:00:00'"));

    ReturnFileEntriesModel model;
    // A stale entry is added before the query to check that queryRecentFiles clears the model and
    // returns only the matching count.
    model.appendEntry(new ReturnFileEntry(99, "stale", "", "/stale"));
    QCOMPARE(m.queryRecentFiles(&model, filter), names.size());
    QStringList got;
    for (int r = 0; r < model.rowCount(); ++r)
        got << model.data(model.index(r, 0)).toString();
    for (QString& n : names)
        n = QString::fromUtf8(n.toUtf8());
    QCOMPARE(got, names);
    QVERIFY(m.tableExists("tb_retfile"));
    m.closeDatabase();
}

void TestDatabase::recentFilesOrder()
{
    CSqliteDBManager m;
    openFresh(m);
    for (const char* n : {"a", "b", "c", "d"})
        m.addRecentFile(n, "", QByteArray("/r/").append(n).constData());
    QSqlQuery q(m.db);
    // Two pairs share an open_time, and ties come out in id order: b (id 2) before d, and a before
    // c.
    QVERIFY(q.exec("update tb_retfile set open_time='2025-03-01 00:00:00' where name1 in ('a','c')"));
    QVERIFY(q.exec("update tb_retfile set open_time='2025-04-01 00:00:00' where name1 in ('b','d')"));
    ReturnFileEntriesModel model;
    QCOMPARE(m.queryRecentFiles(&model, QString()), 4);
    QStringList got;
    for (int r = 0; r < 4; ++r)
        got << model.data(model.index(r, 0)).toString() + " " + model.data(model.index(r, 1)).toString();
    QCOMPARE(got, (QStringList{"b 2025-04-01 00:00:00", "d 2025-04-01 00:00:00", "a 2025-03-01 00:00:00",
                               "c 2025-03-01 00:00:00"}));
    QCOMPARE(model.entryAt(0)->getId(), 2);
    m.closeDatabase();
}

void TestDatabase::modelRowsAndSignals()
{
    ReturnFileEntriesModel model;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Clearing an empty model emits no removal signal.
    model.clearEntries();
    QCOMPARE(removed.count(), 0);
    // Out-of-range rows give false and an empty path rather than failing.
    QVERIFY(!model.removeEntry(model.index(0, 0)));
    QCOMPARE(model.getFilePathAt(0), QString());

    for (int i = 0; i < 3; ++i)
        model.appendEntry(new ReturnFileEntry(i + 1, QString("N%1").arg(i), "2025-01-01 00:00:00",
                                              QString("/p%1.r25").arg(i)));
    QCOMPARE(inserted.count(), 3);
    // rowsInserted carries parent, first and last, and the third append inserts at row 2.
    QCOMPARE(inserted.at(2).at(1).toInt(), 2);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tax Payer's Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Last Open Time"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Return File Path"));
    // Vertical headers and tooltips give invalid values, while horizontal headers and display or
    // edit text are filled.
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(model.data(model.index(1, 2), Qt::EditRole).toString(), QStringLiteral("/p1.r25"));
    QVERIFY(!model.data(model.index(1, 2), Qt::ToolTipRole).isValid());
    QCOMPARE(model.getFilePath(model.index(2, 0)), QStringLiteral("/p2.r25"));

    QVERIFY(model.removeEntry(model.index(1, 0)));
    QCOMPARE(removed.count(), 1);
    // Removing the middle row reports first and last as 1, and the old row 2 moves up to row 1.
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(model.getFilePathAt(1), QStringLiteral("/p2.r25"));

    model.clearEntries();
    QCOMPARE(removed.count(), 2);
    // Clearing two rows reports a single removal covering rows 0 to 1.
    QCOMPARE(removed.at(1).at(1).toInt(), 0);
    QCOMPARE(removed.at(1).at(2).toInt(), 1);
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
