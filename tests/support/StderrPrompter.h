#pragma once

#include <cstdio>

#include <QStringList>

#include "CPrompter.h"

// A prompter that never blocks, for the program run by process tests and
// for looking at screens: every box is written to standard error as
// "<kind>: <title> | <text>", every question is answered No and every
// prompt and dialog is cancelled.
class StderrPrompter : public CPrompter
{
public:
    void information(const QString& title, const QString& text) override { print("information", title, text); }
    void critical(const QString& title, const QString& text) override { print("critical", title, text); }
    int question(const QString& title, const QString& text, int, int) override
    {
        print("question", title, text);
        return 0x00010000; // QMessageBox::No
    }
    bool input(const QString& title, const QString& label, QString&, bool) override
    {
        print("input", title, label);
        return false;
    }
    int dialog(const QString& name, QStringList& rows) override
    {
        print("dialog", name, rows.join(QLatin1Char('|')));
        return 0;
    }

private:
    static void print(const char* kind, const QString& title, const QString& text)
    {
        std::fprintf(stderr, "%s: %s | %s\n", kind, title.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stderr);
    }
};
