/*
 * Sends single-form filings (T1135, T1013 and pre-authorised debit) and reads their replies. Each
 * send truncates the result file, builds the request, logs it (masked in debug mode, otherwise
 * only a timestamp) and posts it to the configured host. Only a post that replied is passed to a
 * reader that fills the caller's record. T1135 replies go to the shared e-file reply reader. T1013
 * and debit replies are cut out of the raw bytes, parsed with TinyXML and read by element path.
 * FilingServices routes each call to an installed replacement, or to these senders when none is
 * installed.
 */
#include "XmlText.h"
#include "FilingServices.h"

#include "CT1AppConfig.h"
#include "EfileService.h"
#include "FilingReplyHtml.h"
#include "FilingResultFile.h"
#include "FilingResultInfo.h"
#include "MyTiXmlHandle.h"
#include "SoapRequest.h"
#include "VelkorUtils.h"

#include <QByteArray>
#include <QIODevice>

#include <tinyxml.h>

namespace {
// Null means the built-in sender is used; the submit functions test these on every call.
FilingServices::T1135Fn g_t1135 = nullptr;
FilingServices::T1013PadFn g_t1013Pad = nullptr;

const char kT1135Path[] = "/ebci/efes/frrms/ws/services/FileFormService";
const char kT1013Path[] = "/ebci/tdws/esub/services/TRISWebService";
const char kPadPath[] = "/ebci/rjpt/epads_ws/services/PadService";

QString configuredHost(bool t1013Server)
{
    const CT1AppConfig* config = filingConfig();
    if (!config)
        return QString();
    // T1013 and debit forms both use the T1013 server; T1135 uses the online-filing server.
    // Without an application object the host is empty.
    return t1013Server ? config->T1013SERVER : config->EOLSERVER;
}

// The element and every following sibling element, whatever their names.
template <typename Fn>
void eachFrom(const TiXmlElement* first, Fn fn)
{
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement())
        fn(e);
}
} // namespace

int sendT1135Form(CStringKeyMap& keys, const QByteArray& xmlUtf8, T1135Result* result)
{
    CString stamp;
    GetCurTime(stamp, 0);
    // false truncates, so the result file holds only this call's log.
    FilingResultFile file(false);

    // The origin address is set in the caller's keys before the request is built, so the change
    // stays in the map after the call.
    keys["origip"] = CString("0.0.0.0");
    QByteArray request;
    if (buildEfileRequest(false, keys, xmlUtf8, request) != 0) {
        file.write("T1135 request creation failed.\n");
        file.close();
        return -1;
    }
    if (filingModeDebug())
        file.write(maskedRequestForLog(request));
    else
        file.write(stamp.toUtf8() + '\n');
    // Flushing before the post keeps the request in the log even if the post blocks or fails.
    file.flush();

    QByteArray reply;
    int rc = 0;
    switch (postFilingRequest(configuredHost(false), kT1135Path, request, reply)) {
    case FilingPost::Replied:
        // Only a reply that came back is logged and later read; on failure rc stays negative and
        // the reply is never parsed.
        file.write('\n' + reply + '\n');
        break;
    case FilingPost::Failed:
        file.write("T1135 web service failed.\n");
        rc = -10;
        break;
    case FilingPost::Threw:
        file.write(filingFirewallText);
        rc = -99;
        break;
    }
    file.flush();

    FilingResultInfo info(101);
    if (rc == 0) {
        // The reader logs to the open file; device() is null when the file could not be opened.
        rc = parseEfileResponse(file.device(), reply, 101, info);
        if (rc == 0 && result) {
            // The caller's record is written only when the reply was read with result 0. The
            // confirmation is copied only for an accepted statement and otherwise keeps its
            // previous value.
            result->accepted = info.accepted ? 1 : 0;
            if (info.accepted)
                result->confirmation = info.confirmation;
            result->resultCode = info.resultCode;
            result->messagesHtml = info.messagesHtml;
        }
    }
    file.close();
    return rc;
}

QByteArray cutSoapEnvelope(const QByteArray& reply)
{
    const int from = reply.indexOf("<?xml");
    if (from < 0)
        return QByteArray();
    static const QByteArray close("</soapenv:Envelope>");
    const int end = reply.indexOf(close, from);
    // Without the closing tag the rest of the reply is given to the parser.
    return end < 0 ? reply.mid(from) : reply.mid(from, end + close.size() - from);
}

int parseTrisResponse(const TiXmlElement* root, T1013PadResult* result)
{
    // batch may be null; every later lookup goes through replyChild or replyPath, so missing parts
    // just yield nothing.
    const TiXmlElement* batch = replyPath(root, {"soapenv:Body", "trisr:Response", "trisr:BatchResponse"});
    if (const TiXmlElement* detail = replyChild(batch, "trisr:BatchResponseDetail")) {
        result->receivedFormsCount = getElementSubEleStringAsInt(detail, "trisr:ReceivedFormsCount", 0);
        result->confirmationNumber = replyElementText(replyChild(detail, "trisr:ConfirmationNumber"));
    }
    // Assignment, not append, so any earlier text in the record is replaced.
    result->messageText = CString("response codes: ");
    // Each code is added both to the list and to the text, separated by spaces, e.g. "response
    // codes: 000 120 ".
    auto addCode = [result](const TiXmlElement* e) {
        const CString code = replyElementText(e);
        result->codes.append(code);
        result->messageText += code + QLatin1Char(' ');
    };
    // Codes are gathered in this order: batch-level responses, form-level responses, batch-level
    // errors. Each walk covers the first matching ResponseCode or ErrorCode and its following
    // siblings under the first matching parent chain only.
    eachFrom(replyPath(batch, {"trisr:ResponseCodes", "trisr:BatchLevelResponse", "trisr:BatchResponseCode",
                               "trisr:ResponseCode"}),
             addCode);
    eachFrom(replyPath(batch, {"trisr:ResponseCodes", "trisr:FormLevelResponse", "trisr:FormResponseCode",
                               "trisr:ResponseCode"}),
             addCode);
    eachFrom(replyPath(batch, {"trisr:RejectedBatchForms", "trisr:BatchLevelError", "trisr:BatchErrorCode",
                               "trisr:ErrorCode"}),
             addCode);
    // A SOAP fault adds its code and string; the description is added only when the full Detail
    // chain is present.
    if (const TiXmlElement* fault = replyPath(root, {"soapenv:Body", "soapenv:Fault"})) {
        result->messageText += QStringLiteral(" Fault code: ") + replyElementText(replyChild(fault, "faultcode"))
                               + QStringLiteral(" details:") + replyElementText(replyChild(fault, "faultstring"));
        if (const TiXmlElement* d = replyPath(fault, {"Detail", "SystemSoapFaultType", "description"}))
            result->messageText +=
                QStringLiteral(" description:") + replyElementText(replyChild(d, "englishMessageText"));
    }
    // Always 0, even for an empty or fault reply; the outcome is read from codes and messageText.
    return 0;
}

int parsePadResponse(const TiXmlElement* root, T1013PadResult* result)
{
    // Only Confirmation sets the confirmation number; the other outcomes only supply descriptions.
    const TiXmlElement* response = replyPath(root, {"soapenv:Body", "PadCreateResponse"});
    const TiXmlElement* descriptions = nullptr;
    if (const TiXmlElement* c = replyChild(response, "Confirmation")) {
        result->confirmationNumber = replyElementText(replyChild(c, "ConfirmationNumber"));
        descriptions = replyChild(c, "ResponseCodeDescription");
    }
    // Later elements override earlier ones, so when several are present SystemError wins over
    // ProcessingError, which wins over Rejection, which wins over Confirmation.
    for (const char* name : {"Rejection", "ProcessingError", "SystemError"}) {
        if (const TiXmlElement* e = replyChild(response, name))
            descriptions = replyChild(e, "ResponseCodeDescription");
    }
    eachFrom(descriptions, [result](const TiXmlElement* e) {
        result->codes.append(replyElementText(replyChild(e, "ResponseCode")));
        // Each description adds one code and one English message line ended by a newline.
        result->messageText += replyElementText(replyPath(e, {"EnglishMessage", "MessageText"})) + QLatin1Char('\n');
    });
    // A fault string is appended to any description text without a separator.
    if (const TiXmlElement* fault = replyPath(root, {"soapenv:Body", "soapenv:Fault"}))
        result->messageText += replyElementText(replyChild(fault, "faultstring"));
    return 0;
}

int parseT1013PadReply(bool isT1013, const QByteArray& reply, T1013PadResult* result, QIODevice* log)
{
    const QByteArray xml = cutSoapEnvelope(reply);
    if (!xml.isEmpty() && log)
        log->write("xml=>\n" + xml);
    TiXmlDocument doc;
    // An empty cut (no "<?xml") and a parse failure both give -100 and the same message.
    if (xml.isEmpty() || !ParseXmlText(doc, xml, TIXML_DEFAULT_ENCODING)) {
        if (log)
            log->write("cannot parse returned response.\n");
        result->messageText = CString("response parse failed.");
        return -100;
    }
    // The reader starts from the first top-level element, expected to be the SOAP envelope.
    const TiXmlElement* root = doc.FirstChildElement();
    return isT1013 ? parseTrisResponse(root, result) : parsePadResponse(root, result);
}

int sendT1013PadForm(bool isT1013, CStringKeyMap& keys, const QString& formXml, T1013PadResult* result)
{
    // The scratch record lets the rest of the function write messages without null checks.
    T1013PadResult scratch;
    if (!result)
        result = &scratch;
    CString stamp;
    GetCurTime(stamp, 0);
    FilingResultFile file(false);

    CString request;
    if (buildT1013PadEnvelope(isT1013, keys, formXml, request) != 0) {
        // The leading blank lines separate this call's entry from earlier content.
        file.write("\n\n" + stamp.toUtf8() + "\nrequest creation failed.\n");
        file.close();
        result->messageText = CString("request creation failed.");
        return -1;
    }
    const QByteArray requestUtf8 = request.toUtf8();
    if (filingModeDebug())
        file.write(maskedRequestForLog(requestUtf8));
    else
        file.write("\n\n" + stamp.toUtf8() + '\n');
    file.flush();

    QByteArray reply;
    int rc = 0;
    // The same host is used for both; only the service path depends on isT1013.
    switch (postFilingRequest(configuredHost(true), isT1013 ? kT1013Path : kPadPath, requestUtf8, reply)) {
    case FilingPost::Replied:
        break;
    case FilingPost::Failed:
        file.write("T1013 web service failed.\n");
        result->messageText = CString("web service failed.");
        rc = -10;
        break;
    case FilingPost::Threw:
        file.write("Please try again, make sure Quillora is allowed by firewall to use Internet.\n");
        result->messageText = CString("web service exception failed.");
        rc = -99;
        break;
    }
    // The reply is logged whatever the outcome; after a failed post it may be empty.
    file.write(reply + "\n\n");
    // Parsing runs only after a replied post, so failure messages set above are kept.
    if (rc == 0)
        rc = parseT1013PadReply(isT1013, reply, result, file.device());
    // The final message, from a failure or from the reader, closes the log entry.
    file.write(result->messageText.toUtf8() + "\n\n");
    file.close();
    return rc;
}

void FilingServices::setT1135Sender(T1135Fn fn)
{
    g_t1135 = fn;
}

void FilingServices::setT1013PadSender(T1013PadFn fn)
{
    g_t1013Pad = fn;
}

int FilingServices::submitT1135(CStringKeyMap& keys, const QByteArray& xmlUtf8, T1135Result* result)
{
    // The installed sender, when set, fully replaces the real one, including its file logging.
    return (g_t1135 ? g_t1135 : sendT1135Form)(keys, xmlUtf8, result);
}

int FilingServices::submitT1013Pad(bool isT1013, CStringKeyMap& keys, const QString& formXml, T1013PadResult* result)
{
    return (g_t1013Pad ? g_t1013Pad : sendT1013PadForm)(isT1013, keys, formXml, result);
}
