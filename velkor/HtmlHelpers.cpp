/*
 * Appends escaped HTML pieces to a string the caller owns; a table is built by toHtmlTableStart,
 * then rows, then toHtmlTableEnd.
 */
#include "HtmlHelpers.h"

namespace {
void appendRow(QString& html, const QStringList& cells, const char* tag)
{
    html += QStringLiteral("<tr>");
    for (const QString& c : cells)
        html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), c.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
}
} // namespace

void toHtmlOneLineItem(QString& html, const QString& value, const QString& caption, const QString& defaultValue)
{
    // The comparison is exact, so an empty value is still written when defaultValue is not empty.
    if (value == defaultValue)
        return;
    html += QStringLiteral("<b>%1:</b> %2<br>\n").arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
}

void toHtmlNewLine(QString& html)
{
    html += QStringLiteral("<br>\n");
}

void toHtmlTableStart(QString& html)
{
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
}

void toHtmlOneTableRow(QString& html, const QString& first, const QString& second, const QString& third)
{
    QStringList cells{first, second};
    if (!third.isEmpty())
        cells << third;
    appendRow(html, cells, "td");
}

void toHtmlTableEnd(QString& html)
{
    html += QStringLiteral("</table>\n");
}
