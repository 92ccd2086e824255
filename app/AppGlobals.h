#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The edition of this build: 1 is the EFILE edition, 2 the NETFILE edition.
extern unsigned char appEdition;
// The application title used by windows, dialogs and web requests.
extern QString appTitle;

// The message helpers every subsystem talks to the user through. They go
// through the control library's dialog functions, hence through the installed
// prompter. A null parent is replaced by the main window (null before it
// exists) for the first two.

// An information box; always returns 1.
int appMsgInformation(const QString& text, QWidget* parent = nullptr);
// A question; true when answered Yes or Ok.
bool appMsgQuestion(const QString& text, QWidget* parent = nullptr);
// A question with the given buttons and no default button, shown over parent
// as given (no main-window fallback); the button pressed.
QMessageBox::StandardButton appMsgQuestionButtons(const QString& text, QWidget* parent,
                                                  QMessageBox::StandardButtons buttons);

// Appends the line "Log: yyyy-MM-dd HH:mm:ss <message>" to the file at path;
// silently does nothing when the file cannot be opened.
void appendLogLine(const QString& path, const char* message);

// Appends bytes to the file at path; a file it creates is readable and
// writable by its owner only. False when the file cannot be opened.
bool appendPrivateText(const QString& path, const QByteArray& bytes);
