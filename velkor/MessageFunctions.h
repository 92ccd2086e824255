#pragma once

#include <QString>

class QWidget;

// Message boxes of the non-window code. Every box goes through the installed
// prompter (CPrompter.h), so tests and the batch mode can answer them; the
// parent is a hint for the widget prompter only.

// The title of the message boxes for an edition: "Quillora 2025 for NetFile"
// when the edition has the NETFILE bit (2), otherwise "Quillora 2025 for EFile".
QString gMsgGetTitle(int edition);
// An information box with the edition's title; returns QMessageBox::Ok.
int gMsgInformation(int edition, const QString& text, QWidget* parent = nullptr);
// A Yes / No question with the edition's title; returns the button answered
// (a QMessageBox::StandardButton value).
int gMsgQuestion(int edition, const QString& text, QWidget* parent = nullptr);
// True when a question's answer gives consent: Yes or Ok.
bool gMsgIsConsent(int button);
