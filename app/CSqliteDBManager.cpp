#include "CSqliteDBManager.h"

#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "VelkorUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

const char* const CSqliteDBManager::fileName = "mydata2025e.db";

namespace {

// The schema, one group per line of the upgrade rules. Only table names are
// ever written into a statement; every value is bound.
const char* const kConfigSchema[] = {
    "create table tb_config (id integer primary key autoincrement, name text, value text)",
    "create index idx_tb_config_name on tb_config (name)",
};
const char* const kTaxpayerSchema[] = {
    "drop table if exists tb_taxpayers",
    "drop table if exists tb_retfile",
    "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), "
    "phone varchar(20), email varchar(80))",
    "create index idx_tb_taxpayer_sin on tb_taxpayers (sin)",
    "create table tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), "
    "uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
    "create index idx_tb_retfile_filepath on tb_retfile (filepath)",
    "create index idx_tb_retfile_names on tb_retfile (name1, name2)",
    "create index idx_tb_retfile_uid on tb_retfile (uid1, uid2)",
};
const char* const kTaxDataSchema[] = {
    "drop table if exists tb_taxdata",
    "create table tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, html1 text, taxyear integer)",
    "create index idx_tb_taxdata_uid on tb_taxdata (uid)",
    "drop table if exists tb_taxnoa",
    "create table tb_taxnoa (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, htmlfile varchar(256), taxyear integer)",
    "create index idx_tb_taxnoa_uid on tb_taxnoa (uid)",
};
const char* const kHistorySchema[] = {
    "create table tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
    "msg varchar(200), event_time datetime DEFAULT NULL)",
    "create index idx_tb_history_uid on tb_history (uid)",
};

template <size_t N>
void runStatements(QSqlDatabase& db, const char* const (&statements)[N])
{
    for (const char* sql : statements)
        db.exec(QString::fromLatin1(sql));
}

// The leading decimal number of a text (blanks, sign, digits, a point,
// digits, an exponent), 0 when there is none; truncated toward zero and held
// inside the int range.
int leadingInt(const QByteArray& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    const int start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    auto digits = [&] {
        int k = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++k;
        }
        return k;
    };
    int count = digits();
    if (i < n && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0)
        return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        int mark = i++;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            i = mark;
    }
    const double d = std::trunc(text.mid(start, i - start).toDouble());
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

QString asPath(const QString& text, int isPath)
{
    return isPath == 1 ? QDir::toNativeSeparators(text) : text;
}

} // namespace

CSqliteDBManager::CSqliteDBManager() = default;

CSqliteDBManager::~CSqliteDBManager() = default;

int CSqliteDBManager::tableState(const char* table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select count(*) from sqlite_master where type='table' and name=:name"));
    q.bindValue(QStringLiteral(":name"), QString::fromLatin1(table));
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toInt() > 0 ? 1 : 0;
}

bool CSqliteDBManager::tableExists(const char* table)
{
    return tableState(table) == 1;
}

int CSqliteDBManager::openDatabase(CString& path)
{
    opened = false;
    try {
        return openAndUpgrade(path);
    } catch (...) {
        opened = false;
        return OpenException;
    }
}

int CSqliteDBManager::openAndUpgrade(CString& path)
{
    path = QDir::toNativeSeparators(path + QLatin1Char('/') + QLatin1String(fileName));
    const QString file = QDir::fromNativeSeparators(path);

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
    if (QSqlDatabase::contains(conn)) {
        db = QSqlDatabase::database(conn, false);
        db.close();
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
    }
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open())
        return OpenFailed;

    // A table is missing only when sqlite_master says so. A file that cannot
    // be read (locked, busy, not a database) fails here and nothing is dropped.
    const int config = tableState("tb_config");
    const int taxpayers = tableState("tb_taxpayers");
    const int retfile = tableState("tb_retfile");
    const int taxdata = tableState("tb_taxdata");
    const int taxnoa = tableState("tb_taxnoa");
    const int history = tableState("tb_history");
    if (config < 0 || taxpayers < 0 || retfile < 0 || taxdata < 0 || taxnoa < 0 || history < 0) {
        db.close();
        return OpenFailed;
    }

    const bool fresh = config == 0;
    // The two tables of a group are created and dropped together, so a group
    // with either table missing is created again.
    const bool needTaxpayers = fresh || taxpayers == 0 || retfile == 0;
    const bool needTaxData = fresh || taxdata == 0 || taxnoa == 0;
    const bool needHistory = history == 0;
    if (fresh || needTaxpayers || needTaxData || needHistory) {
        // One write transaction for the whole upgrade: a lock held elsewhere
        // refuses it up front instead of leaving half a schema.
        if (!db.exec(QStringLiteral("begin immediate")).lastError().isValid()) {
            if (fresh)
                runStatements(db, kConfigSchema);
            if (needTaxpayers)
                runStatements(db, kTaxpayerSchema);
            if (needTaxData)
                runStatements(db, kTaxDataSchema);
            if (needHistory)
                runStatements(db, kHistorySchema);
            if (db.exec(QStringLiteral("commit")).lastError().isValid()) {
                db.exec(QStringLiteral("rollback"));
                db.close();
                return OpenFailed;
            }
        } else {
            db.close();
            return OpenFailed;
        }
    }

    // The folder and the file hold the user's settings and filing history:
    // owner only.
    QFile::setPermissions(QFileInfo(file).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    makePrivateFile(file);
    opened = true;
    return OpenOk;
}

int CSqliteDBManager::closeDatabase()
{
    if (opened && db.isOpen())
        db.close();
    opened = false;
    return 0;
}

int CSqliteDBManager::getConfigValue(const char* name, CString& value, int isPath)
{
    try {
        QSqlQuery q(db);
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
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select id, filepath from tb_retfile"))) {
            while (q.next()) {
                const QFileInfo info(q.value(1).toString());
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
    model->clearEntries();
    int count = 0;
    try {
        QString sql = QStringLiteral("select id, name1, name2, filepath, open_time from tb_retfile");
        if (!filter.isEmpty())
            sql += QStringLiteral(" where name1 like :pattern1 or name2 like :pattern2");
        sql += QStringLiteral(" order by open_time desc, id");
        QSqlQuery q(db);
        q.prepare(sql);
        if (!filter.isEmpty()) {
            const QString pattern = QLatin1Char('%') + filter + QLatin1Char('%');
            q.bindValue(QStringLiteral(":pattern1"), pattern);
            q.bindValue(QStringLiteral(":pattern2"), pattern);
        }
        if (!q.exec())
            return 0;
        while (q.next()) {
            QString names = q.value(1).toString();
            const QString name2 = q.value(2).toString();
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
