#include "CYesNoContinueDlg.h"

const char* const CYesNoContinueDlg::Name = "CYesNoContinueDlg";

CYesNoContinueDlg::CYesNoContinueDlg(QWidget*, const QString& title) : CPromptedDialog(Name, RowCount, title) {}

void CYesNoContinueDlg::setText(int row, const QString& text)
{
    if (row >= 0 && row < TextRows)
        m_rows[RowText + row] = text;
}

int CYesNoContinueDlg::exec()
{
    return show() == 1 ? 1 : 0;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget* parent, const QString& title, const QString& text)
{
    CYesNoContinueDlg dlg(parent, title);
    dlg.setText(0, text);
    return dlg.exec() == 1;
}
