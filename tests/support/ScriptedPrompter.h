#pragma once

#include "CPrompter.h"

#include <QList>
#include <QString>
#include <QStringList>

// A prompter for tests: records every message, question, prompt and dialog,
// and answers from a script. Installs itself while it lives (gSetPrompter)
// and restores the non-blocking default when destroyed.
//
// Answers are consumed in order by question(), input() and dialog(); an
// information box takes none. When the script is empty, a question answers
// fallbackButton, an input is cancelled and a dialog returns 0.
class ScriptedPrompter : public CPrompter
{
public:
    struct Record {
        QString kind; // "information", "question", "input" or "dialog"
        QString title;
        QString text; // the message, the prompt's label or the dialog's name
        QStringList rows; // a dialog's rows as shown
    };
    struct Answer {
        int result = 0;   // button, dialog result, or non-zero to confirm an input
        QString text;     // the text typed into an input
        QStringList rows; // rows a dialog hands back (when not empty)
    };

    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Script helpers.
    ScriptedPrompter& answerButton(int button);
    ScriptedPrompter& answerInput(const QString& text, bool ok = true);
    ScriptedPrompter& answerDialog(int result, const QStringList& rows = {});

    int fallbackButton;
    QList<Record> records;
    QList<Answer> script;

    // The texts of every record, in order.
    QStringList texts() const;
    int count(const QString& kind) const;

    void information(const QString& title, const QString& text) override;
    int question(const QString& title, const QString& text, int buttons, int defaultButton) override;
    bool input(const QString& title, const QString& label, QString& inOut, bool password) override;
    int dialog(const QString& name, QStringList& rows) override;

private:
    bool next(Answer& a);
};
