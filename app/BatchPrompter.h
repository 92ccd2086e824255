#pragma once

#include "CPrompter.h"

// The prompter of the batch result mode, which runs where no one may be at
// the screen: it never waits. Every box is written to standard error as
// "<title>: <text>"; questions are answered No and other dialogs cancelled. A
// password prompt reads one line from the terminal (without echo) when
// standard input is one, and otherwise gives up as a cancelled prompt would.
class BatchPrompter : public CPrompter
{
public:
    void information(const QString& title, const QString& text) override;
    void critical(const QString& title, const QString& text) override;
    int question(const QString& title, const QString& text, int buttons, int defaultButton) override;
    bool input(const QString& title, const QString& label, QString& inOut, bool password) override;
    int dialog(const QString& name, QStringList& rows) override;

    // True when standard input is a terminal (answers may be read from it).
    static bool stdinIsTerminal();
    // Writes the prompt to standard error and reads one line from standard
    // input, without echo when hidden; false at the end of input.
    static bool readLine(const QString& prompt, bool hidden, QString& answer);
};
