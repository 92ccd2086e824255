#pragma once

#include "CPromptedDialog.h"

class QWidget;

// A confirmation with one question and one check box (unchecked at first),
// shown through the installed prompter as the dialog named
// "COneQOneChkboxDialog" with the rows
//   [0] title, [1] question, [2] the check box's text, [3] its state ("1" or "0").
// The prompter hands the state back in row 3.
class COneQOneChkboxDialog : public CPromptedDialog
{
public:
    static const char* const Name;
    enum { RowTitle = 0, RowQuestion = 1, RowBoxText = 2, RowBoxState = 3, RowCount = 4 };

    // 1 when confirmed, 0 otherwise; checked receives the box's state (false
    // unless confirmed with the box ticked).
    static int showDialog(QWidget* parent, const QString& title, const QString& question, const QString& boxText,
                          bool& checked);

private:
    COneQOneChkboxDialog(const QString& title, const QString& question, const QString& boxText);
};
