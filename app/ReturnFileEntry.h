#pragma once

#include <QString>

// One row of the recent-returns list: the tb_retfile row id, the names text
// (the taxpayer's name, or "name1 & name2" for a couple), the last open time as
// stored and the return file's path.
class ReturnFileEntry
{
public:
    ReturnFileEntry(int id, const QString& names, const QString& lastOpenTime, const QString& filePath);

    int getId() const { return id; }
    const QString& getNames() const { return names; }
    const QString& getLastOpenTime() const { return lastOpenTime; }
    const QString& getFilePath() const { return filePath; }

private:
    int id;
    QString names;
    QString lastOpenTime;
    QString filePath;
};
