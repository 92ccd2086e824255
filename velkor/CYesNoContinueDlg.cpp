/*
 * Fills the rows of the continue warning and turns the prompter's answer into 1 for Yes or 0 for
 * anything else; the parent widget is accepted but not used.
 */
#include "CYesNoContinueDlg.h"

const char* const CYesNoContinueDlg::Name = "CYesNoContinueDlg";

CYesNoContinueDlg::CYesNoContinueDlg(const QString& title, QWidget*) : CPromptedDialog(Name, RowCount, title) {}

void CYesNoContinueDlg::setMsg(int position, const QString& text, bool)
{
    // Position 1 maps to row 1 and position 4 to row 4; without the check, 0 or 5 would overwrite
    // the title or the link row.
    if (position >= 1 && position <= TextRows)
        m_rows[RowText + position - 1] = text;
}

void CYesNoContinueDlg::setLinkMsg(int position, const QString& linkText, const QString& address)
{
    setMsg(position, linkText);
    m_rows[RowLink] = address;
}

int CYesNoContinueDlg::exec()
{
    return show() == 1 ? 1 : 0;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget* parent, const QString& title, const QString& text)
{
    CYesNoContinueDlg dlg(title, parent);
    dlg.setMsg(1, text);
    return dlg.exec() == 1;
}
