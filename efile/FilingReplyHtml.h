#pragma once

#include "CString.h"

#include <initializer_list>

class QByteArray;
class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

// Readers of the message and hyperlink elements of the agency's replies.

// The first child element with exactly that (prefixed) name; null without
// a parent or such a child.
TiXmlElement* replyChild(const TiXmlNode* parent, const char* name);
// The element at the end of the chain of child names from "from", or null.
TiXmlElement* replyPath(const TiXmlNode* from, std::initializer_list<const char*> names);

// The element's own text: UTF-8, or Latin-1 when the bytes are not UTF-8.
// Empty without an element or a text.
CString replyElementText(const TiXmlElement* element);

// Appends "<br/>" and, for the element and each following sibling element,
// an anchor "<a href='target'>text</a><br/>" from its t1rsp:HyperlinkTarget
// and t1rsp:HyperlinkText children, with one more "<br/>" between two
// anchors. Without an element nothing happens.
void appendHyperlinksHtml(CString& html, const TiXmlElement* hyperlink);

// Replaces html by the text of the element and of each following sibling
// element, each followed by "<br/>", with every right single quotation mark
// made an apostrophe. Without an element html is left as it is.
void setMessagesHtml(CString& html, const TiXmlElement* message);

// The text with every right single quotation mark made an apostrophe.
CString plainApostrophes(CString text);
