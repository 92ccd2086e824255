#pragma once

#include <QByteArray>

// The government programs that can take a refund (refund set-off), read once
// per process from the embedded table ":/tdd/tdd/cde-elements-25b.csv"
// (ISO-8859-1, a header line, then twelve fields a line, each line ending
// with ","). Key: the program's English abbreviation with its padding blanks
// removed; value: its telephone text, or the "Other" field when that is
// empty. The first line of an abbreviation wins.

// The telephone text of the program code (exact comparison); empty when the
// code is not in the table or the table cannot be read. Safe on any thread.
QByteArray FindRefundSetOffProgram(const QByteArray& code);

// Fills the table from the resource; called once by FindRefundSetOffProgram.
void LoadRefundSetOffPrograms();
