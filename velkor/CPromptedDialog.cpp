/*
 * Holds a dialog's rows and shows a copy of them through the installed prompter, which may rewrite
 * that copy.
 */
#include "CPromptedDialog.h"

#include "CPrompter.h"

CPromptedDialog::CPromptedDialog(const char* name, int rowCount, const QString& title) : m_name(name)
{
    for (int i = 0; i < rowCount; ++i)
        m_rows << QString();
    m_rows[0] = title;
}

int CPromptedDialog::show()
{
    // Working on a copy keeps m_rows intact, so a second show starts from the original texts.
    m_returned = m_rows;
    return gPrompter()->dialog(QString::fromLatin1(m_name), m_returned);
}
