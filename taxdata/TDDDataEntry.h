/*
 * Plain value holder for one listed download: the constructor sets the id, S.I.N., update time and
 * tax year, and nothing changes them afterwards.
 */
#pragma once

#include <QString>

// One stored download as listed in the downloaded-data window.
class TDDDataEntry
{
public:
    TDDDataEntry(int id, const QString& sin, const QString& updateTime, int taxYear)
        : m_id(id), m_sin(sin), m_updateTime(updateTime), m_taxYear(taxYear)
    {
    }

    int id() const { return m_id; }
    const QString& sin() const { return m_sin; }
    const QString& updateTime() const { return m_updateTime; }
    int taxYear() const { return m_taxYear; }

private:
    int m_id;
    QString m_sin;
    QString m_updateTime;
    int m_taxYear;
};
