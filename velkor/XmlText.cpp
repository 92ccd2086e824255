/*
 * Guards TinyXML parsing of outside text: a quick scan counts element depth, stepping over
 * comments, CDATA, declarations and quoted attribute values, and only a shallow enough text is
 * parsed, from a NUL-padded copy.
 */
#include "XmlText.h"

#include <tinyxml.h>

bool XmlNestingWithin(const QByteArray& text, int limit)
{
    const int n = text.size();
    const char* t = text.constData();
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        if (t[i] != '<' || i + 1 >= n)
            continue;
        const char next = t[i + 1];
        const auto skipTo = [&](const char* end) {
            const int at = text.indexOf(end, i + 1);
            // Leaves i on the terminator's last character, so the loop's ++i resumes just after
            // it; with no terminator the scan ends.
            i = at < 0 ? n : at + int(qstrlen(end)) - 1;
        };
        if (text.mid(i, 4) == "<!--") {
            skipTo("-->");
        } else if (text.mid(i, 9) == "<![CDATA[") {
            skipTo("]]>");
        } else if (next == '?' || next == '!') {
            skipTo(">");
        } else if (next == '/') {
            // Depth can go below zero on stray closing tags.
            --depth;
            skipTo(">");
        } else {
            // The end of the start tag, past quoted attribute values.
            int end = i + 1;
            char quote = 0;
            for (; end < n && (quote || t[end] != '>'); ++end)
                if (quote ? t[end] == quote : (t[end] == '"' || t[end] == '\''))
                    quote = quote ? 0 : t[end];
            if (end >= n)
                return true; // unterminated: the parser reports it
            // A self-closing tag such as <br/> opens nothing, so only other start tags deepen the
            // count.
            if (t[end - 1] != '/' && ++depth > limit)
                return false;
            i = end;
        }
    }
    return true;
}

bool ParseXmlText(TiXmlDocument& doc, const QByteArray& text, int encoding)
{
    if (!XmlNestingWithin(text))
        return false;
    QByteArray padded = text;
    padded.append(8, '\0');
    doc.Parse(padded.constData(), nullptr, TiXmlEncoding(encoding));
    return !doc.Error();
}
