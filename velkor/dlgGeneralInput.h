#pragma once

#include "CPromptedDialog.h"

class QWidget;

// A one-line text prompt with up to four message lines. It is shown through
// the installed prompter as the dialog named "dlgGeneralInput" with the rows
//   [0] title, [1]..[4] message lines 0 to 3, [5] the input text (in and out),
//   [6] "password" when the input is hidden, else empty;
// exec() gives 1 (Accepted) when confirmed, and the text typed is then
// getInput(); any other result leaves the input as it was.
class dlgGeneralInput : public CPromptedDialog
{
public:
    static const char* const Name;
    enum { RowTitle = 0, RowLine = 1, LineCount = 4, RowInput = 5, RowPassword = 6, RowCount = 7 };

    explicit dlgGeneralInput(const QString& title, QWidget* parent = nullptr, bool password = false);

    // Line 0 to 3; other lines are ignored.
    void setMessage(int line, const QString& text);
    void setInput(const QString& text) { m_rows[RowInput] = text; }
    QString getInput() const { return m_rows[RowInput]; }
    int exec();
};
