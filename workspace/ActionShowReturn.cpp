#include "ActionShowReturn.h"

#include "Form_Return.h"

ActionShowReturn::ActionShowReturn(Form_Return* page, const QString& text, QObject* parent)
    : QAction(text, parent), m_page(page)
{
}

Form_Return* ActionShowReturn::page() const
{
    // Null once the workspace widget is destroyed, because the QPointer clears itself, or when the
    // widget is not a Form_Return.
    return qobject_cast<Form_Return*>(m_page.data());
}
