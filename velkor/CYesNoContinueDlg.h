#pragma once

#include "CPromptedDialog.h"

class QWidget;

// A warning that asks whether to continue: a title, up to four text rows and
// a link row, with Yes and No. It is shown through the installed prompter as
// the dialog named "CYesNoContinueDlg" with the rows
//   [0] title, [1]..[4] the text rows, [5] the link (may be empty);
// exec() gives 1 to continue (Yes), 0 otherwise.
class CYesNoContinueDlg : public CPromptedDialog
{
public:
    static const char* const Name;
    enum { RowTitle = 0, RowText = 1, TextRows = 4, RowLink = 5, RowCount = 6 };

    explicit CYesNoContinueDlg(const QString& title = QString(), QWidget* parent = nullptr);

    // The text of position 1 to 4; other positions are ignored. The prompter
    // shows every row as plain text, so the emphasis flag changes nothing.
    void setMsg(int position, const QString& text, bool emphasised = false);
    // The link text at position 1 to 4, and the address it opens.
    void setLinkMsg(int position, const QString& linkText, const QString& address);
    int exec();

    // Shows text under title; true when the user answers Yes.
    static bool warnYesNoMsg(QWidget* parent, const QString& title, const QString& text);
};
