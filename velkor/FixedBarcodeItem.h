#pragma once

#include <QByteArray>
#include <QVector>

class List_FixedBarcodeItem;
class QString;

// One fixed-width text item of a barcode record. The item enters its list
// when constructed. Whatever it holds, it outputs exactly its width in bytes
// of UTF-8 text: a longer text is cut on the right without splitting a
// character and the rest filled with blanks; an item never set and without
// a default is blanks.
class FixedBarcodeItem
{
public:
    FixedBarcodeItem(List_FixedBarcodeItem& list, int width, const char* defaultText = nullptr);
    FixedBarcodeItem(const FixedBarcodeItem&) = delete;
    FixedBarcodeItem& operator=(const FixedBarcodeItem&) = delete;

    int width() const { return m_width; }

    // The text as it is (cut or blank-filled on the right to the width).
    void SetValue(const char* utf8);
    void SetValue(const QString& text);
    // The text right-aligned, the free places on the left filled with fill.
    void SetValueLeftPadding(const QString& text, char fill);
    // The text left-aligned, the free places on the right filled with fill;
    // no text fills the whole item.
    void SetValueRightPadding(const QString& text, char fill);
    void SetValueRightPadding(const char* utf8, char fill);
    void SetAllCharsTo(char c);

    // Exactly width bytes.
    const QByteArray& output() const { return m_bytes; }

private:
    void place(const QByteArray& utf8, char fill, bool right);

    int m_width;
    QByteArray m_bytes;
};

// The ordered items of one barcode record.
class List_FixedBarcodeItem
{
public:
    List_FixedBarcodeItem() = default;
    List_FixedBarcodeItem(const List_FixedBarcodeItem&) = delete;
    List_FixedBarcodeItem& operator=(const List_FixedBarcodeItem&) = delete;

    // Appends every item's text in list order, nothing between them.
    void OutputToMemoryBlock(class CMemoryBlock& block) const;
    int itemCount() const { return m_items.size(); }
    const FixedBarcodeItem& itemAt(int index) const { return *m_items.at(index); }
    // The total width of the record.
    int totalWidth() const;

private:
    friend class FixedBarcodeItem;
    QVector<FixedBarcodeItem*> m_items;
};
