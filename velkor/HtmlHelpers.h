#pragma once

#include <QString>
#include <QStringList>

// Building blocks of the HTML reports. Texts are escaped.

// Appends "<b>caption:</b> value<br>" unless value equals defaultValue.
void toHtmlOneLineItem(QString& html, const QString& value, const QString& caption, const QString& defaultValue);
// Appends a line break.
void toHtmlNewLine(QString& html);
// Table pieces: a table with a border, a header row, a data row, the end.
void toHtmlTableBegin(QString& html);
void toHtmlTableHeader(QString& html, const QStringList& cells);
void toHtmlTableRow(QString& html, const QStringList& cells);
void toHtmlTableEnd(QString& html);
