/*
 * A frameless scroll area that resizes its page and paints the area and the page in one background
 * colour.
 */
#include "ScrollTaxForm.h"

ScrollTaxForm::ScrollTaxForm(const QString& colour, QWidget* parent, QWidget* content) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (content)
        setWidget(content);
    setBKColor(colour);
}

void ScrollTaxForm::setBKColor(const QString& colour)
{
    const QColor c(colour);
    // A colour name that QColor cannot parse leaves both palettes unchanged.
    if (!c.isValid())
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // Only the page held now is recoloured. A page set later with setWidget keeps its own palette
    // until this is called again.
    if (QWidget* content = widget()) {
        content->setPalette(p);
        content->setAutoFillBackground(true);
    }
}
