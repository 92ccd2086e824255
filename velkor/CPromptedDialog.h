#pragma once

#include <QStringList>

// Base of the control library's small dialogs (CYesNoContinueDlg,
// dlgGeneralInput, DlgMsgWithLink): a named list of text rows, row 0 the
// title, shown through the installed prompter (CPrompter::dialog), which the
// program's widget prompter turns into a real dialog and tests script.
class CPromptedDialog
{
public:
    const QStringList& rows() const { return m_rows; }
    void setTitle(const QString& title) { m_rows[0] = title; }

protected:
    CPromptedDialog(const char* name, int rowCount, const QString& title);
    // Shows the rows; returns the prompter's result. The rows the dialog
    // hands back are in returnedRows().
    int show();
    const QStringList& returnedRows() const { return m_returned; }

    QStringList m_rows;

private:
    const char* m_name;
    QStringList m_returned;
};
