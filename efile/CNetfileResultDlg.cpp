/*
 * Runs one electronic filing of a return from a modal dialog, in EFILE mode (mode 1) or NETFILE
 * mode (any other value). showEvent fills the labels from the summary and name that setReturnInfo
 * stored, so setReturnInfo must come before the dialog is shown. Ok calls submit and then closes
 * the dialog whatever the outcome. submit checks the EFILE credentials, takes submitLock without
 * waiting and branches to submitEfile or submitNetfile. Each of those sends the return XML under a
 * wait cursor, shows a DlgFilingResult with the outcome and sets accepted, confirmation and
 * resultText for the caller to read after exec.
 */
#include "CNetfileResultDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QPushButton>

#include "AppGlobals.h"
#include "DlgFilingResult.h"
#include "EfileService.h"
#include "FamilyTaxData.h"
#include "FilingResultFile.h"
#include "FilingResultInfo.h"
#include "Form_Return.h"
#include "NetfileService.h"
#include "PpgAfterNetfile_tab1.h"
#include "TabWndApp.h"
#include "VelkorUtils.h"
#include "WizardBase.h"
#include "ui_CNetfileResultDlg.h"

namespace {
// Restores the cursor however the service call ends.
struct WaitCursor {
    // Qt stacks override cursors, so each set must be paired with exactly one restore; scoping the
    // object to the service-call block keeps that pair together on every exit from the block,
    // including an exception.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Asks the application for the result file path (resultFile true) or the filing log path (false);
// with no application instance it returns an empty string.
QString filingLogPath(bool resultFile)
{
    QString path;
    if (const TabWndApp* app = TabWndApp::instance())
        app->getEfileLogPath(path, resultFile);
    return path;
}

// Blocks in a modal DlgFilingResult until the user closes it, so the submit paths go on only after
// the outcome has been seen.
void showOutcome(QWidget* parent, const QString& title, const QString& overview, const QString& html,
                 const QString& bottom, const QString& path)
{
    DlgFilingResult dlg(title, parent);
    dlg.setContent(overview, html, bottom, path);
    dlg.exec();
}

// Reports the filing only when the parent is a Form_Return; for any other parent, or none, nothing
// is sent and 0 comes back, which then shows as "(0)" in the result dialog's bottom line.
int sendFilingRecordOf(QWidget* parentForm, bool accepted, const QString& confirmation, const QString& message)
{
    auto* page = qobject_cast<Form_Return*>(parentForm);
    return page ? page->sendFilingRecord(1, accepted, confirmation, message) : 0;
}

// Fixed notices appended to an accepted EFILE's messages when the reply's CV indicator is 2139 or
// 24.
const char* const kNotice2139 =
    "(E) 2139 - The CRA is performing pre-assessment verification on this return. Supporting documentation may "
    "or may not be requested. Please do not submit any documentation unless you are asked to do so.";
const char* const kNotice24 =
    "(E) 24 - The CRA may perform a verification of this taxpayer's return. If so, the processing may be delayed "
    "and supporting documentation may be requested. Please do not submit any documentation unless you are asked "
    "to do so.";
} // namespace

// parent also becomes parentForm, the target of sendFilingRecordOf. Only the title is set here;
// the labels wait for showEvent so that setReturnInfo can still be called after construction.
CNetfileResultDlg::CNetfileResultDlg(int mode, FamilyTaxData* family, int refile, CString* returnXml,
                                     QWidget* parent)
    : QDialog(parent), parentForm(parent), mode(mode), ui(new Ui::CNetfileResultDlg), family(family),
      refile(refile), returnXml(returnXml)
{
    ui->setupUi(this);
    setWindowTitle(mode == 1 ? tr("EFile Tax Return to CRA") : tr("NetFile Tax Return to CRA"));
}

CNetfileResultDlg::~CNetfileResultDlg()
{
    delete ui;
}

void CNetfileResultDlg::setReturnInfo(const QString& summary, const QString& name)
{
    returnSummary = summary;
    taxpayerName = name;
}

void CNetfileResultDlg::showEvent(QShowEvent* event)
{
    // The test-case field is read by the submit paths only in debug filing mode, so elsewhere it
    // is hidden.
    if (!filingModeDebug())
        ui->edtTestcase->hide();
    // button() gives null when the box has no Ok button, hence the checks before renaming it.
    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (mode == 1) {
        ui->lblResult->setText(tr("EFile (by Tax Professional)"));
        if (ok)
            ok->setText(tr("EFile Return"));
        ui->lblMsg1->setText(tr("This T1 EFile filing is only for %1").arg(taxpayerName));
    } else {
        ui->lblResult->setText(tr("NetFile (for youself, family member or friend's tax return)"));
        if (ok)
            ok->setText(tr("NetFile Return"));
        ui->lblMsg1->setText(tr("This T1 NetFile filing is only for %1").arg(taxpayerName));
    }
    ui->lblResult_2->setText(returnSummary);
    QDialog::showEvent(event);
}

void CNetfileResultDlg::on_buttonBox_clicked(QAbstractButton* button)
{
    const QDialogButtonBox::StandardButton which = ui->buttonBox->standardButton(button);
    // Both buttons end in done(0), so exec's result never tells whether filing succeeded; the
    // caller must read accepted instead.
    if (which == QDialogButtonBox::Cancel) {
        done(0);
    } else if (which == QDialogButtonBox::Ok) {
        // submit runs to the end, including its own result dialogs, before done closes this
        // dialog.
        submit();
        done(0);
    }
}

void CNetfileResultDlg::submit()
{
    CString number, password;
    // Without a filing configuration the credentials stay empty, which blocks EFILE below but not
    // NETFILE, which never uses them.
    if (const CT1AppConfig* config = filingConfig()) {
        number = config->BusinessEFileNum;
        password = config->BusinessEFilePassword;
    }
    if (mode == 1 && (number.isEmpty() || password.isEmpty())) {
        appMsgInformation(tr("Please enter EFiler ID/password and RepID into preference from menu Start | "
                             "Preference."),
                          this);
        return;
    }
    // tryLock(0) returns at once instead of waiting, so a call made while a submission holds the
    // lock files nothing.
    if (!submitLock.tryLock(0))
        return;
    if (mode == 1)
        submitEfile(&number, &password);
    else
        submitNetfile();
    // Both branches return here, so the lock taken above is released once per submission.
    submitLock.unlock();
}

void CNetfileResultDlg::submitEfile(CString* efilerNumber, CString*)
{
    CStringKeyMap keys;
    // In debug filing mode a non-empty test case goes to the service as the key testid.
    if (filingModeDebug()) {
        testCase = ui->edtTestcase->text();
        if (!testCase.isEmpty())
            keys["testid"] = testCase;
    }
    family->FillEfileKeys(keys, 1);
    // The document control number shown on refusal is the EFILER number followed by the dcn key
    // that FillEfileKeys put in the map, so that call must come first; number A1 and dcn 234 give
    // A1234.
    const QString dcn = *efilerNumber + keys["dcn"];

    FilingResultInfo record(1);
    int r;
    {
        WaitCursor wait;
        // The wait cursor ends with this block, before any result dialog opens.
        r = sendEfileReturn(keys, returnXml->toUtf8(), record);
    }
    const QString resultPath = filingLogPath(true);
    const QString title = tr("Efile Filing Result");
    CString now;
    GetCurTime(now, 0);

    // A nonzero r is one of sendEfileReturn's failure codes, shown with a fixed message; accepted,
    // confirmation and resultText keep their earlier values.
    if (r != 0) {
        const QString text = QStringLiteral("Msg: %1; Code: %2.")
                                 .arg(QStringLiteral("efile failed, check firewall and write file access"))
                                 .arg(r);
        showOutcome(this, title, tr("EFile Filing Failed"), text, tr("Check filing result file"), resultPath);
        return;
    }

    if (record.accepted) {
        // The result is written before the CV notice is appended below, so the written result
        // lacks the notice while the parent form, the dialog and resultText get it.
        if (TabWndApp* app = TabWndApp::instance())
            app->writeFilingResult(taxpayerName, returnSummary, record.confirmation, record.messagesHtml);
        const QString logPath = filingLogPath(false);
        const QString overview = QStringLiteral("Efile is submitted successfully. Result code is [%1]. The "
                                                "confirmation number is [%2].\n%3")
                                     .arg(record.resultCode, record.confirmation, now);
        if (!record.cvIndicator.isEmpty()) {
            // The indicator is trimmed and read as an integer; text that is not a number gives 0
            // and adds no notice.
            const int cv = record.cvIndicator.trimmed().toInt();
            if (cv == 2139)
                record.messagesHtml += QStringLiteral("\n\n") + QLatin1String(kNotice2139);
            else if (cv == 24)
                record.messagesHtml += QStringLiteral("\n\n") + QLatin1String(kNotice24);
        }
        const int n = sendFilingRecordOf(parentForm, true, record.confirmation, record.messagesHtml);
        showOutcome(this, title, overview, record.messagesHtml, tr("Check filing log file (%1)").arg(n), logPath);
        confirmation = record.confirmation;
        resultText = record.messagesHtml;
        accepted = true;
        return;
    }

    // On refusal confirmation carries the result code and, when there are clue codes, the error
    // text as well, e.g. "code=R1, clue=E5"; resultText is left unchanged.
    accepted = false;
    confirmation.clear();
    QString overview;
    if (record.hasClueCodes()) {
        overview = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result "
                                  "code is [%3], Error clue codes are [%4]. ")
                       .arg(taxpayerName, dcn, record.resultCode, record.errorText);
        confirmation = QStringLiteral("code=%1, clue=%2").arg(record.resultCode, record.errorText);
    } else {
        overview = QStringLiteral("Efile submission for [%1] failed. Document Control Number is [%2].\nEFile result "
                                  "code is [%3]. ")
                       .arg(taxpayerName, dcn, record.resultCode);
        confirmation = QStringLiteral("code=%1").arg(record.resultCode);
    }
    // The GetCurTime stamp ends the overview that goes to the parent form.
    overview += now;
    const int n = sendFilingRecordOf(parentForm, false, confirmation, overview);
    // A refusal links to the result file, whereas an acceptance links to the filing log.
    showOutcome(this, title, overview, record.messagesHtml, tr("Check filing log file (%1)").arg(n), resultPath);
}

void CNetfileResultDlg::submitNetfile()
{
    int agreement = 0;
    // A nonzero answer from the terms confirmation ends the filing before anything is sent;
    // agreement receives the value then handed to FillNetfileKeys.
    if (confirmNetfileTerms(agreement, refile != 0, this) != 0)
        return;

    FilingResultInfo record(1);
    int r;
    {
        WaitCursor wait;
        CStringKeyMap keys;
        // testNumber stays 0 outside debug mode, for an empty test case, or for text that is not a
        // number.
        int testNumber = 0;
        if (filingModeDebug()) {
            testCase = ui->edtTestcase->text();
            if (!testCase.isEmpty())
                testNumber = testCase.trimmed().toInt();
        }
        QString email;
        family->FillNetfileKeys(keys, agreement, email, netfileAmount, testNumber);
        // netfileText keeps the e-mail text so that, after acceptance, the guidance check can tell
        // whether one was given.
        netfileText = email;
        r = sendNetfileReturn(keys, returnXml->toUtf8(), record);
    }
    const QString title = tr("Netfile Filing Result");
    const QString resultPath = filingLogPath(true);

    if (r != 0) {
        // Codes -10 and -20 get their own messages; every other nonzero code gets a generic
        // support message.
        QString text;
        if (r == -10)
            text = QStringLiteral("Msg: %1; Code: %2.").arg(QStringLiteral("compose NetFile failed")).arg(r);
        else if (r == -20)
            text = QStringLiteral("Msg: %1; Code: %2.")
                       .arg(QStringLiteral("cannot connect to CRA server, check firewall and CRA system status"))
                       .arg(r);
        else
            text = tr("An unexpected error happened inside software. Please contact Quillora software support.");
        showOutcome(this, title, tr("NetFile Filing Failed"), text, tr("Check filing result file"), resultPath);
        return;
    }

    if (record.accepted) {
        // Unlike EFILE, an accepted NETFILE is not reported to the parent form, and its overview
        // shows errorText as the result code with the current local time.
        if (TabWndApp* app = TabWndApp::instance())
            app->writeFilingResult(taxpayerName, returnSummary, record.confirmation, record.messagesHtml);
        const QString logPath = filingLogPath(false);
        const QString overview =
            QStringLiteral("Netfile is submitted successfully. The confirmation code is [%1].\nResult code is "
                           "[%2]\nTime: %3")
                .arg(record.confirmation, record.errorText,
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        showOutcome(this, title, overview, record.messagesHtml, tr("Check filing log file"), logPath);
        confirmation = record.confirmation;
        resultText = record.messagesHtml;
        accepted = true;

        const bool hasEmail = !netfileText.isEmpty();
        // The guidance wizard runs only when hasGuidance finds something to show for this e-mail
        // and amount; the page is constructed with the wizard as its parent.
        if (PpgAfterNetfile_tab1::hasGuidance(hasEmail, netfileAmount)) {
            WizardBase wizard(this, tr("CRA Online Service"));
            auto* page = new PpgAfterNetfile_tab1(hasEmail, netfileAmount, &wizard);
            wizard.addPage(page);
            wizard.initUI(770, 540);
            wizard.exec();
        }
        return;
    }

    // A refusal leaves resultText unchanged and points to the result file.
    const QString overview = QStringLiteral("Netfile submission is NOT successful!\nResult code is [%1]")
                                 .arg(record.errorText);
    showOutcome(this, title, overview, record.messagesHtml, tr("Check filing result file"), resultPath);
    confirmation.clear();
    accepted = false;
}
