#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every message box, question and prompt of the non-window code goes
// through the installed prompter. The program installs one that shows real
// dialogs; tests install a scripted one; the batch mode one that never blocks.
class CPrompter
{
public:
    virtual ~CPrompter();

    // An information box.
    virtual void information(const QString& title, const QString& text) = 0;
    // An error box with the single button Ok and no default button; a
    // prompter without error boxes of its own shows it as information.
    virtual void critical(const QString& title, const QString& text) { information(title, text); }
    // A question; buttons and the result are QMessageBox::StandardButton values.
    virtual int question(const QString& title, const QString& text, int buttons, int defaultButton) = 0;
    // The same question over the window parent (may be null); a prompter
    // without windows asks the plain question.
    virtual int questionOver(QWidget* parent, const QString& title, const QString& text, int buttons,
                             int defaultButton)
    {
        return question(title, text, buttons, defaultButton);
    }
    // A one-line text prompt; false when cancelled. inOut holds the initial
    // text and receives the answer.
    virtual bool input(const QString& title, const QString& label, QString& inOut, bool password) = 0;
    // A named dialog with text rows (e.g. "CYesNoContinueDlg"); returns the
    // dialog's exec() result. rows may be filled in by the dialog.
    virtual int dialog(const QString& name, QStringList& rows) = 0;
};

// The installed prompter; never null (a non-blocking one that answers No /
// cancel is installed until the program or a test sets another).
CPrompter* gPrompter();
// Installs p (not owned); null restores the non-blocking default.
void gSetPrompter(CPrompter* p);
