#pragma once

#include "CPrompter.h"

// The prompter of the real program: shows message boxes, input boxes and the
// control library's small dialogs (CYesNoContinueDlg, dlgGeneralInput,
// DlgMsgWithLink) as widgets over the active window. The program installs
// one at start (gSetPrompter); the batch mode and tests install others.
class CWidgetPrompter : public CPrompter
{
public:
    void information(const QString& title, const QString& text) override;
    void critical(const QString& title, const QString& text) override;
    int question(const QString& title, const QString& text, int buttons, int defaultButton) override;
    // The box is shown over parent, or over the active window when null.
    int questionOver(QWidget* parent, const QString& title, const QString& text, int buttons,
                     int defaultButton) override;
    bool input(const QString& title, const QString& label, QString& inOut, bool password) override;
    int dialog(const QString& name, QStringList& rows) override;
};
