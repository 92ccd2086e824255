#pragma once

#include <QString>
#include <QStringList>

// Building blocks of the HTML reports. Texts are escaped.

// Appends "<b>caption:</b> value<br>" unless value equals defaultValue.
void toHtmlOneLineItem(QString& html, const QString& value, const QString& caption, const QString& defaultValue);
// Appends a line break.
void toHtmlNewLine(QString& html);
// Table pieces: a table with a border, one row of cells (the third cell only
// when its text is not empty), the end.
void toHtmlTableStart(QString& html);
void toHtmlOneTableRow(QString& html, const QString& first, const QString& second, const QString& third);
void toHtmlTableEnd(QString& html);
