/*
 * A table model over an owned list of ReturnFileEntry pointers, with three columns (names, last
 * open time, path) and one row per entry in append order. Every change to the list sits between
 * the matching begin and end insert or remove calls, so attached views stay in step with the list.
 * The model deletes each entry it drops, and the destructor deletes all that remain.
 */
#include "ReturnFileEntriesModel.h"

#include "ReturnFileEntry.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject* parent) : QAbstractTableModel(parent) {}

ReturnFileEntriesModel::~ReturnFileEntriesModel()
{
    qDeleteAll(entries);
}

// A flat table: only the root has rows and columns, so a tree view never
// nests it under its own rows.
int ReturnFileEntriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : entries.size();
}

int ReturnFileEntriesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ReturnFileEntriesModel::data(const QModelIndex& index, int role) const
{
    // The edit role returns the same values as the display role; every other role returns an empty
    // variant.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // entryAt checks the row's bounds, so an invalid index (row -1) yields an empty variant.
    const ReturnFileEntry* e = entryAt(index.row());
    if (!e)
        return QVariant();
    switch (index.column()) {
    case 0: return e->getNames();
    case 1: return e->getLastOpenTime();
    case 2: return e->getFilePath();
    default: return QVariant();
    }
}

QVariant ReturnFileEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return tr("Tax Payer's Name");
    case 1: return tr("Last Open Time");
    case 2: return tr("Return File Path");
    default: return QVariant();
    }
}

void ReturnFileEntriesModel::clearEntries()
{
    if (entries.isEmpty())
        return;
    // Announced as one removal of rows 0 to size-1; with 3 entries that is rows 0 to 2. The early
    // return above keeps the last row from being -1.
    beginRemoveRows(QModelIndex(), 0, entries.size() - 1);
    qDeleteAll(entries);
    entries.clear();
    endRemoveRows();
}

void ReturnFileEntriesModel::appendEntry(ReturnFileEntry* entry)
{
    if (!entry)
        return;
    const int n = entries.size();
    // The new row's number is the current size: with 4 rows, the entry becomes row 4.
    beginInsertRows(QModelIndex(), n, n);
    entries.append(entry);
    endInsertRows();
}

bool ReturnFileEntriesModel::removeEntry(const QModelIndex& index)
{
    const int row = index.row();
    if (row < 0 || row >= entries.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    // takeAt removes the pointer from the list before it is deleted, between the begin and end
    // calls, so views see the new count only after the row is gone.
    delete entries.takeAt(row);
    endRemoveRows();
    return true;
}

QString ReturnFileEntriesModel::getFilePath(const QModelIndex& index) const
{
    return getFilePathAt(index.row());
}

QString ReturnFileEntriesModel::getFilePathAt(int row) const
{
    const ReturnFileEntry* e = entryAt(row);
    return e ? e->getFilePath() : QString();
}

const ReturnFileEntry* ReturnFileEntriesModel::entryAt(int row) const
{
    return (row >= 0 && row < entries.size()) ? entries.at(row) : nullptr;
}
