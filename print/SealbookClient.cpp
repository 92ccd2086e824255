/*
 * Talks to an https service that signs, delivers and records the printed returns. eSignLogin
 * exchanges the configured e-mail and password for a bearer token; the status query and the client
 * letter download must call it first. sendDocument posts the PDF as a multipart request for
 * e-signature or e-delivery, with Basic credentials and a SHA-256 digest of the request fields.
 * queryESignatureStatus writes a completed T183 signing time back into the form. sendFilingRecord
 * posts the filing outcome. fetchCustomizedClientLetter replaces the local template pair when a
 * newer one is offered. Every request goes through serviceAddress, so a configured address that is
 * not https sends nothing, and WaitScope keeps the wait cursor up while each one runs.
 */
#include "SealbookClient.h"

#include "AppGlobals.h"
#include "CString.h"
#include "CTaxData_RC71.h"
#include "CYesNoContinueDlg.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "JsonObjectHelper.h"
#include "QWebClient.h"
#include "SHA256.h"
#include "TabWndApp.h"
#include "TaxData_T183New.h"
#include "TextEncoding.h"
#include "TypeTables.h"
#include "WaitCursor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <exception>

namespace Sealbook {
// Sent as the "sw" item and placed first in the digest input.
const char* const SoftwareCode = "T1QV2025";
// Placed between the function code and the form code in the digest input.
const char* const HashSeparator = "T1QV2025_";
// Closes the digest input. It is not among the query items themselves.
const char* const RequestKey = "K4TRWQ7B82650HNM5D193PZE";
// Function codes, each sent as "func" and hashed into the digest of its request.
const char* const FuncESign = "SEALBOOK";
const char* const FuncDelivery = "DOCDELI";
const char* const FuncFilingRecord = "FLNGRCD";
} // namespace Sealbook

namespace {

// Form types this client treats specially when choosing form codes, storing request ids and
// querying status.
const int kFormT1 = 1;
const int kFormRC71 = 53;
const int kFormT183 = 96;
const int kFormT1135 = 101;
const int kFormT1013 = 117;
const int kFormT1134 = 177;
const int kFormT185 = 181;

// Names of the client letter template pair, stored in the PDF and XML folders the caller passes.
const char* const kTemplatePdf = "t1_clientletter_own.pdf";
const char* const kTemplateXml = "t1_clientletter_own.xml";

QString accountMessage()
{
    return QStringLiteral(
        "Enter Sealbook points email/password in preference, they are used for Seal-book purpose.");
}
QString networkFailedMessage()
{
    return QStringLiteral("Network query failed, check firewall settings.");
}
QString invalidResultMessage(const QString& reply)
{
    return QStringLiteral("Invalid result returned.") + reply;
}

// Dereferences the application object without a check, so it needs one to exist.
CT1AppConfig& config()
{
    return TabWndApp::instance()->config;
}

QWidget* mainWindow()
{
    TabWndApp* app = TabWndApp::instance();
    return app ? app->mainWindow() : nullptr;
}

// Keeps the wait cursor up until destroyed or ended.
class WaitScope
{
public:
    WaitScope() { beginWaitCursor(); }
    ~WaitScope() { end(); }
    void end()
    {
        if (m_on)
            endWaitCursor();
        m_on = false;
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    bool m_on = true;
};

// The service address followed by path, or an empty text when the
// configured address is not https: credentials go nowhere else.
QByteArray serviceAddress(const QString& path)
{
    const QString base = config().SealbookServer;
    const QUrl url(base);
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return QByteArray();
    return (base + path).toUtf8();
}

// The Basic credentials: e-mail ":" password as UTF-8, in Base64.
QByteArray basicCredentials()
{
    // For an account "a@b" with password "pw", this is the Base64 of "a@b:pw".
    return Base64encode((QString(config().SealbookEmail) + QLatin1Char(':') + QString(config().SealbookPswd)).toUtf8());
}

bool hasAccount()
{
    return !config().SealbookEmail.isEmpty() && !config().SealbookPswd.isEmpty();
}

// The form's name in the form table; empty for a type outside it.
QString formName(int formType)
{
    // Rejects negative types, types above FORM_TYPE_MAX and table rows without a name.
    if (formType < 0 || formType > FORM_TYPE_MAX || !Global_Forms_Info[formType].name)
        return QString();
    return QString::fromUtf8(Global_Forms_Info[formType].name);
}

// Posts the client's items; false when no reply came, also when the client
// failed with an exception.
bool safePost(QWebClient& client, CString& reply, const char* auth, const char* scheme = nullptr)
{
    // Any exception from the client ends as "no reply", the same as a failed post.
    try {
        return client.post(reply, auth, scheme);
    } catch (...) {
        return false;
    }
}

// The shared part of the e-signature and e-delivery requests: the question,
// then the multipart post. The outcome: whether a reply came, the reply, its
// JSON and its "message".
struct SendRequest {
    // questionText takes %1 for the receiver's e-mail and %2 for the password, which sendDocument
    // fills.
    SendRequest(const char* f, const QString& code, bool date, const QString& title, const QString& text)
        : func(f), formCode(code), withDate(date), questionTitle(title), questionText(text)
    {
    }

    const char* func;
    QString formCode;
    bool withDate;
    QString questionTitle;
    QString questionText;

    // Filled by sendDocument; json and message stay empty unless a reply came.
    bool replied = false;
    CString reply;
    JsonObjectHelper json;
    QString message;
};

// False when nothing was sent (no account, or the user said no).
bool sendDocument(Form_Return* page, SendRequest& r, const QString& receiverEmail, const QString& sin,
                  const QString& firstName, const QString& pdfPath)
{
    // Without an account the user is told, and the request counts as not sent, so the caller shows
    // nothing more.
    if (!checkESignAccount(page))
        return false;
    // The last four characters of the SIN, so "123456789" gives "6789"; a shorter SIN is used
    // whole.
    const QString password = sin.right(4);
    // Answering no returns false before any network work.
    if (!CYesNoContinueDlg::warnYesNoMsg(page, r.questionTitle, r.questionText.arg(receiverEmail, password)))
        return false;

    WaitScope wait;
    const QByteArray address = serviceAddress(QStringLiteral("/api/signature-requests"));
    // With no https address nothing is posted but true is returned, with replied still false, so
    // the caller reports a network failure.
    if (address.isEmpty())
        return true;
    const QByteArray path = pdfPath.toUtf8();
    const QByteArray fileName = QFileInfo(pdfPath).fileName().toUtf8();
    // The PDF at pdfPath travels as the file part named document_file, under its own file name.
    QWebClient client(address.constData(), path.constData(), fileName.constData(), "document_file");
    client.addQueryItem(QStringLiteral("email"), receiverEmail);
    client.addQueryItem(QStringLiteral("password"), password);
    client.addQueryItem(QStringLiteral("licdata"), sin);
    client.addQueryItem("expires_in_days", "30");
    // The date position is sent only when the caller asked for a dated signature.
    if (r.withDate)
        client.addQueryItem("date_pos", "[{\"page\": 0}]");
    client.addQueryItem("sw", Sealbook::SoftwareCode);
    client.addQueryItem("func", r.func);
    client.addQueryItem(QStringLiteral("form"), r.formCode);
    client.addQueryItem(QStringLiteral("sender_note"),
                        QStringLiteral("This is for %1 (tax year %2), default password is last 4 digits of SIN")
                            .arg(firstName, QStringLiteral("2025")));
    // The digest covers the function, the form code and the full SIN sent as licdata.
    client.addQueryItem(QStringLiteral("msg1"), Sealbook::requestDigest(r.func, r.formCode, sin));
    client.addQueryItem("login_type", "quillora");
    const QByteArray credentials = basicCredentials();
    r.replied = safePost(client, r.reply, credentials.constData());
    // A reply that does not parse leaves message empty; the callers decide what to show then.
    if (r.replied) {
        r.json.parse(r.reply);
        r.json.getString(QStringLiteral("message"), r.message);
    }
    return true;
}

// Reads an ISO 8601 time in UTC; invalid when the text is not one.
QDateTime utcTime(const QString& text)
{
    // A text without a zone is read as local time. It is then relabelled as UTC, not converted.
    QDateTime t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return t;
    if (t.timeSpec() == Qt::LocalTime)
        t.setTimeSpec(Qt::UTC);
    return t;
}

// Downloads an https address into the file temporary (written only when
// the whole body arrived); the caller moves it into place.
bool downloadTo(const QString& address, const QString& temporary)
{
    // Any earlier temporary is removed first, so a refused or failed download leaves no stale file
    // behind.
    QFile::remove(temporary);
    if (QUrl(address).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return false;
    QWebClient client(address);
    return client.getDownloadFile(temporary);
}

bool replaceWith(const QString& temporary, const QString& target)
{
    // QFile::rename does not overwrite, so an existing target is removed first; failing to remove
    // it aborts.
    if (QFile::exists(target) && !QFile::remove(target))
        return false;
    return QFile::rename(temporary, target);
}

} // namespace

// T183, T185 and T1013 have fixed codes. Every other type uses its table name, which may be empty.
QString Sealbook::eSignFormCode(int formType)
{
    switch (formType) {
    case kFormT183: return QStringLiteral("T183");
    case kFormT185: return QStringLiteral("T185");
    case kFormT1013: return QStringLiteral("T1013");
    default: return formName(formType);
    }
}

// Every type except T1135 and T1134 is delivered under the general code.
QString Sealbook::deliveryFormCode(int formType)
{
    switch (formType) {
    case kFormT1135: return QStringLiteral("T1135");
    case kFormT1134: return QStringLiteral("T1134");
    default: return QStringLiteral("T1GEN");
    }
}

// T183 reports under its own filing code. Types other than the three named ones use their table
// name.
QString Sealbook::filingReportFormCode(int formType)
{
    switch (formType) {
    case kFormT183: return QStringLiteral("T183PAD");
    case kFormT1013: return QStringLiteral("T1013");
    case kFormT1: return QStringLiteral("T1");
    default: return formName(formType);
    }
}

// Stars the five characters after the first, so "123456789" becomes "1*****789". A shorter SIN is
// starred from its second character to the end.
QString Sealbook::maskedSin(const QString& sin)
{
    if (sin.isEmpty())
        return sin;
    QString masked = sin;
    return masked.replace(1, 5, QStringLiteral("*****"));
}

// The digest is taken over the UTF-8 bytes of the input that BuildRequestHashInput builds.
QString Sealbook::requestDigest(const char* func, const QString& formCode, const QString& sin)
{
    CString input;
    BuildRequestHashInput(func, formCode, sin, input);
    return QString::fromStdString(SHA256()(input.toUtf8().toStdString()));
}

// The order is fixed: software code, function (empty for null), separator, form code, SIN, key.
// The filing record passes the masked SIN, so its digest matches the licdata it sends.
void BuildRequestHashInput(const char* func, const CString& form, const CString& sin, CString& out)
{
    out = QString::fromLatin1(Sealbook::SoftwareCode) + QString::fromUtf8(func ? func : "") +
          QString::fromLatin1(Sealbook::HashSeparator) + form + sin + QString::fromLatin1(Sealbook::RequestKey);
}

bool checkESignAccount(Form_Return* page)
{
    if (hasAccount())
        return true;
    appMsgInformation(accountMessage(), page);
    return false;
}

// Returns NoAccount, LoginFailed or LoginOk. token is written only on success, and an empty
// access_token counts as a failure. The failure message comes after the wait cursor's block ends.
int eSignLogin(Form_Return* page, QString& token)
{
    if (!checkESignAccount(page))
        return Sealbook::NoAccount;
    int result = Sealbook::LoginFailed;
    {
        WaitScope wait;
        const QByteArray address = serviceAddress(QStringLiteral("/api/user/login"));
        CString reply;
        if (!address.isEmpty()) {
            QWebClient client(address.constData());
            client.addQueryItem(QStringLiteral("email"), config().SealbookEmail);
            client.addQueryItem(QStringLiteral("password"), config().SealbookPswd);
            if (safePost(client, reply, nullptr)) {
                JsonObjectHelper json;
                QString received;
                if (json.parse(reply) == 0 && json.getString(QStringLiteral("access_token"), received) == 0 &&
                    !received.isEmpty()) {
                    token = received;
                    result = Sealbook::LoginOk;
                }
            }
        }
    }
    if (result == Sealbook::LoginFailed)
        appMsgInformation(
            QStringLiteral("Cannot login into Sealbook, please check Sealbook email/password setting in preference"),
            mainWindow());
    return result;
}

void requestESignature(Form_Return* page, int formType, bool withDate, const QString& receiverEmail,
                       const QString& sin, const QString& firstName, const QString& pdfPath)
{
    SendRequest r{Sealbook::FuncESign, Sealbook::eSignFormCode(formType), withDate,
                  QStringLiteral("Send Document for E-Signature through Sealbook"),
                  QStringLiteral("An E-Signature link email will be sent to %1. Client can access to sign the file "
                                 "using %2 (last 4 digits of the S.I.N.) as password.")};
    if (!sendDocument(page, r, receiverEmail, sin, firstName, pdfPath))
        return;
    int id = 0;
    // No reply gives the network text, and a reply without an integer sr_id gives the
    // invalid-result text with the raw reply. On success the service's own message is shown, and
    // it may be empty.
    if (!r.replied) {
        r.message = networkFailedMessage();
    } else if (r.json.getInt(QStringLiteral("sr_id"), id) != 0) {
        r.message = invalidResultMessage(r.reply);
    } else {
        qInfo().noquote() << "send esign, returns srcID: " << id;
        const QString idText = QString::number(id);
        // The request id is kept in the household only for T183 and RC71; other signed forms keep
        // no id.
        if (formType == kFormT183)
            page->household()->SetStringById(10002, idText);
        else if (formType == kFormRC71)
            page->household()->SetStringById(10005, idText);
    }
    appMsgInformation(r.message, mainWindow());
}

void requestEDelivery(Form_Return* page, int formType, const QString& receiverEmail, const QString& sin,
                      const QString& firstName, const QString& pdfPath)
{
    SendRequest r{Sealbook::FuncDelivery, Sealbook::deliveryFormCode(formType), false,
                  QStringLiteral("Send Document for E-Delivery through Sealbook"),
                  QStringLiteral("An E-Delivery link email will be sent to %1. Client can download file using %2 "
                                 "(last 4 digits of the S.I.N.) as password.")};
    if (!sendDocument(page, r, receiverEmail, sin, firstName, pdfPath))
        return;
    // A reply without a "message" is shown as invalid, with the raw reply appended.
    if (!r.replied)
        r.message = networkFailedMessage();
    else if (r.message.isEmpty())
        r.message = invalidResultMessage(r.reply);
    appMsgInformation(r.message, mainWindow());
}

void queryESignatureStatus(Form_Return* page, int formType)
{
    // Only T183 and RC71 can be queried; any other type returns silently.
    if (formType != kFormT183 && formType != kFormRC71)
        return;
    if (!checkESignAccount(page))
        return;
    CTaxData_Form* form = page->household()->GetForm(formType);
    const int idField = formType == kFormT183 ? int(TaxData_T183New::SIGNATURE_ID) : int(CTaxData_RC71::SIGNATURE_ID);
    // The id comes from the form's own signature id field, trimmed. A missing form or a blank id
    // means no request was started.
    const QString requestId = form ? form->GetText(idField).trimmed() : QString();
    if (requestId.isEmpty()) {
        appMsgInformation(QStringLiteral("E-Signature request has not been initiated!"), page);
        return;
    }

    // The login keeps its own wait cursor, so that a refusal is shown with
    // the normal one.
    QString token;
    if (eSignLogin(page, token) != Sealbook::LoginOk)
        return;

    WaitScope wait;
    QString message = QStringLiteral("Status: ");
    try {
        // The id is percent-encoded, so it cannot change the path it is appended to.
        const QByteArray address = serviceAddress(
            QStringLiteral("/api/signature-requests/") + QString::fromLatin1(QUrl::toPercentEncoding(requestId)));
        CString reply;
        bool replied = false;
        if (!address.isEmpty()) {
            QWebClient client(address.constData());
            const QByteArray bearer = token.toUtf8();
            // Unlike the other posts, this one is not wrapped by safePost; the surrounding catch
            // turns its exceptions into the critical failure text.
            replied = client.post(reply, bearer.constData(), "Bearer");
        }
        if (!replied) {
            message = networkFailedMessage();
        } else {
            JsonObjectHelper json;
            json.parse(reply);
            // A reply without sr_id is taken as invalid, whatever else it holds.
            if (!json.object().contains(QStringLiteral("sr_id"))) {
                message = invalidResultMessage(reply);
            } else {
                QString status;
                const bool hasStatus = json.getString(QStringLiteral("status"), status) == 0;
                if (hasStatus)
                    message += status;
                // Only a status of "completed", in any case, reads the signing time.
                if (hasStatus && status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0) {
                    QString signedAt;
                    if (json.getString(QStringLiteral("completed_at_utc"), signedAt) == 0) {
                        message += QStringLiteral(" Signed time: %1").arg(signedAt);
                        const QDateTime utc = utcTime(signedAt);
                        // The date, the time and the signed flag are written only for T183 and
                        // only when the time parses. The pages are refreshed for either type once
                        // a time is returned.
                        if (formType == kFormT183 && form && utc.isValid()) {
                            const QDateTime local = utc.toLocalTime();
                            form->SetDate(TaxData_T183New::SIGN_DATE, local.date());
                            form->SetText(TaxData_T183New::SIGN_TIME, local.time().toString(QStringLiteral("HH:mm:ss")));
                            form->SetInt(TaxData_T183New::SIGNED, 1);
                        }
                        page->refreshPages();
                    } else {
                        message += QStringLiteral(" No signed time is returned.");
                    }
                } else {
                    message += QStringLiteral(" Signature time is not available.");
                }
            }
        }
    } catch (...) {
        message = QStringLiteral("Network query failed critically.");
    }
    // Ended before the message box, so the box shows with the normal cursor.
    wait.end();
    appMsgInformation(message, page);
}

int sendFilingRecord(Form_Return* page, int formType, bool accepted, const QString& confirmation,
                     const QString& message)
{
    // With the filing report turned off, nothing is posted and the result still reads as sent.
    if (!config().FilingReport)
        return Sealbook::FilingSent;
    if (!hasAccount()) {
        appMsgInformation(
            QStringLiteral("Enter Sealbook points email/password in preference, they are used for filing report."),
            mainWindow());
        return Sealbook::FilingNoAccount;
    }

    WaitScope wait;
    FamilyTaxData* household = page->household();
    QString sin, name, phone;
    household->GetStringById(1, sin);
    household->GetStringById(17, name);
    household->GetStringById(19, phone);
    // Only the masked SIN leaves the machine, both as licdata and inside the digest.
    const QString masked = Sealbook::maskedSin(sin);
    const QString formCode = Sealbook::filingReportFormCode(formType);

    const QByteArray address = serviceAddress(QStringLiteral("/api/filing"));
    if (address.isEmpty())
        return Sealbook::FilingNoReply;
    QWebClient client(address.constData());
    client.addQueryItem(QStringLiteral("licdata"), masked);
    client.addQueryItem("sw", Sealbook::SoftwareCode);
    client.addQueryItem("func", Sealbook::FuncFilingRecord);
    client.addQueryItem(QStringLiteral("form"), formCode);
    client.addQueryItem(QStringLiteral("msg1"), Sealbook::requestDigest(Sealbook::FuncFilingRecord, formCode, masked));
    client.addQueryItem(QStringLiteral("taxpayer_name"), name);
    client.addQueryItem(QStringLiteral("taxpayer_phone"), phone);
    client.addQueryItem("login_type", "quillora");
    client.addQueryItem("filed_at", "");
    client.addQueryItem("tax_year_end", "2025/12/31");
    // One of two status codes, chosen by whether the filing was accepted.
    client.addQueryItem("status", accepted ? "30100" : "30110");
    client.addQueryItem(QStringLiteral("confirmation_code"), confirmation);
    client.addQueryItem(QStringLiteral("filing_message"), message);
    const QByteArray credentials = basicCredentials();
    CString reply;
    if (!safePost(client, reply, credentials.constData()))
        return Sealbook::FilingNoReply;
    // The reply's content is not read. A reply of 201 bytes or more is reported as
    // FilingLongReply, and anything shorter as sent.
    return reply.size() >= 201 ? Sealbook::FilingLongReply : Sealbook::FilingSent;
}

// The steps run in order: log in, ask for the latest template, and compare versions. Both
// addresses must be https before both files download to temporaries and replace the targets. The
// new version is recorded only after both files are in place. Each failure returns its own result
// and leaves the recorded version untouched.
int fetchCustomizedClientLetter(Form_Return* page, const QString& pdfFolder, const QString& xmlFolder)
{
    qInfo("fetchCustomizedClientLetter");
    QString token;
    const int login = eSignLogin(page, token);
    if (login != Sealbook::LoginOk) {
        qInfo().noquote() << "cannot get sealbook token:" << login;
        return login;
    }

    CString reply;
    bool replied = false;
    {
        WaitScope wait;
        const QByteArray address = serviceAddress(QStringLiteral("/api/templates/latest"));
        if (!address.isEmpty()) {
            QWebClient client(address.constData());
            client.addQueryItem("software_name", "T1QV");
            client.addQueryItem("software_version", "2025");
            client.addQueryItem("type", "client_letter");
            client.addQueryItem("version_info_only", "0");
            const QByteArray bearer = token.toUtf8();
            replied = safePost(client, reply, bearer.constData(), "Bearer");
        }
    }
    if (!replied)
        return Sealbook::TemplateNoReply;

    JsonObjectHelper json;
    // An unparsable reply or a false "success" makes the offer unusable.
    if (json.parse(reply) != 0 || !json.getBool(QStringLiteral("success")))
        return Sealbook::TemplateUnusable;
    const QJsonArray data = json.getArray(QStringLiteral("data"));
    // Only the first element of "data" is used; an empty array means there is nothing to fetch.
    if (data.isEmpty())
        return Sealbook::TemplateNothingToDo;
    const QJsonObject element = data.first().toObject();
    // A missing version reads as 0.
    const int version = element.value(QStringLiteral("template_version")).toInt(0);

    const QString pdfTarget = QDir(pdfFolder).filePath(QLatin1String(kTemplatePdf));
    const QString xmlTarget = QDir(xmlFolder).filePath(QLatin1String(kTemplateXml));
    // With version 3 stored and 3 offered, nothing happens while the PDF exists. If the PDF is
    // gone, the same version is fetched again.
    if (version <= config().CustomizedClientLetter_Ver && QFileInfo::exists(pdfTarget))
        return Sealbook::TemplateNothingToDo;

    qInfo().noquote() << "tempVer:" << version;
    const QString pdfUrl = element.value(QStringLiteral("template_pdf_url")).toString();
    const QString xmlUrl = element.value(QStringLiteral("template_xml_url")).toString();
    auto isHttps = [](const QString& a) {
        const QUrl url(a);
        return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
    };
    if (!isHttps(pdfUrl) || !isHttps(xmlUrl)) {
        qInfo("template address refused: not https");
        return Sealbook::TemplateUnusable;
    }

    const QString pdfTemporary = pdfTarget + QStringLiteral(".download");
    const QString xmlTemporary = xmlTarget + QStringLiteral(".download");
    bool arrived = false;
    {
        WaitScope wait;
        // The XML download starts only after the PDF has arrived.
        arrived = downloadTo(pdfUrl, pdfTemporary) && downloadTo(xmlUrl, xmlTemporary);
    }
    // Either temporary left over by any failure is removed.
    if (!arrived || !replaceWith(pdfTemporary, pdfTarget) || !replaceWith(xmlTemporary, xmlTarget)) {
        QFile::remove(pdfTemporary);
        QFile::remove(xmlTemporary);
        qInfo("template download failed");
        return Sealbook::TemplateNoReply;
    }

    // Kept both in memory and in the database, so later checks compare against this version.
    config().CustomizedClientLetter_Ver = version;
    TabWndApp::instance()->dbManager.setConfigInt("CustomizedClientLetter_Ver", version);
    return Sealbook::TemplateStored;
}
