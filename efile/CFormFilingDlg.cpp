/*
 * A modal dialog that submits one form to the filing web services. The constructor picks the
 * button caption and form name from the form type, and setTaxpayer fills the labels. accept checks
 * the credentials, builds the key map and dispatches to the T1135 path or the shared T1013/T185
 * path. Each path makes its service call under a wait cursor, sets accepted, and sends a filing
 * record through the workspace. It then stores the outcome on the household, writes the filing log
 * on success, and shows a result dialog. After a submission attempt the dialog always closes, and
 * the outcome lives only in accepted.
 */
#include "CFormFilingDlg.h"

#include "DlgFilingResult.h"
#include "EfileSettings.h"
#include "FilingServices.h"
#include "ui_CFormFilingDlg.h"

#include <CClock.h>
#include <CPrompter.h>
#include <CReturnSettings.h>
#include <CT1AppConfig.h>
#include <DlgMsgWithLink.h>
#include <FamilyTaxData.h>
#include <Form_Return.h>
#include <MessageFunctions.h>
#include <TabWndApp.h>
#include <TypeTables.h>

#include <QPushButton>

namespace {

// Relative path that productSiteUrl turns into a link on the product site.
const char* const kFaqPath = "/faq/index.php?action=artikel&cat=6&id=35&artlang=en";

QString nowText()
{
    // Timestamp shown in success and failure texts.
    return gNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void information(QWidget* parent, const QString& text)
{
    gMsgInformation(CReturnSettings::edition(), text, parent);
}

// The maker's page that explains the agency's error codes.
QString faqLink()
{
    return EfileSettings::config().productSiteUrl(QLatin1String(kFaqPath));
}

// Plain text shown in the result dialog's HTML pane: escaped, lines kept.
QString plainToHtml(const QString& text)
{
    // Escapes first and then inserts the breaks, so the added tags are not escaped themselves;
    // "a<b\nc" becomes "a&lt;b<br/>c".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

} // namespace

CFormFilingDlg::CFormFilingDlg(const QString& efilerId, const QString& efilerPassword, int formType,
                               const QString* document, FamilyTaxData* household, Form_Return* workspace)
    : QDialog(workspace), workspace(workspace), formType(formType), efilerId(efilerId),
      efilerPassword(efilerPassword), household(household), document(document), ui(new Ui::CFormFilingDlg)
{
    ui->setupUi(this);
    // The range check guards the Global_Forms_Info index; an out-of-range type leaves the name
    // empty.
    if (formType >= 1 && formType <= FORM_TYPE_MAX)
        m_formName = QString::fromUtf8(Global_Forms_Info[formType].name);
    QString text = QStringLiteral("EFile Online");
    // T185 and T1135 replace the table name, while T1013 keeps it.
    if (formType == FORM_T1013) {
        text = QStringLiteral("Submit E-Auth");
    } else if (formType == FORM_T185) {
        text = QStringLiteral("Submit PAD");
        m_formName = QStringLiteral("T183-PAD");
    } else if (formType == FORM_T1135) {
        text = QStringLiteral("Submit T1135");
        m_formName = QStringLiteral("T1135");
    }
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(text);
    setWindowTitle(text);
    // Enter must not submit.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(false);
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setDefault(true);
}

CFormFilingDlg::~CFormFilingDlg()
{
    delete ui;
}

void CFormFilingDlg::setTaxpayer(const QString& name, const QString& sinText)
{
    taxpayerName = name;
    sin = sinText;
    // Other form types keep the lbl1 text from the designer form.
    if (formType == FORM_T1013)
        ui->lbl1->setText(QStringLiteral("File E-Auth (T1013) Online"));
    else if (formType == FORM_T185)
        ui->lbl1->setText(QStringLiteral("File Pre-Authorized Debit Agreement (T185) Online"));
    else if (formType == FORM_T1135)
        ui->lbl1->setText(QStringLiteral("File T1135 Online"));
    // Name and SIN are escaped because the label renders rich text (the <b> tag).
    ui->lbl2->setText(QStringLiteral("This filing is for <b>%1 (%2)</b>").arg(name.toHtmlEscaped(), sin.toHtmlEscaped()));
}

void CFormFilingDlg::setNote(const QString& text)
{
    ui->lbl3->setText(text);
}

void CFormFilingDlg::accept()
{
    // Returns without closing, so the user can fix the preferences or cancel; nothing is sent.
    if (efilerId.isEmpty() || efilerPassword.isEmpty()) {
        information(this, QStringLiteral("Please enter EFiler ID/password and RepID into preference from menu Start | "
                                         "Preference."));
        return;
    }
    CStringKeyMap keys;
    keys["efilerid"] = efilerId;
    keys["password"] = efilerPassword;
    // Every type other than T1013 and T185 takes the T1135 path. Both return values are ignored,
    // and the dialog closes whatever the outcome.
    if (formType == FORM_T1013 || formType == FORM_T185)
        submitAuthOrPad(keys);
    else
        submitT1135(keys);
    QDialog::accept();
}

QString CFormFilingDlg::filingLogPath(bool resultFile) const
{
    QString path;
    // With no application instance the path stays empty.
    if (const TabWndApp* app = TabWndApp::instance())
        app->getEfileLogPath(path, resultFile);
    return path;
}

int CFormFilingDlg::submitT1135(CStringKeyMap& keys)
{
    // In debug mode a test case ID is requested; a cancelled prompt sends an empty testid.
    if (CReturnSettings::debugMode()) {
        QString testId;
        if (!gPrompter()->input(QStringLiteral("test ID"), QStringLiteral("Enter testcase ID:"), testId, false))
            testId.clear();
        keys["testid"] = testId;
    }
    if (household)
        household->FillEfileKeys(keys, formType);

    T1135Result result;
    int code;
    {
        CReturnSettings::WaitCursorScope wait;
        // A null document is sent as an empty body.
        const QByteArray xml = document ? document->toUtf8() : QByteArray();
        code = FilingServices::submitT1135(keys, xml, &result);
    }
    const QString time = nowText();
    // On a service error, only a message is shown; accepted stays false and nothing is recorded.
    if (code != 0) {
        information(this, QStringLiteral("Error filing T1135, return code = %1.").arg(code));
        return code;
    }
    // Acceptance means the result carries a non-empty confirmation.
    accepted = !result.confirmation.isEmpty();
    if (workspace) {
        CReturnSettings::WaitCursorScope wait;
        // The record is sent for both outcomes, before the household and log are updated.
        workspace->sendFilingRecord(formType, accepted, result.confirmation, result.messagesHtml);
    }
    DlgFilingResult dlg(QStringLiteral("T1135 Web Service Result"), this);
    if (accepted) {
        // The household stores status 1 with the confirmation on success, and -1 with the failure
        // text below.
        if (household)
            household->SetFilingResult(formType, 1, result.confirmation);
        const QString text = QStringLiteral("%1 is submitted successfully. Time: %2").arg(QStringLiteral("T1135"), time);
        if (TabWndApp* app = TabWndApp::instance())
            app->writeFilingResult(taxpayerName, text, result.confirmation, result.messagesHtml);
        dlg.setContent(text, result.messagesHtml, QString(), filingLogPath(false));
    } else {
        const QString text = QStringLiteral("%1 submission failed. \nThe error codes are [%2].\nTime: %3")
                                 .arg(taxpayerName, result.resultCode, time);
        if (household)
            household->SetFilingResult(formType, -1, text);
        // A failure points the dialog at the result file (true), whereas a success points at the
        // log file (false).
        dlg.setContent(text, result.messagesHtml, QString(), filingLogPath(true));
    }
    dlg.exec();
    return code;
}

int CFormFilingDlg::submitAuthOrPad(CStringKeyMap& keys)
{
    const bool isT1013 = formType == FORM_T1013;
    // T1013 sends a tax year; T185 instead sends the software code with a "P" suffix, a revision
    // date and the taxpayer's SIN.
    if (isT1013) {
        keys["taxyear"] = "2025";
    } else {
        keys["softwarecode"] = EfileSettings::config().getSoftwareCode() + QStringLiteral("P");
        keys["revdate"] = "2026-02-19";
        keys["sin"] = sin;
    }
    T1013PadResult result;
    int code;
    {
        CReturnSettings::WaitCursorScope wait;
        code = FilingServices::submitT1013Pad(isT1013, keys, document ? *document : QString(), &result);
    }
    const QString title = QStringLiteral("%1 Filing Result").arg(m_formName);
    // A service error shows the code, but the method still returns 0, and accepted and the
    // household stay unchanged.
    if (code != 0) {
        DlgMsgWithLink failed(QStringLiteral("Online Filing Failed"), this);
        failed.setMsg1(QStringLiteral("%1 form submission failed. The error code is %2.").arg(m_formName).arg(code));
        failed.exec();
        return 0;
    }
    QStringList codeTexts;
    // The result codes are joined with commas, so "A1" and "B2" give "A1,B2".
    for (const CString& c : result.codes)
        codeTexts << c;
    const QString codes = codeTexts.join(QLatin1Char(','));
    const QString time = nowText();
    // A T1013 also needs exactly one received form; a confirmation with a count of 0 is treated as
    // failed.
    accepted = !result.confirmationNumber.isEmpty() && (!isT1013 || result.receivedFormsCount == 1);
    if (workspace) {
        CReturnSettings::WaitCursorScope wait;
        workspace->sendFilingRecord(formType, accepted, result.confirmationNumber, result.messageText);
    }
    if (accepted) {
        if (household)
            household->SetFilingResult(formType, 1, result.confirmationNumber);
        const QString text = QStringLiteral("%1 is submitted successfully. Time: %2").arg(m_formName, time);
        QString details = text + QStringLiteral("\nThe confirmation number is ") + result.confirmationNumber;
        // The codes line is added only when the service returned any codes.
        if (!codes.isEmpty())
            details += QStringLiteral("\nFiling services return these codes: %1").arg(codes);
        if (TabWndApp* app = TabWndApp::instance())
            app->writeFilingResult(taxpayerName, text, result.confirmationNumber, result.messageText);
        DlgFilingResult dlg(title, this);
        dlg.setContent(text, plainToHtml(details), QString(), filingLogPath(false));
        dlg.exec();
        return 0;
    }
    // A failed filing stores the joined codes on the household, not the message text.
    if (household)
        household->SetFilingResult(formType, -1, codes);
    const QString text = QStringLiteral("%1 submission failed. The error message is:\n%2\nThe error codes are [%3].")
                             .arg(m_formName, result.messageText, codes);
    // A T1013 failure adds a link to the FAQ page for its error codes; a T185 failure shows the
    // result dialog with the result-file path.
    if (isT1013) {
        DlgMsgWithLink error(QStringLiteral("Online Filing Error Occured"), this);
        error.setMsg1(text);
        error.setMsg2(QStringLiteral("To find out what the error code means, follow the link below"));
        error.setLink(faqLink());
        error.exec();
    } else {
        DlgFilingResult dlg(title, this);
        dlg.setContent(QStringLiteral("Online Filing Error Occured"), plainToHtml(text),
                       QStringLiteral("Check filing result file"), filingLogPath(true));
        dlg.exec();
    }
    return 0;
}
