/*
 * Keeps a log of every prompt in records and answers from script in first-in, first-out order;
 * next() pops the front answer and reports false once the script is empty, which each answering
 * method turns into its own default.
 */
#include "ScriptedPrompter.h"

#include <QMessageBox>

ScriptedPrompter::ScriptedPrompter() : fallbackButton(QMessageBox::No)
{
    gSetPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    // Only clears the global prompter when it is still this one, so a prompter installed later
    // stays in place.
    if (gPrompter() == this)
        gSetPrompter(nullptr);
}

ScriptedPrompter& ScriptedPrompter::answerButton(int button)
{
    Answer a;
    a.result = button;
    script.append(a);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerInput(const QString& text, bool ok)
{
    Answer a;
    a.result = ok ? 1 : 0;
    a.text = text;
    script.append(a);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerDialog(int result, const QStringList& rows)
{
    Answer a;
    a.result = result;
    a.rows = rows;
    script.append(a);
    return *this;
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const Record& r : records)
        out << r.text;
    return out;
}

int ScriptedPrompter::count(const QString& kind) const
{
    int n = 0;
    for (const Record& r : records)
        n += r.kind == kind ? 1 : 0;
    return n;
}

bool ScriptedPrompter::next(Answer& a)
{
    if (script.isEmpty())
        return false;
    a = script.takeFirst();
    return true;
}

void ScriptedPrompter::information(const QString& title, const QString& text)
{
    records.append({QStringLiteral("information"), title, text, {}});
}

int ScriptedPrompter::question(const QString& title, const QString& text, int, int)
{
    records.append({QStringLiteral("question"), title, text, {}});
    Answer a;
    // The buttons and default button are ignored; with the script empty the reply is
    // fallbackButton, which the constructor sets to QMessageBox::No.
    return next(a) ? a.result : fallbackButton;
}

bool ScriptedPrompter::input(const QString& title, const QString& label, QString& inOut, bool)
{
    records.append({QStringLiteral("input"), title, label, {}});
    Answer a;
    // An answer with result 0 is still consumed, but it cancels the input and leaves inOut
    // unchanged.
    if (!next(a) || a.result == 0)
        return false;
    inOut = a.text;
    return true;
}

int ScriptedPrompter::dialog(const QString& name, QStringList& rows)
{
    // The record keeps the rows as passed in, before any scripted rows replace them.
    records.append({QStringLiteral("dialog"), name, name, rows});
    Answer a;
    if (!next(a))
        return 0;
    if (!a.rows.isEmpty())
        rows = a.rows;
    return a.result;
}
