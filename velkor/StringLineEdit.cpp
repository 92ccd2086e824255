/*
 * A line edit that emits editDone when focus leaves the field, but only if the user typed since
 * the last setValue.
 */
#include "StringLineEdit.h"

StringLineEdit::StringLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // textEdited fires for typing but not for setText.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (m_edited)
            emit editDone();
    });
}

void StringLineEdit::setValue(const QString& text)
{
    setText(text);
    m_edited = false;
}
