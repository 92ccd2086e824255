#pragma once

#include <QString>

class CString;
class Form_Return;

// The program's client of the Sealbook e-signature and e-delivery service,
// as operations on one open return workspace. Every call runs on the GUI
// thread and waits for the service under the wait cursor. The account comes
// from the settings SealbookEmail and SealbookPswd and the address from
// SealbookServer; credentials travel only to an https address (anything else
// is answered as if the service never replied). Nothing here writes the
// account's e-mail or password to a log.

// Fixed values of the requests.
namespace Sealbook {
extern const char* const SoftwareCode;    // "T1QV2025": item "sw", start of the hash input
extern const char* const HashSeparator;   // "T1QV2025_"
extern const char* const RequestKey;      // ends every request hash input
extern const char* const FuncESign;       // "SEALBOOK"
extern const char* const FuncDelivery;    // "DOCDELI"
extern const char* const FuncFilingRecord; // "FLNGRCD"

// Login results.
enum LoginResult { LoginOk = 0, LoginFailed = 99, NoAccount = 112 };
// Template fetch results (besides the login's).
enum TemplateResult { TemplateNothingToDo = 0, TemplateStored = 100, TemplateNoReply = 106, TemplateUnusable = 111 };
// Filing report results.
enum FilingResult { FilingSent = 0, FilingNoAccount = -1, FilingLongReply = -99, FilingNoReply = -100 };

// The "form" item of an e-signature request, an e-delivery request and a
// filing report for a form type.
QString eSignFormCode(int formType);
QString deliveryFormCode(int formType);
QString filingReportFormCode(int formType);
// The S.I.N. as the filing report sends it: the five characters after the
// first replaced by "*****" (a shorter text keeps its first character and
// ends in the stars; an empty one stays empty).
QString maskedSin(const QString& sin);
// The "msg1" item: the SHA-256 hex digest of the request hash input.
QString requestDigest(const char* func, const QString& formCode, const QString& sin);
} // namespace Sealbook

// The request hash input: "T1QV2025", func, "T1QV2025_", form, sin and the key.
void BuildRequestHashInput(const char* func, const CString& form, const CString& sin, CString& out);

// True when both account settings are set; otherwise shows the account
// message (parent: the workspace) and returns false.
bool checkESignAccount(Form_Return* page);
// Logs in and hands back the access token: 0, 99 (refused or no reply; the
// message has been shown) or 112 (no account set up).
int eSignLogin(Form_Return* page, QString& token);
// Sends the PDF for e-signature to receiverEmail after the user agreed;
// stores the request id of a T183 (96) or RC71 (53) in the return and shows
// the service's answer.
void requestESignature(Form_Return* page, int formType, bool withDate, const QString& receiverEmail,
                       const QString& sin, const QString& firstName, const QString& pdfPath);
// Sends the PDF for e-delivery to receiverEmail after the user agreed and
// shows the service's answer.
void requestEDelivery(Form_Return* page, int formType, const QString& receiverEmail, const QString& sin,
                      const QString& firstName, const QString& pdfPath);
// Asks for the state of the T183's (96) or RC71's (53) signature request and
// shows it; a completed T183 gets its signing date, time and signed flag.
void queryESignatureStatus(Form_Return* page, int formType);
// Reports a filing of the whole return (1) or of one form: a FilingResult.
int sendFilingRecord(Form_Return* page, int formType, bool accepted, const QString& confirmation,
                     const QString& message);
// Fetches the latest client-letter template into the two folders when the
// service has a newer one (or the PDF is missing): a TemplateResult or a
// login result.
int fetchCustomizedClientLetter(Form_Return* page, const QString& pdfFolder, const QString& xmlFolder);
