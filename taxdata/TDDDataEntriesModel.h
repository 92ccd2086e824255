#pragma once

#include <QAbstractTableModel>
#include <QList>

class TDDDataEntry;

// The rows of the downloaded-data window: S.I.N., update time, tax year.
// Owns its entries.
class TDDDataEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TDDDataEntriesModel(QObject* parent = nullptr);
    ~TDDDataEntriesModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes the entry as the last row.
    void appendEntry(TDDDataEntry* entry);
    // Removes and frees the entry of the index's row; false past the end.
    bool removeEntry(const QModelIndex& index);
    void clearEntries();
    // The entry of the row, null past the end.
    TDDDataEntry* entryAt(int row) const;

private:
    QList<TDDDataEntry*> m_entries;
};
