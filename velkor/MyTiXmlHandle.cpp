/*
 * Wraps a TinyXML node so that name lookups, which can accept a namespace prefix, chain without
 * null checks. It also adds free helpers that read a child element's text, integer, flag or
 * attribute one level below a given element. Lookups walk siblings through firstFrom and apply
 * nameMatches to each one.
 */
#include "MyTiXmlHandle.h"

#include <cstring>

namespace {
bool nameMatches(const TiXmlElement* e, const char* name, const char* ns)
{
    const char* v = e->Value();
    if (!v || !name)
        return false;
    if (std::strcmp(v, name) == 0)
        return true;
    if (!ns || !*ns)
        return false;
    // "P:name" where the prefix P begins with ns: "ns" finds ns2:name too.
    const char* colon = std::strchr(v, ':');
    const size_t nsLen = std::strlen(ns);
    // For the value "ns2:Amount" with name "Amount" and ns "ns": the colon is at offset 3, 3 >= 2,
    // the first two bytes are "ns" and "Amount" follows the colon, so the element matches.
    return colon && size_t(colon - v) >= nsLen && std::strncmp(v, ns, nsLen) == 0 && std::strcmp(colon + 1, name) == 0;
}

TiXmlElement* firstFrom(TiXmlElement* e, const char* name, const char* ns)
{
    for (; e; e = e->NextSiblingElement())
        if (nameMatches(e, name, ns))
            return e;
    return nullptr;
}
} // namespace

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char* name) const
{
    return FirstChildElement(name, nullptr);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char* name, const char* ns) const
{
    // The search starts at the node's first child, while NextSiblingElement starts at the element
    // after this one.
    return MyTiXmlHandle(m_node ? firstFrom(m_node->FirstChildElement(), name, ns) : nullptr);
}

MyTiXmlHandle MyTiXmlHandle::NextSiblingElement(const char* name, const char* ns) const
{
    TiXmlElement* e = ToElement();
    return MyTiXmlHandle(e ? firstFrom(e->NextSiblingElement(), name, ns) : nullptr);
}

CString MyTiXmlHandle::Text() const
{
    const TiXmlElement* e = ToElement();
    const char* t = e ? e->GetText() : nullptr;
    // A missing element, or one without text, gives an empty string rather than a null one.
    return CString(QString::fromUtf8(t ? t : ""));
}

CString getElementSubEleStringText(const TiXmlElement* element, const char* child)
{
    return MyTiXmlHandle(const_cast<TiXmlElement*>(element)).FirstChildElement(child).Text();
}

int getElementSubEleStringAsInt(const TiXmlElement* element, const char* child, int def)
{
    bool ok = false;
    // Surrounding spaces are trimmed first, so " 42 " gives 42; empty text fails toInt and gives
    // def.
    const int v = getElementSubEleStringText(element, child).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool getElementSubEleStringAsBool(const TiXmlElement* element, const char* child, bool def)
{
    const QString t = getElementSubEleStringText(element, child).trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("y") || t == QLatin1String("yes"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0") || t == QLatin1String("n") || t == QLatin1String("no"))
        return false;
    return def;
}

CString getElementSubEleStringAttribute(const TiXmlElement* element, const char* child, const char* attribute)
{
    const TiXmlElement* e = MyTiXmlHandle(const_cast<TiXmlElement*>(element)).FirstChildElement(child).ToElement();
    const char* a = e && attribute ? e->Attribute(attribute) : nullptr;
    return CString(QString::fromUtf8(a ? a : ""));
}
