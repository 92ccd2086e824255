/*
 * Manages the program's single SQLite database file. Opening creates the file owner-only when
 * absent, checks every page, moves a damaged file aside under a new name and starts a fresh one,
 * creates missing tables in one write transaction, and records when the file can only be read.
 * After a successful open, the config methods keep name/value settings in tb_config, with the
 * newest row of a name winning. The recent-file methods keep one tb_retfile row per path and fill
 * a list model. Every value reaches SQL as a bound parameter, and most methods report exceptions
 * as a negative code.
 */
#include "CSqliteDBManager.h"

#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "CClock.h"
#include "VelkorUtils.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

// Appended to the folder given to openDatabase to form the database path.
const char* const CSqliteDBManager::fileName = "mydata2025e.db";

namespace {

// The schema, one table with its indexes per list. Only table names are
// ever written into a statement; every value is bound.
const char* const kConfigSchema[] = {
    "create table tb_config (id integer primary key autoincrement, name text, value text)",
    "create index idx_tb_config_name on tb_config (name)",
};
const char* const kTaxpayersSchema[] = {
    "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), "
    "phone varchar(20), email varchar(80))",
    "create index idx_tb_taxpayer_sin on tb_taxpayers (sin)",
};
const char* const kRetfileSchema[] = {
    "create table tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), "
    "uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
    "create index idx_tb_retfile_filepath on tb_retfile (filepath)",
    "create index idx_tb_retfile_names on tb_retfile (name1, name2)",
    "create index idx_tb_retfile_uid on tb_retfile (uid1, uid2)",
};
const char* const kTaxDataSchema[] = {
    "create table tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, html1 text, taxyear integer)",
    "create index idx_tb_taxdata_uid on tb_taxdata (uid)",
};
const char* const kTaxNoaSchema[] = {
    "create table tb_taxnoa (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, htmlfile varchar(256), taxyear integer)",
    "create index idx_tb_taxnoa_uid on tb_taxnoa (uid)",
};
const char* const kHistorySchema[] = {
    "create table tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
    "msg varchar(200), event_time datetime DEFAULT NULL)",
    "create index idx_tb_history_uid on tb_history (uid)",
};

// One table's name and its create statements; table() takes count from the array's size, so the
// two cannot disagree.
struct TableSchema
{
    const char* name;
    const char* const* statements;
    int count;
};

template <size_t N>
constexpr TableSchema table(const char* name, const char* const (&statements)[N])
{
    return {name, statements, int(N)};
}

// In the order they are created.
const TableSchema kTables[] = {
    table("tb_config", kConfigSchema),   table("tb_taxpayers", kTaxpayersSchema),
    table("tb_retfile", kRetfileSchema), table("tb_taxdata", kTaxDataSchema),
    table("tb_taxnoa", kTaxNoaSchema),   table("tb_history", kHistorySchema),
};

// SQLite's primary result code of a failed statement.
enum { SqliteBusy = 5, SqliteLocked = 6, SqliteReadOnly = 8, SqliteCorrupt = 11, SqliteNotADatabase = 26 };
// nativeErrorCode holds SQLite's numeric code as text. Extended codes keep the primary code in the
// low byte, so 261 & 0xff = 5, busy. Text that is not a number gives 0.
int sqliteCode(const QSqlError& e)
{
    return e.nativeErrorCode().toInt() & 0xff;
}

// The name a damaged database is kept under: beside it, with the time.
QString asideName(const QString& file)
{
    // When that name is taken, -2, -3 and so on are appended until a free name is found, so an
    // earlier damaged copy is never overwritten.
    const QString base = file + QStringLiteral(".damaged-") + gNow().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = base + QStringLiteral("-%1").arg(i);
    return name;
}

// The leading decimal number of a text (blanks, sign, digits, a point,
// digits, an exponent), 0 when there is none; truncated toward zero and held
// inside the int range.
int leadingInt(const QByteArray& text)
{
    // Example: "-3.7 kg" gives -3 after truncation; a value beyond the int range is clamped
    // instead of being converted out of range.
    const QByteArray number = leadingNumber(text.constData());
    if (number.isEmpty())
        return 0;
    const double d = std::trunc(number.toDouble());
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

QString asPath(const QString& text, int isPath)
{
    // Only isPath == 1 converts to the platform's separators; 0 or any other value returns the
    // text unchanged.
    return isPath == 1 ? QDir::toNativeSeparators(text) : text;
}

} // namespace

CSqliteDBManager::CSqliteDBManager() = default;

CSqliteDBManager::~CSqliteDBManager() = default;

int CSqliteDBManager::tableState(const char* table)
{
    QSqlQuery q(db);
    // Returns 1 when sqlite_master lists the table and 0 when it does not. When the query fails it
    // returns -1 and keeps the primary code in lastSqliteCode for openAndUpgrade.
    q.prepare(QStringLiteral("select count(*) from sqlite_master where type='table' and name=:name"));
    q.bindValue(QStringLiteral(":name"), QString::fromLatin1(table));
    if (!q.exec() || !q.next()) {
        lastSqliteCode = sqliteCode(q.lastError());
        return -1;
    }
    return q.value(0).toInt() > 0 ? 1 : 0;
}

bool CSqliteDBManager::tableExists(const char* table)
{
    return tableState(table) == 1;
}

int CSqliteDBManager::openDatabase(CString& path)
{
    // Reset first, so a failed open never keeps the previous flags or aside path.
    opened = false;
    readOnly = false;
    movedAsidePath.clear();
    try {
        // path goes in as the folder and comes back as the full file path with native separators;
        // file, used below, has forward slashes.
        path = QDir::toNativeSeparators(path + QLatin1Char('/') + QLatin1String(fileName));
        const QString file = QDir::fromNativeSeparators(path);
        int result = openAndUpgrade(file);
        if (result == OpenDamaged) {
            // Kept under a new name, never deleted; a new database starts.
            closeConnection();
            // When the rename fails, the damaged file stays in place and the open fails.
            const QString aside = asideName(file);
            if (!QFile::rename(file, aside))
                return OpenFailed;
            // The companion files follow the main file where they exist; their rename results are
            // not checked, because each may be absent.
            for (const char* companion : {"-journal", "-wal", "-shm"})
                QFile::rename(file + QLatin1String(companion), aside + QLatin1String(companion));
            movedAsidePath = aside;
            // A second damaged result becomes OpenFailed, so at most one file is moved aside per
            // call.
            result = openAndUpgrade(file);
            if (result == OpenDamaged)
                result = OpenFailed;
        }
        return result;
    } catch (...) {
        opened = false;
        return OpenException;
    }
}

void CSqliteDBManager::closeConnection()
{
    if (db.isOpen())
        db.close();
}

int CSqliteDBManager::openAndUpgrade(const QString& file)
{
    // Checked before SQLite opens the file, which would otherwise create it with default rights.
    const bool newFile = !QFileInfo::exists(file);
    if (newFile) {
        // Create the file owner-only before SQLite does, so it never exists
        // with wider rights; an empty file is an empty database.
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return OpenFailed;
        f.close();
        makePrivateFile(file);
    } else if (!QFileInfo(file).isFile()) {
        return OpenFailed;
    }

    const QString conn = QLatin1String(QSqlDatabase::defaultConnection);
    // An existing default connection is reused and closed first, since the new file name and
    // options apply when it opens.
    if (QSqlDatabase::contains(conn)) {
        db = QSqlDatabase::database(conn, false);
        db.close();
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
    }
    db.setDatabaseName(file);
    // SQLite waits up to busyTimeoutMs milliseconds for another connection's lock before reporting
    // busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open())
        return OpenFailed;

    // A table is missing only when sqlite_master says so. A file that cannot
    // be read (locked, busy, not a database) fails here and nothing is
    // touched; a database whose schema is damaged is put aside.
    int state[sizeof kTables / sizeof *kTables];
    int k = 0;
    for (const TableSchema& t : kTables) {
        // state keeps each table's presence, in kTables order, for the creation loop below; the
        // first failed lookup ends the open.
        state[k] = tableState(t.name);
        if (state[k] < 0) {
            closeConnection();
            return lastSqliteCode == SqliteCorrupt ? OpenDamaged : int(OpenFailed);
        }
        ++k;
    }

    // Every page, not only the first: a damaged settings page would start
    // the program on defaults and lose every setting at close.
    {
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("pragma quick_check"))) {
            const int code = sqliteCode(check.lastError());
            check.finish();
            closeConnection();
            // A check that cannot run because another connection holds the file is a plain
            // failure; any other error counts as damage.
            return code == SqliteBusy || code == SqliteLocked ? int(OpenFailed) : OpenDamaged;
        }
        // quick_check returns the single row "ok" when it finds no problem; any other first row is
        // treated as damage.
        const bool ok = check.next() && check.value(0).toString() == QLatin1String("ok");
        check.finish();
        if (!ok) {
            closeConnection();
            return OpenDamaged;
        }
    }

    // A table that is missing is created; one that exists is never dropped,
    // whatever its partner's state.
    bool upgrade = false;
    // One missing table is enough to need the write transaction.
    for (int i : state)
        upgrade = upgrade || i == 0;
    // One write transaction for the whole upgrade: a lock held elsewhere
    // refuses it up front instead of leaving half a schema. Without an
    // upgrade the same step tells whether the file can be written at all.
    const QSqlError begin = db.exec(QStringLiteral("begin immediate")).lastError();
    if (!upgrade) {
        // A file SQLite could open for reading only refuses the first write
        // (the header's user version, written unchanged and rolled back).
        if (begin.isValid()) {
            // A begin that fails for any other reason, such as busy, still lets the open succeed,
            // with readOnly false.
            readOnly = sqliteCode(begin) == SqliteReadOnly;
        } else {
            QSqlQuery version(db);
            const int current = version.exec(QStringLiteral("pragma user_version")) && version.next()
                                    ? version.value(0).toInt()
                                    : 0;
            version.finish();
            const QSqlError write =
                db.exec(QStringLiteral("pragma user_version = %1").arg(current)).lastError();
            readOnly = write.isValid() && sqliteCode(write) == SqliteReadOnly;
            // Ends the transaction begun above, so the unchanged version write is discarded.
            db.exec(QStringLiteral("rollback"));
        }
    } else {
        if (begin.isValid()) {
            closeConnection();
            return OpenFailed;
        }
        k = 0;
        for (const TableSchema& t : kTables) {
            // Only missing tables get their statements. Each statement's own result is not
            // checked; the commit decides the outcome.
            if (state[k++] == 0)
                for (int i = 0; i < t.count; ++i)
                    db.exec(QString::fromLatin1(t.statements[i]));
        }
        // A failed commit is rolled back so no partial schema stays, and the open fails.
        if (db.exec(QStringLiteral("commit")).lastError().isValid()) {
            db.exec(QStringLiteral("rollback"));
            closeConnection();
            return OpenFailed;
        }
    }

    // The folder and the file hold the user's settings and filing history:
    // owner only.
    QFile::setPermissions(QFileInfo(file).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Also applied to a file that already existed, so an older file with wider rights is narrowed
    // too.
    makePrivateFile(file);
    // opened is set only here; every earlier return leaves it false.
    opened = true;
    return OpenOk;
}

int CSqliteDBManager::closeDatabase()
{
    // Closes only a connection this object opened; clears opened and returns 0 either way.
    if (opened && db.isOpen())
        db.close();
    opened = false;
    return 0;
}

int CSqliteDBManager::getConfigValue(const char* name, CString& value, int isPath)
{
    try {
        QSqlQuery q(db);
        // When a name was stored more than once, the newest row wins; its id is the result, so 0
        // means none and -100 an exception.
        q.prepare(QStringLiteral("select id, value from tb_config where name=:name order by id desc"));
        q.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        if (!q.exec() || !q.next())
            return 0;
        value = asPath(q.value(1).toString().trimmed(), isPath);
        return q.value(0).toInt();
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::setConfigValue(const char* name, const CString& value, int isPath)
{
    try {
        CString scratch;
        // A lookup result of 0 or -100 leads to an insert, which returns 0. An update returns 1
        // when it executes and 0 when it does not.
        const int id = getConfigValue(name, scratch, 0);
        QSqlQuery q(db);
        if (id < 1) {
            q.prepare(QStringLiteral("insert into tb_config (name, value) values (:name,:value)"));
            q.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
            q.bindValue(QStringLiteral(":value"), asPath(value.trimmed(), isPath));
            q.exec();
            return 0;
        }
        q.prepare(QStringLiteral("update tb_config set value=? where id=?"));
        q.addBindValue(QString(value));
        q.addBindValue(id);
        return q.exec() ? 1 : 0;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::getConfigInt(const char* name, int& value)
{
    CString text;
    const int id = getConfigValue(name, text, 0);
    // value is left untouched when the name has no row, so a caller can preset a default; "42 px"
    // reads as 42.
    if (id > 0)
        value = leadingInt(text.toUtf8());
    return id;
}

int CSqliteDBManager::getConfigBool(const char* name, bool& value)
{
    int number = 0;
    const int id = getConfigInt(name, number);
    if (id > 0)
        value = number != 0;
    return id;
}

int CSqliteDBManager::setConfigInt(const char* name, int value)
{
    // Stored as decimal text, which getConfigInt parses back.
    return setConfigValue(name, CString::sprintf2023("%d", value), 0);
}

int CSqliteDBManager::setConfigBool(const char* name, bool value)
{
    return setConfigValue(name, CString(value ? "1" : "0"), 0);
}

int CSqliteDBManager::addRecentFile(const char* name1, const char* name2, const char* path)
{
    try {
        QSqlQuery q(db);
        // SQLite fills open_time with the local time; it orders the recent list.
        q.prepare(QStringLiteral("insert into tb_retfile (name1, name2, filepath, open_time) values "
                                 "(:name1,:name2, :path, datetime('now','localtime'))"));
        q.bindValue(QStringLiteral(":name1"), QString::fromUtf8(name1));
        q.bindValue(QStringLiteral(":name2"), QString::fromUtf8(name2));
        q.bindValue(QStringLiteral(":path"), QString::fromUtf8(path));
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::updateRecentFile(const QString& name1, const QString& name2, const QString& path)
{
    // findRecentFile also removes duplicate rows of the path, so at most one row is updated; a
    // result of 0 or -100 leads to a new row instead.
    const int id = findRecentFile(path);
    if (id > 0) {
        try {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("update tb_retfile set name1=:name1, name2=:name2, filepath=:path, "
                                     "open_time=datetime('now','localtime') where id=:id"));
            q.bindValue(QStringLiteral(":name1"), name1);
            q.bindValue(QStringLiteral(":name2"), name2);
            q.bindValue(QStringLiteral(":path"), path);
            q.bindValue(QStringLiteral(":id"), id);
            return q.exec() ? id : 0;
        } catch (...) {
            return 0;
        }
    }
    return addRecentFile(name1.toUtf8().constData(), name2.toUtf8().constData(), path.toUtf8().constData());
}

int CSqliteDBManager::findRecentFile(const QString& path)
{
    try {
        QList<int> ids;
        {
            QSqlQuery q(db);
            // Newest open_time first, so the row kept below is the one opened most recently and
            // every older duplicate is deleted.
            q.prepare(QStringLiteral("select id from tb_retfile where filepath=:path order by open_time desc"));
            q.bindValue(QStringLiteral(":path"), path);
            if (q.exec()) {
                while (q.next())
                    ids.append(q.value(0).toInt());
            }
        }
        if (ids.isEmpty())
            return 0;
        for (int i = 1; i < ids.size(); ++i)
            deleteRecentFileById(ids.at(i));
        return ids.first();
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::deleteRecentFileByPath(const char* path)
{
    try {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("delete from tb_retfile where filepath=:path"));
        q.bindValue(QStringLiteral(":path"), QString::fromUtf8(path));
        // The delete's result is not checked; the call returns 0 whether or not a row matched.
        q.exec();
        return 0;
    } catch (...) {
        return -1;
    }
}

int CSqliteDBManager::deleteRecentFileById(int id)
{
    try {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("delete from tb_retfile where id=:id"));
        q.bindValue(QStringLiteral(":id"), id);
        // Returns 1 whether or not a row had that id.
        q.exec();
        return 1;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::pruneRecentFiles()
{
    QList<int> gone;
    {
        // The select runs in its own block, so its query object is gone before the deletes below
        // touch the same table.
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select id, filepath from tb_retfile"))) {
            while (q.next()) {
                const QFileInfo info(q.value(1).toString());
                // A path that no longer exists, or that names a folder, is collected; the number
                // removed is returned.
                if (!info.exists() || !info.isFile())
                    gone.append(q.value(0).toInt());
            }
        }
    }
    for (int id : gone)
        deleteRecentFileById(id);
    return gone.size();
}

int CSqliteDBManager::queryRecentFiles(ReturnFileEntriesModel* model, const QString& filter)
{
    if (!model)
        return 0;
    // Cleared before the query, so a failed query leaves the model empty, and an exception leaves
    // only the rows appended before it.
    model->clearEntries();
    int count = 0;
    try {
        QString sql = QStringLiteral("select id, name1, name2, filepath, open_time from tb_retfile");
        if (!filter.isEmpty())
            sql += QStringLiteral(" where name1 like :pattern1 or name2 like :pattern2");
        // Rows with the same open_time fall back to id order, lowest first.
        sql += QStringLiteral(" order by open_time desc, id");
        QSqlQuery q(db);
        q.prepare(sql);
        if (!filter.isEmpty()) {
            // Wrapped in % for a substring match on either name; a % or _ typed in the filter also
            // acts as a LIKE wildcard. Both placeholders get the same pattern.
            const QString pattern = QLatin1Char('%') + filter + QLatin1Char('%');
            q.bindValue(QStringLiteral(":pattern1"), pattern);
            q.bindValue(QStringLiteral(":pattern2"), pattern);
        }
        if (!q.exec())
            return 0;
        while (q.next()) {
            QString names = q.value(1).toString();
            const QString name2 = q.value(2).toString();
            // Two names show as "first & second"; a lone first name stands by itself.
            if (!name2.isEmpty())
                names += QStringLiteral(" & ") + name2;
            model->appendEntry(new ReturnFileEntry(q.value(0).toInt(), names, q.value(4).toString(),
                                                   q.value(3).toString()));
            ++count;
        }
        return count;
    } catch (...) {
        return -100;
    }
}
