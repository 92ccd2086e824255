#pragma once

class QString;

// Element writers of the agency's documents. Values are plain text: each
// writer escapes what it inserts (& < > " '), exactly once.

// The text with & < > " ' replaced by their entities.
QString convertToXMLString(const QString& text);
// Appends "<tag>value</tag>"; a maximum length above 0 cuts the value to that
// many characters before it is escaped.
void writeXMLString(QString& output, const char* tag, const QString& value, int maxLength = 0);
void writeXMLOpenTagString(QString& output, const char* tag);
void writeXMLCloseTagString(QString& output, const char* tag);
