#pragma once

#include <QScrollArea>

// The scroll area that holds one page of a form in a tab of the workspace,
// on a background of the given colour.
class ScrollTaxForm : public QScrollArea
{
    Q_OBJECT
public:
    ScrollTaxForm(const QString& colour, QWidget* parent, QWidget* content);

    // The page it holds.
    QWidget* getCtntWgt() const { return widget(); }
    void setBKColor(const QString& colour);
};
