/*
 * Fills the prompt's row list and, after the prompter returns, copies the typed text back only on
 * a confirmed result.
 */
#include "dlgGeneralInput.h"

const char* const dlgGeneralInput::Name = "dlgGeneralInput";

dlgGeneralInput::dlgGeneralInput(const QString& title, QWidget*, bool password)
    : CPromptedDialog(Name, RowCount, title)
{
    m_rows[RowPassword] = password ? QStringLiteral("password") : QString();
}

void dlgGeneralInput::setMessage(int line, const QString& text)
{
    // Out-of-range lines are dropped silently.
    if (line >= 0 && line < LineCount)
        m_rows[RowLine + line] = text;
}

int dlgGeneralInput::exec()
{
    const int result = show();
    if (result == 1 && returnedRows().size() > RowInput)
        m_rows[RowInput] = returnedRows()[RowInput];
    return result;
}
