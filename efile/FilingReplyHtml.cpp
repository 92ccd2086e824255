/*
 * Turns elements of a parsed agency reply into text and HTML. replyChild and replyPath walk down
 * by exact prefixed names and give null at the first missing step, so callers can chain them
 * without null checks. replyElementText decodes an element's text. The two HTML builders use it on
 * an element and each of its following siblings.
 */
#include "FilingReplyHtml.h"

#include <tinyxml.h>

#include <QTextCodec>

TiXmlElement* replyChild(const TiXmlNode* parent, const char* name)
{
    // The const_cast lets callers receive a non-const element from a const parent.
    return parent ? const_cast<TiXmlNode*>(parent)->FirstChildElement(name) : nullptr;
}

TiXmlElement* replyPath(const TiXmlNode* from, std::initializer_list<const char*> names)
{
    const TiXmlNode* e = from;
    for (const char* name : names) {
        e = replyChild(e, name);
        // A missing step ends the walk, so later names are never looked up under a null node.
        if (!e)
            return nullptr;
    }
    return const_cast<TiXmlElement*>(e->ToElement());
}

CString replyElementText(const TiXmlElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    if (!text)
        return CString();
    const QByteArray bytes(text);
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    // The text is kept as UTF-8 only if it had no invalid byte and no unfinished sequence at the
    // end; otherwise it is re-read byte for byte as Latin-1, so a lone 0xE9 byte becomes "é"
    // instead of a replacement character.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return utf8;
    return QString::fromLatin1(bytes);
}

CString plainApostrophes(CString text)
{
    text.replace(QChar(0x2019), QLatin1Char('\''));
    return text;
}

void appendHyperlinksHtml(CString& html, const TiXmlElement* hyperlink)
{
    if (!hyperlink)
        return;
    html += QLatin1String("<br/>");
    for (const TiXmlElement* e = hyperlink; e; e = e->NextSiblingElement()) {
        // The leading "<br/>" already precedes the first anchor, so only later anchors get another
        // one; two anchors are then separated by "</a><br/><br/>".
        if (e != hyperlink)
            html += QLatin1String("<br/>");
        html += QLatin1String("<a href='") + replyElementText(e->FirstChildElement("t1rsp:HyperlinkTarget")) +
                QLatin1String("'>") + replyElementText(e->FirstChildElement("t1rsp:HyperlinkText")) +
                QLatin1String("</a><br/>");
    }
}

void setMessagesHtml(CString& html, const TiXmlElement* message)
{
    if (!message)
        return;
    CString out;
    for (const TiXmlElement* e = message; e; e = e->NextSiblingElement())
        out += plainApostrophes(replyElementText(e)) + QLatin1String("<br/>");
    // html is assigned only after the loop, so it is replaced as a whole.
    html = out;
}
