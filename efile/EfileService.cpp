/*
 * Builds, posts, logs and reads an EFILE filing. sendEfileReturn builds the SOAP request from the
 * keys and return XML, then logs either the masked request or the host and time to the result
 * file. It posts the request to the configured host and hands the reply to parseEfileResponse.
 * That parser fills FilingResultInfo from a response element, through a confirmation or a refusal,
 * or else from a fault, T1135 or EOL element. It then writes the collected messages to the open
 * file.
 */
#include "XmlText.h"
#include "EfileService.h"

#include "CT1AppConfig.h"
#include "FilingReplyHtml.h"
#include "FilingResultFile.h"
#include "FilingResultInfo.h"
#include "MyTiXmlHandle.h"
#include "SoapRequest.h"
#include "VelkorUtils.h"

#include <QIODevice>

#include <exception>

namespace {
// Service path posted to on the configured EOLSERVER host.
const char kEfilePath[] = "/ebci/pfeo/ws/services/FileReturnService";

// Collects the English messages and hyperlinks first, then the error code, added both to errorText
// and to the HTML. Last come the first error message text and each sibling element after it,
// separated by line breaks. errorText is appended to, not replaced.
void readProcessingError(const TiXmlElement* p, FilingResultInfo& result)
{
    setMessagesHtml(result.messagesHtml, replyPath(p, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}));
    appendHyperlinksHtml(result.messagesHtml, replyPath(p, {"t1rsp:EnglishMessage", "t1rsp:Hyperlink"}));
    if (const TiXmlElement* code = replyPath(p, {"t1rsp:ErrorCodeDescription", "t1rsp:ErrorCode"})) {
        const CString text = replyElementText(code);
        result.errorText += text;
        result.messagesHtml += QLatin1String("<br/>Error code: (") + text + QLatin1String(")<br/>");
    }
    if (const TiXmlElement* m =
            replyPath(p, {"t1rsp:ErrorCodeDescription", "t1rsp:EnglishMessage", "t1rsp:MessageText"})) {
        result.messagesHtml += QLatin1String("<br/>Error Message:<br/>");
        for (const TiXmlElement* e = m; e; e = e->NextSiblingElement()) {
            if (e != m)
                result.messagesHtml += QLatin1String("<br/>");
            result.messagesHtml += plainApostrophes(replyElementText(e));
        }
    }
}

// A null file skips the write.
void writeMessages(QIODevice* file, const FilingResultInfo& result)
{
    if (file)
        file->write(result.messagesHtml.toUtf8() + '\n');
}
} // namespace

void readFilingRefusal(const TiXmlElement* f, bool clueCodesOnly, FilingResultInfo& result)
{
    // With clue codes only the processing error is read, even when a rejection or system error is
    // also present.
    if (clueCodesOnly) {
        if (const TiXmlElement* p = replyChild(f, "t1rsp:ProcessingError"))
            readProcessingError(p, result);
        return;
    }
    // Otherwise only the first element found, in the order rejection, system error, processing
    // error, is read.
    if (const TiXmlElement* r = replyChild(f, "t1rsp:Rejection")) {
        setMessagesHtml(result.messagesHtml, replyPath(r, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}));
        appendHyperlinksHtml(result.messagesHtml, replyPath(r, {"t1rsp:EnglishMessage", "t1rsp:Hyperlink"}));
    } else if (const TiXmlElement* s = replyChild(f, "t1rsp:SystemError")) {
        setMessagesHtml(result.messagesHtml, replyPath(s, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}));
    } else if (const TiXmlElement* p = replyChild(f, "t1rsp:ProcessingError")) {
        readProcessingError(p, result);
    }
}

int parseEfileResponse(QIODevice* file, const QByteArray& reply, int mode, FilingResultInfo& result)
{
    TiXmlDocument doc;
    // An unparsable reply returns 113 with resultCode -1 and leaves accepted untouched.
    if (!ParseXmlText(doc, reply, TIXML_ENCODING_UNKNOWN)) {
        result.resultCode = QStringLiteral("-1");
        result.errorText = QStringLiteral("response error");
        return 113;
    }
    const TiXmlElement* body = replyChild(doc.RootElement(), "soapenv:Body");
    // Mode 101 looks for the T1135 response element; every other mode looks for the T1 EFILE one.
    const TiXmlElement* r =
        replyChild(body, mode == 101 ? "FrrmsEfileReturnResponse" : "t1ersp:EfileReturnResponse");
    if (r) {
        result.messagesHtml.clear();
        result.resultCode = replyElementText(replyChild(r, "ResultCode"));
        const TiXmlElement* f = replyChild(r, "t1rsp:FileReturnResponse");
        // A confirmation element marks acceptance; the number itself comes from TransmissionNumber
        // on the response, not from inside the confirmation.
        if (const TiXmlElement* c = replyChild(f, "t1rsp:Confirmation")) {
            result.accepted = true;
            result.confirmation = replyElementText(replyChild(r, "TransmissionNumber"));
            result.cvIndicator = replyElementText(replyChild(r, "t1ersp:CvIndicator"));
            result.messagesHtml +=
                replyElementText(replyPath(c, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}));
            appendHyperlinksHtml(result.messagesHtml,
                                 replyPath(c, {"t1rsp:EnglishMessage", "t1rsp:Hyperlink"}));
        } else {
            result.accepted = false;
            // hasClueCodes is asked of result as it stands here, after the result code has been
            // set above.
            readFilingRefusal(f, result.hasClueCodes(), result);
        }
        writeMessages(file, result);
        return 0;
    }
    // Without the expected response, a fault gives 190, the T1135 and EOL forms give 0 with their
    // messages, and a body holding none gives 111. None of these paths sets accepted.
    int rc = 0;
    if (const TiXmlElement* fault = replyChild(body, "soapenv:Fault")) {
        const TiXmlElement* text = replyChild(fault, "faultstring");
        result.messagesHtml = text ? replyElementText(text) : CString("XML fault error, no details.");
        rc = 190;
    } else if (const TiXmlElement* frrms = replyChild(body, "FrrmsEfileReturnResponse")) {
        result.resultCode = replyElementText(replyChild(frrms, "ResultCode"));
        result.messagesHtml =
            replyElementText(replyPath(frrms, {"t1rsp:FileReturnResponse", "t1rsp:Rejection",
                                               "t1rsp:EnglishMessage", "t1rsp:MessageText"}));
    } else if (const TiXmlElement* eol = replyChild(body, "pfeo:EolResponse")) {
        result.resultCode = replyElementText(replyChild(eol, "resultCode"));
        result.messagesHtml = QStringLiteral("132 means EFile system is not operational at this time.");
    } else {
        result.resultCode = QStringLiteral("-1");
        result.messagesHtml = QStringLiteral("Efile error, no response, nor fault error");
        rc = 111;
    }
    writeMessages(file, result);
    return rc;
}

int sendEfileReturn(CStringKeyMap& keys, const QByteArray& t1ReturnXml, FilingResultInfo& result)
{
    CString stamp;
    GetCurTime(stamp, 0);
    FilingResultFile file(false);
    const CT1AppConfig* config = filingConfig();
    const CString host = config ? config->EOLSERVER : CString();
    const bool debug = filingModeDebug();
    const bool fullLog = filingFullLog();

    // origip is written into the caller's map, so the key is still there after return.
    keys["origip"] = CString("0.0.0.0");
    QByteArray request;
    if (buildEfileRequest(true, keys, t1ReturnXml, request) != 0) {
        file.write("Efile request creation failed.\n");
        return 104;
    }
    // In debug-only mode the file is closed right after the request, so the isOpen check below
    // skips logging the reply.
    if (file.isOpen()) {
        if (debug || fullLog) {
            file.write(maskedRequestForLog(request));
            file.flush();
            if (!fullLog)
                file.close();
        } else {
            file.write(host.toUtf8() + '\n' + stamp.toUtf8() + '\n');
            file.flush();
        }
    }

    QByteArray reply;
    const FilingPost posted = postFilingRequest(host, kEfilePath, request, reply);
    // Any outcome other than Threw or Failed is treated as a reply to parse.
    if (posted == FilingPost::Threw) {
        file.write(filingFirewallText);
        file.flush();
        return 200;
    }
    if (posted == FilingPost::Failed) {
        file.write("EFile web service failed.\n");
        return 106;
    }
    if ((debug || fullLog) && file.isOpen())
        file.write(reply + ".\n\n");
    // Always mode 1 here: the reply is read as a T1 EFILE response.
    return parseEfileResponse(file.device(), reply, 1, result);
}
