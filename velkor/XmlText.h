#pragma once

#include <QByteArray>

class TiXmlDocument;

// Reading outside XML (the agency's replies, downloaded data) safely.

// The deepest element nesting the readers take: the XML parser descends one
// call per level, so a deeper text (never an agency reply) is refused as not
// well-formed instead of exhausting the stack.
enum { MaxXmlNesting = 256 };
// True when the text's elements nest no deeper than limit (comments, CDATA,
// declarations and processing instructions are stepped over).
bool XmlNestingWithin(const QByteArray& text, int limit = MaxXmlNesting);

// Parses outside bytes into the document with the given TinyXML encoding
// (TIXML_ENCODING_UTF8 = 1): refuses a text nested deeper than MaxXmlNesting,
// and parses a copy that ends in a run of NUL bytes, so that the parser's step
// over a multi-byte character cut off at the end stays in the buffer. True
// when the text is well-formed.
bool ParseXmlText(TiXmlDocument& doc, const QByteArray& text, int encoding = 1);
