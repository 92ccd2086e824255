/*
 * Files one form of the household at a time through the single-form filing dialog. Each command
 * refuses, in this order, when the feature is off (debug mode turns every feature on first), when
 * the form is missing, when validation finds problems, or when the form's XML cannot be built.
 * Only after all of these pass does it read the business filer login from the configuration and
 * run the dialog. Helper objects tie cleanup to scope: message groups are freed and run-folder
 * work files removed on every return. The debit and T1013 commands save the return when the dialog
 * reports acceptance, and all three refresh the pages at the end.
 */
#include "SingleFormFilingCommands.h"

#include <QFile>

#include "AppGlobals.h"
#include "CFormFilingDlg.h"
#include "DlgFilingTerm.h"
#include "DlgMsgWithLink.h"
#include "DlgValidationMsgs.h"
#include "FamilyTaxData.h"
#include "FilingAvailability.h"
#include "Form_Return.h"
#include "TabWndApp.h"
#include <validation/ValidationMsgStruct.h>

namespace {
const char* const kFaqPath = "/faq/index.php?action=artikel&cat=6&id=16&artlang=en";

// Frees the message groups when it goes.
struct MessageGroups
{
    // The groups are owned here, and copying is deleted so that FreeList runs exactly once.
    QList<ValidationMsgStruct*> list;
    MessageGroups() = default;
    MessageGroups(const MessageGroups&) = delete;
    MessageGroups& operator=(const MessageGroups&) = delete;
    ~MessageGroups() { ValidationMsgStruct::FreeList(list); }
};

void showValidation(Form_Return* page, const QString& tabName, const QList<ValidationMsgStruct*>& groups)
{
    DlgValidationMsgs dlg(page);
    dlg.setMsgLists(tabName, groups, false, QString(), QList<ValidationMsgStruct*>());
    dlg.resize(750, 650);
    dlg.exec();
}

// Debug mode offers every filing feature.
void applyDebugMode()
{
    if (const TabWndApp* app = TabWndApp::instance())
        if (app->config.MODEDEBUG)
            FilingAvailability::enableAll();
}

void showNotCertified(Form_Return* page)
{
    const TabWndApp* app = TabWndApp::instance();
    // Without an application instance, the link comes from a default-constructed configuration.
    const QString faq = app ? app->config.productSiteUrl(QLatin1String(kFaqPath))
                            : CT1AppConfig().productSiteUrl(QLatin1String(kFaqPath));
    DlgMsgWithLink dlg(QStringLiteral("Quillora pre-certified version"), page);
    dlg.setMsg1(QStringLiteral("This feature is under CRA certification. You will need to update software to a "
                               "certified version later. read FAQ website for details."));
    dlg.setMsg2(QStringLiteral("Please refer the following URL:"));
    dlg.setLink(faq);
    dlg.exec();
}

void showCreationFailed(Form_Return* page, const char* what, int code)
{
    appMsgInformation(QStringLiteral("%1 message creation failed, error code=[%2].")
                          .arg(QLatin1String(what))
                          .arg(code),
                      page);
}

// The shown person's name and S.I.N. as the filing dialog shows them.
struct Taxpayer
{
    QString sin;
    QString name;
    // The name is the first and last names joined by a space, so empty parts leave a lone space.
    explicit Taxpayer(const FamilyTaxData& family)
    {
        QString first, last;
        family.GetStringById(1, sin);
        family.GetStringById(11, first);
        family.GetStringById(12, last);
        name = first + QLatin1Char(' ') + last;
    }
};

// A work file of the run folder that goes when the command ends, whatever
// the path; the commands never write it.
class WorkFile
{
public:
    // With no application instance the path stays empty, and the destructor then removes nothing.
    WorkFile(const FamilyTaxData& family, const char* suffix)
    {
        if (const TabWndApp* app = TabWndApp::instance())
            m_path = QString(app->runDir) + QLatin1Char('/') + family.GetNameForFile() + QLatin1String(suffix);
    }
    // This runs on every way out after construction, so both an XML creation failure and the end
    // of the dialog remove the file if it exists.
    ~WorkFile()
    {
        if (!m_path.isEmpty() && QFile::exists(m_path))
            QFile::remove(m_path);
    }

private:
    QString m_path;
};

struct EfilerLogin
{
    QString number;
    QString password;
    // Both values stay empty when there is no application instance.
    EfilerLogin()
    {
        if (const TabWndApp* app = TabWndApp::instance()) {
            number = app->config.BusinessEFileNum;
            password = app->config.BusinessEFilePassword;
        }
    }
};
} // namespace

int Form_Return::validateOneForm(unsigned char edition, int formType)
{
    MessageGroups groups;
    QString tabName;
    int count = 0;
    // Only form types 117 and 101 are validated; any other type returns 0, which callers take to
    // mean no problems.
    if (formType == 117) {
        tabName = QStringLiteral("E-Auth (T1013)");
        count = m_household->ValidateT1013(edition, groups.list);
    } else if (formType == 101) {
        tabName = QStringLiteral("T1135");
        count = m_household->ValidateT1135(edition, groups.list);
    }
    // A count of zero or less shows nothing. A positive count shows the groups under the tab name
    // and is returned so that the caller stops.
    if (count <= 0)
        return 0;
    showValidation(this, tabName, groups.list);
    return count;
}

void submitPadOnlineCommand(Form_Return* page)
{
    FamilyTaxData* family = page ? page->household() : nullptr;
    if (!family)
        return;
    applyDebugMode();
    if (!FilingAvailability::pad) {
        showNotCertified(page);
        return;
    }
    page->refreshPages();
    // Both form 1 and form 181 must be present.
    if (!family->HasForm(1) || !family->HasForm(181)) {
        appMsgInformation(QStringLiteral("Make sure that you completed form T185 in the return."), page);
        return;
    }
    {
        MessageGroups groups;
        if (family->ValidatePad(1, groups.list) >= 1) {
            showValidation(page, QStringLiteral("T185 PAD Errors Found"), groups.list);
            return;
        }
    }
    const Taxpayer taxpayer(*family);
    // The work file is declared before the XML is built, so an early return on a creation error
    // still removes the file.
    WorkFile work(*family, "_2025_t183pad.xml");
    CString xml, summary;
    // A non-zero code is a failure, shown with its code; zero lets the command go on.
    if (const int code = family->GetPadXML(xml, summary)) {
        showCreationFailed(page, "T183 PAD", code);
        return;
    }
    const EfilerLogin login;
    // The dialog takes a pointer, so the text is kept in this local for as long as the dialog
    // exists.
    const QString document = xml;
    CFormFilingDlg dlg(login.number, login.password, 181, &document, family, page);
    dlg.setTaxpayer(taxpayer.name, taxpayer.sin);
    dlg.setNote(summary);
    dlg.exec();
    if (dlg.isAccepted())
        page->saveReturnFile(true);
    page->refreshPages();
}

void fileT1135OnlineCommand(Form_Return* page)
{
    FamilyTaxData* family = page ? page->household() : nullptr;
    if (!family)
        return;
    applyDebugMode();
    if (!FilingAvailability::t1135) {
        showNotCertified(page);
        return;
    }
    page->refreshPages();
    if (!family->HasForm(101)) {
        appMsgInformation(QObject::tr("Please add form T1135 into tax return first!"), page);
        return;
    }
    // The form is validated with the application edition, while the T1013 command passes 1.
    if (page->validateOneForm(appEdition, 101) > 0)
        return;
    const Taxpayer taxpayer(*family);
    QString xml;
    if (const int code = family->GetT1135XML(xml)) {
        showCreationFailed(page, "T1135 Filing", code);
        return;
    }
    const EfilerLogin login;
    CFormFilingDlg dlg(login.number, login.password, 101, &xml, family, page);
    dlg.setTaxpayer(taxpayer.name, taxpayer.sin);
    dlg.exec();
    page->refreshPages();
}

void fileT1013OnlineCommand(Form_Return* page)
{
    FamilyTaxData* family = page ? page->household() : nullptr;
    if (!family)
        return;
    applyDebugMode();
    if (!FilingAvailability::t1013) {
        showNotCertified(page);
        return;
    }
    page->refreshPages();
    if (!family->HasForm(117)) {
        appMsgInformation(QObject::tr("Please add E-Auth (T1013) form into tax return first!"), page);
        return;
    }
    if (page->validateOneForm(1, 117) > 0)
        return;
    const Taxpayer taxpayer(*family);
    DlgFilingTerm terms(117, page);
    terms.setContent(QStringLiteral("I agree to the terms and conditions"), QString(),
                     QStringLiteral("Authorizing/Cancelling a Representaive for ") + taxpayer.name,
                     ":/net/net/termt1013.txt");
    // Declining the terms stops the command before any work file or XML exists.
    if (terms.exec() != QDialog::Accepted)
        return;
    WorkFile work(*family, "_2025_t1013.xml");
    CString xml;
    if (const int code = family->GetT1013XML(xml)) {
        // Code 10 gets the paper-form message; every other non-zero code gets the generic failure
        // message.
        if (code == 10)
            appMsgInformation(QStringLiteral("Non-online access authorization of T1013 can NOT be filed online. "
                                             "Please use paper form option."),
                              page);
        else
            showCreationFailed(page, "T1013", code);
        return;
    }
    const EfilerLogin login;
    const QString document = xml;
    CFormFilingDlg dlg(login.number, login.password, 117, &document, family, page);
    dlg.setTaxpayer(taxpayer.name, taxpayer.sin);
    dlg.exec();
    if (dlg.isAccepted())
        page->saveReturnFile(true);
    page->refreshPages();
}
