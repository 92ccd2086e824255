#pragma once

#include "CPromptedDialog.h"

class QWidget;

// A message of two texts and a link, with one Ok button. It is shown through
// the installed prompter as the dialog named "DlgMsgWithLink" with the rows
//   [0] title, [1] first text, [2] second text, [3] the link, [4] the text
//   the link shows (empty: the address itself).
class DlgMsgWithLink : public CPromptedDialog
{
public:
    static const char* const Name;
    enum { RowTitle = 0, RowMsg1 = 1, RowMsg2 = 2, RowLink = 3, RowLinkText = 4, RowCount = 5 };

    explicit DlgMsgWithLink(const QString& title, QWidget* parent = nullptr);

    void setMsg1(const QString& text) { m_rows[RowMsg1] = text; }
    void setMsg2(const QString& text) { m_rows[RowMsg2] = text; }
    void setLink(const QString& link) { m_rows[RowLink] = link; }
    // A link that shows text instead of its address.
    void setLink2(const QString& link, const QString& text)
    {
        m_rows[RowLink] = link;
        m_rows[RowLinkText] = text;
    }
    int exec() { return show(); }
};
