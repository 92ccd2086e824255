/*
 * A check box that marks itself edited and emits editDone on each click; setValue shows a value
 * without doing either.
 */
#include "StyledCheckBox.h"

StyledCheckBox::StyledCheckBox(QWidget* parent) : StyledCheckBox(QString(), parent) {}

StyledCheckBox::StyledCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // setChecked does not emit clicked, so setValue does not trigger editDone.
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_edited = true;
        emit editDone();
    });
}

void StyledCheckBox::setValue(bool checked)
{
    setChecked(checked);
    m_edited = false;
}
