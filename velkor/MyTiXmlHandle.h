#pragma once

#include <tinyxml.h>

#include "CString.h"

// A null-safe handle on a TinyXML node: every step from an empty handle gives
// an empty handle, so a chain of lookups needs one test at its end.
class MyTiXmlHandle
{
public:
    MyTiXmlHandle(TiXmlNode* node = nullptr) : m_node(node) {}

    // The first child element named exactly name; with a non-empty ns, also
    // one named "P:name" whose prefix P begins with ns ("ns" finds
    // "ns2:name", not "abc:name"). Empty when none.
    MyTiXmlHandle FirstChildElement(const char* name) const;
    MyTiXmlHandle FirstChildElement(const char* name, const char* ns) const;
    // The next sibling element with the same rule.
    MyTiXmlHandle NextSiblingElement(const char* name, const char* ns = nullptr) const;

    TiXmlNode* ToNode() const { return m_node; }
    TiXmlElement* ToElement() const { return m_node ? m_node->ToElement() : nullptr; }
    bool isNull() const { return m_node == nullptr; }
    // The element's text (UTF-8), empty when none.
    CString Text() const;

private:
    TiXmlNode* m_node;
};

// The text of element's first child named child, empty when anything is missing.
CString getElementSubEleStringText(const TiXmlElement* element, const char* child);
// The same as an integer (def when missing or not a number).
int getElementSubEleStringAsInt(const TiXmlElement* element, const char* child, int def = 0);
// The same as a flag: "true"/"1"/"Y"/"yes" (any case) give true,
// "false"/"0"/"N"/"no" false, anything else def.
bool getElementSubEleStringAsBool(const TiXmlElement* element, const char* child, bool def = false);
// An attribute of that child, empty when missing.
CString getElementSubEleStringAttribute(const TiXmlElement* element, const char* child, const char* attribute);
