/*
 * Implements the prompter for unattended runs: every box becomes one UTF-8 line on standard error,
 * and the only input ever read is a password typed at a terminal. input and dialog decide from the
 * password flag and stdinIsTerminal whether to read at all, then call readLine, which turns echo
 * off through EchoOff for the read alone.
 */
#include "BatchPrompter.h"

#include <QMessageBox>

#include <cstdio>
#include <memory>
#include <string>

#include "dlgGeneralInput.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {
void writeMessage(const QString& title, const QString& text)
{
    const QByteArray line = (title + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

#ifndef Q_OS_WIN
// Turns terminal echo off for its lifetime.
class EchoOff
{
public:
    EchoOff()
    {
        // When the terminal settings cannot be read, nothing is changed and the destructor has
        // nothing to restore.
        if (tcgetattr(STDIN_FILENO, &saved) == 0) {
            termios quiet = saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            active = tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
        }
    }
    ~EchoOff()
    {
        if (active)
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }

private:
    termios saved {};
    bool active = false;
};
#endif
} // namespace

bool BatchPrompter::stdinIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) == 1;
#endif
}

bool BatchPrompter::readLine(const QString& prompt, bool hidden, QString& answer)
{
    const QByteArray text = prompt.toUtf8() + ": ";
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
    std::string line;
    bool gotLine = false;
    {
#ifndef Q_OS_WIN
        // Null when not hidden; the block ends right after reading, so echo is back on before the
        // newline below is written.
        std::unique_ptr<EchoOff> quiet(hidden ? new EchoOff : nullptr);
#endif
        int c = 0;
        // Any character read, even a lone line feed, counts as a line, so an empty answer still
        // returns true; only end of input before any character gives false.
        while ((c = std::fgetc(stdin)) != EOF) {
            gotLine = true;
            if (c == '\n')
                break;
            line.push_back(char(c));
        }
    }
    // The user's Enter was not echoed, so a line feed is written to keep later output on its own
    // line.
    if (hidden)
        std::fputc('\n', stderr);
    if (!gotLine)
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    answer = QString::fromStdString(line);
    return true;
}

void BatchPrompter::information(const QString& title, const QString& text)
{
    writeMessage(title, text);
}

void BatchPrompter::critical(const QString& title, const QString& text)
{
    writeMessage(title, text);
}

int BatchPrompter::question(const QString& title, const QString& text, int, int)
{
    writeMessage(title, text);
    return QMessageBox::No;
}

bool BatchPrompter::input(const QString& title, const QString& label, QString& inOut, bool password)
{
    // Only a password asked at a terminal is read; any other input shows its label and counts as
    // cancelled.
    if (!password || !stdinIsTerminal()) {
        writeMessage(title, label);
        return false;
    }
    return readLine(label.isEmpty() ? title : label, true, inOut);
}

int BatchPrompter::dialog(const QString& name, QStringList& rows)
{
    // rows.value gives an empty string for a missing row, so a short list is simply not a password
    // prompt.
    const bool passwordPrompt = name == QLatin1String(dlgGeneralInput::Name)
                                && rows.value(dlgGeneralInput::RowPassword) == QLatin1String("password");
    QStringList lines;
    // Row 0 is the title; the other non-empty rows, except the password flag row, are joined with
    // spaces as the message.
    for (int i = 1; i < rows.size(); ++i)
        if (!rows.at(i).isEmpty() && i != dlgGeneralInput::RowPassword)
            lines << rows.at(i);
    if (!passwordPrompt || !stdinIsTerminal()) {
        writeMessage(rows.value(0, name), lines.join(QLatin1Char(' ')));
        return 0;
    }
    writeMessage(rows.value(0), lines.join(QLatin1Char(' ')));
    QString answer;
    if (!readLine(QStringLiteral("Password"), true, answer))
        return 0;
    // The typed answer goes back in the input row; 1 reports the dialog accepted, 0 cancelled.
    rows[dlgGeneralInput::RowInput] = answer;
    return 1;
}
