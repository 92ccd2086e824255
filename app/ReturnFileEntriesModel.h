#pragma once

#include <QAbstractTableModel>
#include <QList>

class ReturnFileEntry;

// The recent-returns table of the start page: names, last open time and file
// path, one owned ReturnFileEntry per row in the order appended.
class ReturnFileEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ReturnFileEntriesModel(QObject* parent = nullptr);
    ~ReturnFileEntriesModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Frees every row (announced as one removal); an empty model is unchanged.
    void clearEntries();
    // Takes ownership and appends the entry as the last row.
    void appendEntry(ReturnFileEntry* entry);
    // Removes the row of the index; false when the row is out of range.
    bool removeEntry(const QModelIndex& index);
    // The path of the row; empty when out of range.
    QString getFilePath(const QModelIndex& index) const;
    QString getFilePathAt(int row) const;
    // The entry of the row (still owned by the model); null when out of range.
    const ReturnFileEntry* entryAt(int row) const;

private:
    QList<ReturnFileEntry*> entries;
};
