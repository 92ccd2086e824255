/*
 * Table model over a list of TDDDataEntry pointers that it owns. Appending, removing and clearing
 * each wrap the list change in the matching begin/end row calls, so attached views stay in step.
 * Every entry it takes is deleted when it is removed, when the list is cleared, or when the model
 * is destroyed. Three fixed columns show the S.I.N., update time and tax year.
 */
#include "TDDDataEntriesModel.h"

#include "TDDDataEntry.h"

TDDDataEntriesModel::TDDDataEntriesModel(QObject* parent) : QAbstractTableModel(parent) {}

TDDDataEntriesModel::~TDDDataEntriesModel()
{
    // Entries still held are freed here, so callers must not delete an entry they appended.
    qDeleteAll(m_entries);
}

int TDDDataEntriesModel::rowCount(const QModelIndex&) const
{
    return m_entries.size();
}

int TDDDataEntriesModel::columnCount(const QModelIndex&) const
{
    return 3;
}

QVariant TDDDataEntriesModel::data(const QModelIndex& index, int role) const
{
    // The edit role returns the same values as the display role.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const TDDDataEntry* entry = entryAt(index.row());
    if (!entry)
        return QVariant();
    switch (index.column()) {
    case 0:
        return entry->sin();
    case 1:
        return entry->updateTime();
    case 2:
        return entry->taxYear();
    default:
        return QVariant();
    }
}

QVariant TDDDataEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QStringLiteral("S.I.N.");
    case 1:
        return QStringLiteral("Update Time");
    case 2:
        return QStringLiteral("Tax Year");
    default:
        return QVariant();
    }
}

void TDDDataEntriesModel::appendEntry(TDDDataEntry* entry)
{
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
}

bool TDDDataEntriesModel::removeEntry(const QModelIndex& index)
{
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    // takeAt removes the pointer inside the begin/end pair, and the entry is then deleted.
    delete m_entries.takeAt(row);
    endRemoveRows();
    return true;
}

void TDDDataEntriesModel::clearEntries()
{
    // Returning early avoids calling beginRemoveRows with the range 0 to -1.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    qDeleteAll(m_entries);
    m_entries.clear();
    endRemoveRows();
}

TDDDataEntry* TDDDataEntriesModel::entryAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}
