/*
 * Builds the filing services' SOAP requests by filling a template's opening part, appending the
 * form element, then filling its closing part. The caller's keys are used, with the namespace base
 * added. The T1 and T1135 requests first cut the element out of the built XML. The EFILE envelope
 * appends to whatever the request already holds, while the NETFILE envelope clears it first. For
 * logging, a masked copy of a request hides the password and access-code elements.
 */
#include "SoapRequest.h"

#include <QByteArray>
#include <QString>

const char* const agencyNamespaceBase = "http://www.cra-arc.gc.ca";

namespace {
const char kNamespaceKey[] = "nsbase";

// The caller's keys (the template filler escapes each value it inserts),
// with the namespace base added.
CStringKeyMap templateKeys(const CStringKeyMap& keys)
{
    // The copy leaves the caller's map intact; an "nsbase" key passed by the caller is
    // overwritten.
    CStringKeyMap filled = keys;
    filled[kNamespaceKey] = CString(agencyNamespaceBase);
    return filled;
}

// The element from its first start tag to its first end tag, or empty.
QByteArray cutElement(bool isT1Return, const QByteArray& builtXml)
{
    const QByteArray start = isT1Return ? "<t1:T1Return" : "<t1135:ForeignIncomeVerificationStatement";
    const QByteArray end = isT1Return ? "</t1:T1Return>" : "</t1135:ForeignIncomeVerificationStatement>";
    const int from = builtXml.indexOf(start);
    const int to = builtXml.indexOf(end);
    // If either tag is missing, or the end tag comes before the start tag, the element is empty
    // and the caller returns -1. For example, a start at 10 and an end at 50 of length 14 give
    // mid(10, 54), which covers 10 to 63.
    if (from < 0 || to <= from)
        return QByteArray();
    return builtXml.mid(from, to + end.size() - from);
}

int buildEnvelope(QByteArray& request, const CStringKeyMap& keys, const QByteArray& element,
                  const char* opening, const char* closing)
{
    const CStringKeyMap filled = templateKeys(keys);
    // A failing opening returns -1 before the element is appended; a failing closing returns -10
    // after it is appended.
    if (processTemplatePartInString(request, QString::fromLatin1(opening), filled, 1) != 0)
        return -1;
    request += element;
    if (processTemplatePartInString(request, QString::fromLatin1(closing), filled, 64) != 0)
        return -10;
    return 0;
}

int buildRequest(bool isT1Return, const CStringKeyMap& keys, const QByteArray& builtXml, QByteArray& request,
                 int (*envelope)(QByteArray&, const CStringKeyMap&, const QByteArray&))
{
    const QByteArray element = cutElement(isT1Return, builtXml);
    if (element.isEmpty())
        return -1;
    return envelope(request, keys, element);
}

void maskElements(QByteArray& text, const QByteArray& name)
{
    const QByteArray open = '<' + name + '>';
    const QByteArray close = "</" + name + '>';
    int pos = 0;
    while ((pos = text.indexOf(open, pos)) >= 0) {
        const int from = pos + open.size();
        const int to = text.indexOf(close, from);
        if (to < 0)
            break;
        // Each element's content, whatever its length, becomes eight asterisks, and the search
        // resumes after them. For example, "<x>secret</x>" becomes "<x>********</x>". An open tag
        // with no close stops the scan.
        text.replace(from, to - from, "********");
        pos = from;
    }
}
} // namespace

int buildEfileEnvelope(QByteArray& request, const CStringKeyMap& keys, const QByteArray& element)
{
    return buildEnvelope(request, keys, element, ":/net/net/ewspart1.xmt", ":/net/net/ewspartend.xmt");
}

int buildEfileRequest(bool isT1Return, const CStringKeyMap& keys, const QByteArray& builtXml,
                      QByteArray& request)
{
    return buildRequest(isT1Return, keys, builtXml, request, &buildEfileEnvelope);
}

int buildNetfileEnvelope(QByteArray& request, const CStringKeyMap& keys, const QByteArray& element)
{
    request.clear();
    return buildEnvelope(request, keys, element, ":/net/net/nwspart1.xmt", ":/net/net/nwspartend.xmt");
}

int buildNetfileRequest(bool isT1Return, const CStringKeyMap& keys, const QByteArray& builtXml,
                        QByteArray& request)
{
    return buildRequest(isT1Return, keys, builtXml, request, &buildNetfileEnvelope);
}

int buildT1013PadEnvelope(bool isT1013, const CStringKeyMap& keys, const QString& formXml, CString& request)
{
    const QString opening = isT1013 ? QStringLiteral(":/net/net/t1013wspart1.xmt")
                                    : QStringLiteral(":/net/net/t183padwspart1.xmt");
    const QString closing = isT1013 ? QStringLiteral(":/net/net/t1013wspartend.xmt")
                                    : QStringLiteral(":/net/net/t183padwspartend.xmt");
    if (const int rc = processTemplatePartInString(request, opening, templateKeys(keys), 1))
        return rc;
    request += formXml;
    // The closing part is filled with no keys, not even the namespace base, and its result is
    // returned as it is.
    return processTemplatePartInString(request, closing, CStringKeyMap(), 1);
}

int buildNetfileTermsRequest(QByteArray& request, const char* termRequestKeyword)
{
    CStringKeyMap keys;
    keys["termrequestkw"] = CString(termRequestKeyword);
    return processTemplatePartInString(request, QStringLiteral(":/net/net/nwsreq.xmt"), templateKeys(keys),
                                       1);
}

QByteArray maskedRequestForLog(const QByteArray& request)
{
    QByteArray masked = request;
    maskElements(masked, "ef:PasswordID");
    maskElements(masked, "t1rq:NetfileAccessCode");
    maskElements(masked, "padrq:PasswordIdentifier");
    maskElements(masked, "trisrq:PasswordIdentifier");
    return masked;
}
