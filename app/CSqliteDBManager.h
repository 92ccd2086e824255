#pragma once

#include <QSqlDatabase>
#include <QString>

#include "CString.h"

class ReturnFileEntriesModel;

// The per-user SQLite database: settings rows (tb_config), recent returns
// (tb_retfile), taxpayers, event history and downloaded tax data. Opened once
// at start on the default connection and closed at shutdown; every operation
// runs on the GUI thread with bound values and answers with an integer.
class CSqliteDBManager
{
public:
    // Results of openDatabase.
    enum { OpenOk = 0, OpenFailed = 103, OpenException = 99 };

    CSqliteDBManager();
    virtual ~CSqliteDBManager();

    // path: the folder on entry, the full native path of "mydata2025e.db" on
    // return. 0 when open with the schema complete, 103 when the file cannot
    // be opened or read (missing folder, locked, busy or not a database; no
    // table is touched then), 99 on an exception. A missing table is created;
    // an existing one is never dropped. A database that fails SQLite's quick
    // check is renamed (movedAside() names it) and a new one is made in its
    // place. The folder and the file are made owner-only (0700 and 0600).
    int openDatabase(CString& path);
    // Closes the connection when it was opened; 0.
    int closeDatabase();

    // True when sqlite_master lists the table.
    bool tableExists(const char* table);

    // Settings rows of tb_config. The getters leave the value untouched when
    // the name has no row; they return the row id, 0 when absent or failed,
    // -100 on an exception. isPath 1 marks a folder or file path.
    int getConfigValue(const char* name, CString& value, int isPath);
    int setConfigValue(const char* name, const CString& value, int isPath);
    int getConfigInt(const char* name, int& value);
    int getConfigBool(const char* name, bool& value);
    int setConfigInt(const char* name, int value);
    int setConfigBool(const char* name, bool value);

    // Recent returns (tb_retfile).
    int addRecentFile(const char* name1, const char* name2, const char* path);
    int updateRecentFile(const QString& name1, const QString& name2, const QString& path);
    int findRecentFile(const QString& path);
    int deleteRecentFileByPath(const char* path);
    int deleteRecentFileById(int id);
    int pruneRecentFiles();
    int queryRecentFiles(ReturnFileEntriesModel* model, const QString& filter);

    // How long a statement waits for a lock held by another connection before
    // it gives up; applies to the next openDatabase. Default 3000 ms.
    void setBusyTimeout(int ms) { busyTimeoutMs = ms; }
    bool isOpened() const { return opened; }
    // The database opened can be read but not written: settings changed now
    // will not be kept.
    bool isReadOnly() const { return readOnly; }
    // Where the last openDatabase kept a damaged database; empty when none.
    const QString& movedAside() const { return movedAsidePath; }

    static const char* const fileName; // "mydata2025e.db"

    QSqlDatabase db;
    bool opened = false;

private:
    // 1 listed, 0 not listed, -1 when sqlite_master cannot be read.
    int tableState(const char* table);
    // Opens the file and creates the missing tables; OpenDamaged when SQLite
    // finds the database damaged.
    static constexpr int OpenDamaged = -1;
    int openAndUpgrade(const QString& file);
    void closeConnection();

    int busyTimeoutMs = 3000;
    int lastSqliteCode = 0;
    bool readOnly = false;
    QString movedAsidePath;
};
