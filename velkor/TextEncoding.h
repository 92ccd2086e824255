#pragma once

#include <QByteArray>
#include <QString>

// Standard Base64 of length bytes into out, zero-terminated; out must hold
// 4 * ((length + 2) / 3) + 1 bytes. Returns the number of characters written.
int Base64encode(char* out, const void* data, int length);
QByteArray Base64encode(const QByteArray& bytes);

// Percent-encoding of the UTF-8 bytes: letters, digits and "-._~" stay,
// everything else becomes "%XX" (upper-case hex).
QByteArray urlEncode(const QString& text);
// The reverse: "%XX" becomes the byte; "+" stays "+" (tokens in Base64 carry
// it), a malformed escape is kept as it is.
QString urlDecode(const QByteArray& text);
