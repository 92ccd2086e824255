#include "FixedBarcodeItem.h"

#include "CMemoryBlock.h"

#include <QString>

namespace {

// The longest start of utf8 of at most limit bytes that ends on a character boundary.
QByteArray cutUtf8(const QByteArray& utf8, int limit)
{
    if (utf8.size() <= limit)
        return utf8;
    int end = limit;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return utf8.left(end);
}

} // namespace

FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem& list, int width, const char* defaultText)
    : m_width(qMax(0, width)), m_bytes(m_width, ' ')
{
    list.m_items.append(this);
    if (defaultText)
        SetValue(defaultText);
}

void FixedBarcodeItem::place(const QByteArray& utf8, char fill, bool right)
{
    const QByteArray text = cutUtf8(utf8, m_width);
    const QByteArray pad(m_width - text.size(), fill);
    m_bytes = right ? text + pad : pad + text;
}

void FixedBarcodeItem::SetValue(const char* utf8)
{
    place(QByteArray(utf8 ? utf8 : ""), ' ', true);
}

void FixedBarcodeItem::SetValue(const QString& text)
{
    place(text.toUtf8(), ' ', true);
}

void FixedBarcodeItem::SetValueLeftPadding(const QString& text, char fill)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > m_width)
        place(utf8, ' ', true); // too long: cut on the right like any text
    else
        place(utf8, fill, false);
}

void FixedBarcodeItem::SetValueRightPadding(const QString& text, char fill)
{
    place(text.toUtf8(), fill, true);
}

void FixedBarcodeItem::SetValueRightPadding(const char* utf8, char fill)
{
    place(QByteArray(utf8 ? utf8 : ""), fill, true);
}

void FixedBarcodeItem::SetAllCharsTo(char c)
{
    m_bytes = QByteArray(m_width, c);
}

void List_FixedBarcodeItem::OutputToMemoryBlock(CMemoryBlock& block) const
{
    for (const FixedBarcodeItem* item : m_items)
        block.Append(item->output());
}

int List_FixedBarcodeItem::totalWidth() const
{
    int n = 0;
    for (const FixedBarcodeItem* item : m_items)
        n += item->width();
    return n;
}
