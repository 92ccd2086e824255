/*
 * Paints the item the stock way with its selection state cleared. Then, for a selected item only,
 * it draws its own highlight on top.
 */
#include "TreeViewDelegate.h"

#include <QPainter>

void TreeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!(option.state & QStyle::State_Selected))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // A light base (lightness above 128) gets the fainter fill, alpha 25 instead of 40.
    const bool lightBase = option.palette.color(QPalette::Base).lightness() > 128;
    const QRect r = option.rect.adjusted(2, 1, -2, -1);
    painter->fillRect(r, QColor(0, 120, 215, lightBase ? 25 : 40));
    painter->setPen(QPen(QColor(0, 120, 212, 255), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->restore();
}
