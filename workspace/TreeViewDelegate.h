#pragma once

#include <QStyledItemDelegate>

// Paints the return tree's items without the stock selection: a selected
// item gets a translucent blue fill and a blue line at its left edge.
class TreeViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
