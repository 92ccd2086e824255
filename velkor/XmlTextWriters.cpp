/*
 * Builds XML element text by hand: values pass through convertToXMLString, which replaces the five
 * markup characters one at a time, and writeXMLString wraps the result in open and close tags.
 */
#include "XmlTextWriters.h"

#include <QString>

QString convertToXMLString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void writeXMLString(QString& output, const char* tag, const QString& value, int maxLength)
{
    writeXMLOpenTagString(output, tag);
    // Cutting before escaping keeps an entity from being split, e.g. maxLength 3 on "a&bc" gives
    // "a&b", written as "a&amp;b".
    output += convertToXMLString(maxLength > 0 ? value.left(maxLength) : value);
    writeXMLCloseTagString(output, tag);
}

void writeXMLOpenTagString(QString& output, const char* tag)
{
    // Tag names go in unescaped.
    output += QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>');
}

void writeXMLCloseTagString(QString& output, const char* tag)
{
    output += QLatin1String("</") + QLatin1String(tag) + QLatin1Char('>');
}
