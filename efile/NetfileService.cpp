/*
 * Talks to the NETFILE service over SOAP: it fetches the terms and conditions, shows them for
 * agreement, and files a return, parsing each reply with TinyXML into a FilingResultInfo.
 * confirmNetfileTerms calls requestNetfileTerms, which builds the request, posts it to the
 * configured NETFILE host at a fixed path, and passes the reply to parseNetfileTermsResponse;
 * sendNetfileReturn follows the same path through parseNetfileResponse. Each step logs to a
 * FilingResultFile, which is appended for the terms and rewritten for the return. Failures are
 * reported both as return codes and as text appended to result.errorText.
 */
#include "XmlText.h"
#include "NetfileService.h"

#include "AppGlobals.h"
#include "CT1AppConfig.h"
#include "DlgFilingTerm.h"
#include "EfileService.h"
#include "FilingReplyHtml.h"
#include "FilingResultFile.h"
#include "FilingResultInfo.h"
#include "SoapRequest.h"
#include "VelkorUtils.h"

#include <tinyxml.h>

#include <QApplication>
#include <QIODevice>

namespace {
const char kNetfilePath[] = "/ebci/pfno/ws/services/FileReturnService";
const char kRefileTermsPath[] =
    "/en/revenue-agency/services/e-services/e-services-individuals/netfile-overview/"
    "refile-terms-conditions-privacy-notice.html";

// Appends the text of the element and its following siblings, each ended
// by CR LF.
void appendLines(CString& text, const TiXmlElement* first)
{
    // Walks the element and each later sibling, so every MessageText line is kept; a null first
    // element appends nothing.
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement())
        text += replyElementText(e) + QLatin1String("\r\n");
}

CString netfileHost()
{
    const CT1AppConfig* config = filingConfig();
    // With no filing configuration the host is empty.
    return config ? config->NETFILESERVER : CString();
}
} // namespace

QString netfileRefileTermsLink()
{
    const CT1AppConfig* config = filingConfig();
    const QString path = QLatin1String(kRefileTermsPath);
    // Without a filing configuration, a default-constructed CT1AppConfig supplies the host, so a
    // link is always returned.
    return config ? config->governmentSiteUrl(path) : CT1AppConfig().governmentSiteUrl(path);
}

int confirmNetfileTerms(int& agreement, bool refile, QWidget* parent)
{
    FilingResultInfo terms(0);
    // The wait cursor covers only the network call and is restored before any message or dialog
    // appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int rc = requestNetfileTerms(terms, refile);
    QApplication::restoreOverrideCursor();
    if (rc != 0) {
        appMsgInformation(QStringLiteral("Msg: ") + terms.errorText + QStringLiteral("; Code: ") +
                          QString::number(rc) + QLatin1Char('.'));
        return rc;
    }
    DlgFilingTerm dlg(refile ? 1 : 0, parent);
    // For a re-file the link is the fixed agency page; otherwise it is the text in errorText,
    // which parseNetfileTermsResponse fills with the hyperlink target.
    dlg.setContent(terms.messagesHtml, refile ? netfileRefileTermsLink() : QString(terms.errorText),
                   terms.confirmation, ":/net/net/netfileterm.txt");
    if (dlg.exec() == QDialog::Accepted) {
        agreement = 1;
        return 0;
    }
    // Closing the dialog in any way other than accepting counts as refusal, giving agreement 2 and
    // code 10.
    agreement = 2;
    return 10;
}

int requestNetfileTerms(FilingResultInfo& result, bool refile)
{
    CString stamp;
    GetCurTime(stamp, 0);
    FilingResultFile file(true);
    // Two blank lines and a time stamp separate this attempt from earlier ones in the file.
    file.write("\n\n" + stamp.toUtf8() + " \n");
    file.flush();

    QByteArray request;
    if (buildNetfileTermsRequest(request, refile ? "RefileTermsAndConditionsRequest"
                                                 : "TermsAndConditionsRequest") != 0) {
        result.errorText += QLatin1String(" cannot assemble request of Netfile Term and Agreement.\n");
        file.write(result.errorText.toUtf8());
        return -9;
    }
    file.write(netfileHost().toUtf8() + '\n');
    file.flush();

    QByteArray reply;
    // Threw and Failed are kept apart, so the caller gets -99 for one and -50 for the other.
    const FilingPost posted = postFilingRequest(netfileHost(), kNetfilePath, request, reply);
    if (posted == FilingPost::Threw) {
        file.write(filingFirewallText);
        file.flush();
        return -99;
    }
    if (posted == FilingPost::Failed) {
        result.errorText += QLatin1String(" read Netfile Term failed or network interruption.\n");
        file.write(result.errorText.toUtf8());
        file.flush();
        return -50;
    }
    // The raw reply is logged only in debug mode.
    if (filingModeDebug())
        file.write(reply);
    if (parseNetfileTermsResponse(reply, result) != 0) {
        result.errorText += QLatin1String(" parses Netfile Term failed.\n");
        file.write(result.errorText.toUtf8());
        file.flush();
        return 51;
    }
    return 0;
}

int parseNetfileTermsResponse(const QByteArray& reply, FilingResultInfo& result)
{
    int rc = 0;
    TiXmlDocument doc;
    if (!ParseXmlText(doc, reply, TIXML_ENCODING_UNKNOWN)) {
        result.accepted = false;
        result.errorText = QStringLiteral("response error");
        rc = -1;
    }
    // The terms must sit at Body, TermsAndConditionsResponse, TermsAndConditions; without them the
    // reply counts as not accepted.
    const TiXmlElement* t = replyPath(
        doc.RootElement(), {"soapenv:Body", "t1rsp:TermsAndConditionsResponse", "t1rsp:TermsAndConditions"});
    if (!t) {
        result.accepted = false;
        result.errorText = QStringLiteral("unknown response error");
        return -1;
    }
    result.accepted = true;
    appendLines(result.messagesHtml, replyPath(t, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}));
    // The hyperlink text becomes the confirmation and its target is stored in errorText, which the
    // dialog then shows as the link.
    if (const TiXmlElement* link = replyPath(t, {"t1rsp:EnglishMessage", "t1rsp:Hyperlink"})) {
        result.confirmation = replyElementText(replyChild(link, "t1rsp:HyperlinkText"));
        result.errorText = replyElementText(replyChild(link, "t1rsp:HyperlinkTarget"));
    }
    return rc;
}

int sendNetfileReturn(CStringKeyMap& keys, const QByteArray& t1ReturnXml, FilingResultInfo& result)
{
    CString stamp;
    GetCurTime(stamp, 0);
    FilingResultFile file(false);
    const bool debug = filingModeDebug();

    // keys is changed for the caller, because origip is always set before the request is built.
    keys["origip"] = CString("0.0.0.0");
    QByteArray request;
    if (buildNetfileRequest(true, keys, t1ReturnXml, request) != 0) {
        result.errorText += QLatin1String(" cannot assemble Netfile request.\n");
        file.write(result.errorText.toUtf8());
        return -10;
    }
    // In debug mode the masked request is logged and the file is closed unless full logging is on;
    // otherwise only the host and the time are written.
    if (file.isOpen()) {
        if (debug) {
            file.write(maskedRequestForLog(request));
            if (!filingFullLog())
                file.close();
        } else {
            file.write(netfileHost().toUtf8() + '\n' + stamp.toUtf8() + '\n');
            file.flush();
        }
    }

    QByteArray reply;
    const FilingPost posted = postFilingRequest(netfileHost(), kNetfilePath, request, reply);
    if (posted == FilingPost::Threw) {
        result.errorText += QLatin1String(" Exception occurred.\n");
        file.write(result.errorText.toUtf8());
        file.flush();
        return -99;
    }
    if (posted == FilingPost::Failed) {
        result.errorText += QLatin1String(" Online filing failed.\n");
        file.write('\n' + reply + '\n');
        return -20;
    }
    file.flush();
    // The file device is passed on so that the parser can log the messages.
    return parseNetfileResponse(file.device(), reply, result);
}

int parseNetfileResponse(QIODevice* file, const QByteArray& reply, FilingResultInfo& result)
{
    TiXmlDocument doc;
    if (!ParseXmlText(doc, reply, TIXML_ENCODING_UTF8)) {
        result.accepted = false;
        result.errorText = QStringLiteral("response error");
        if (file)
            file->write(result.errorText.toUtf8() + "\n\n");
        return 1;
    }
    const TiXmlElement* body = replyChild(doc.RootElement(), "soapenv:Body");
    const TiXmlElement* response = replyChild(body, "t1rsp:NetfileReturnResponse");
    // When present, ResultCode goes into errorText whatever the outcome.
    if (const TiXmlElement* code = replyChild(response, "ResultCode"))
        result.errorText = replyElementText(code);
    const TiXmlElement* f = replyChild(response, "t1rsp:FileReturnResponse");
    // A Confirmation means the return was accepted, and a FileReturnResponse without one is read
    // as a refusal; with neither, the SOAP fault string or a fixed text becomes the message.
    if (const TiXmlElement* c = replyChild(f, "t1rsp:Confirmation")) {
        result.accepted = true;
        result.confirmation = replyElementText(replyChild(c, "t1rsp:ConfirmationCode"));
        appendLines(result.messagesHtml, replyPath(c, {"t1rsp:EnglishMessage", "t1rsp:MessageText"}));
    } else if (f) {
        result.accepted = false;
        readFilingRefusal(f, false, result);
    } else {
        result.accepted = false;
        const TiXmlElement* fault = replyPath(body, {"soapenv:Fault", "faultstring"});
        result.messagesHtml =
            fault ? replyElementText(fault) : CString("Error: no T1 return response and Fault");
    }
    // Messages are logged only outside debug mode; a parsed reply returns 0 whether or not it was
    // accepted, so the caller must check result.accepted.
    if (file && !filingModeDebug())
        file->write(result.messagesHtml.toUtf8() + "\n\n");
    return 0;
}
