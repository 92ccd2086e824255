/*
 * Gives a trimmed copy of a text field and tests whether it holds only white space.
 */
#include "CStringField.h"

CString CStringField::GetTrimedString() const
{
    return CString(m_value.trimmed());
}

bool CStringField::IsEmptyIfRemoveBlank() const
{
    for (const QChar c : m_value)
        if (!c.isSpace())
            return false;
    return true;
}
