/*
 * Fills the question dialog's rows, shows them through the prompter, and reads the check-box state
 * back from the returned rows.
 */
#include "COneQOneChkboxDialog.h"

const char* const COneQOneChkboxDialog::Name = "COneQOneChkboxDialog";

COneQOneChkboxDialog::COneQOneChkboxDialog(const QString& title, const QString& question, const QString& boxText)
    : CPromptedDialog(Name, RowCount, title)
{
    m_rows[RowQuestion] = question;
    m_rows[RowBoxText] = boxText;
    m_rows[RowBoxState] = QStringLiteral("0");
}

int COneQOneChkboxDialog::showDialog(QWidget*, const QString& title, const QString& question, const QString& boxText,
                                     bool& checked)
{
    COneQOneChkboxDialog dlg(title, question, boxText);
    // Any reply other than 1 counts as declined.
    const int result = dlg.show() == 1 ? 1 : 0;
    // value() gives an empty string for a missing row, so a short reply reads as unchecked.
    checked = result == 1 && dlg.returnedRows().value(RowBoxState) == QLatin1String("1");
    return result;
}
