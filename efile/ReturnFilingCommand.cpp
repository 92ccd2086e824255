/*
 * Files the shown household's whole return online in one pass that stops at the first gate, rule
 * or question that refuses. The re-file flag read from the household decides which availability
 * flag applies and which extra rules and notices run. Debug mode turns every availability flag on
 * and skips the season date. One message list is shared by the rule checks; each non-empty result
 * ends the command, so the list is empty whenever the next check fills it. The XML is generated
 * once, can be kept as a debug copy that is removed on every exit, and goes to the submission
 * dialog, whose outcome sets the filing status.
 */
#include "ReturnFilingCommand.h"

#include <QDate>
#include <QFile>

#include <list>

#include "AppGlobals.h"
#include "CBasicEvent.h"
#include "CClock.h"
#include "CNetfileResultDlg.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "FamilyTaxData.h"
#include "FilingAvailability.h"
#include "Form_Return.h"
#include "TabWndApp.h"

namespace {
// The season start is both the date the season gate compares against and the text put into the
// availability messages' %1.
const char* const kSeasonStart = "2026-02-23";
const char* const kTaxYear = "2025";
const char* const kFaqPath = "/faq/index.php?action=artikel&cat=6&id=16&artlang=en";

QString productSiteUrl(const CT1AppConfig& config)
{
    return config.productSiteUrl(QLatin1String(kFaqPath));
}

// The text must carry a %1, which receives the season start; the link is the FAQ address built
// from the configuration.
void showAvailability(Form_Return* page, const CT1AppConfig& config, const QString& text)
{
    DlgMsgWithLink dlg(QStringLiteral("Quillora 2025"), page);
    dlg.setMsg1(text.arg(QLatin1String(kSeasonStart)));
    dlg.setMsg2(QObject::tr("Please refer the following URL:"));
    dlg.setLink(productSiteUrl(config));
    dlg.exec();
}

// Shows the first refusal of a rule; true when there was one.
bool refused(const std::list<CString>& messages)
{
    if (messages.empty())
        return false;
    appMsgInformation(messages.front());
    return true;
}

// The debug copy of the filed XML holds the S.I.N. and the amounts: it goes
// on every way out of the command once it exists.
class DebugCopy
{
public:
    // The file is removed only when open succeeded, so a failed open never deletes a file the
    // command did not create.
    ~DebugCopy()
    {
        if (!m_path.isEmpty()) {
            m_file.close();
            QFile::remove(m_path);
        }
    }
    bool open(const QString& path)
    {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return false;
        m_path = path;
        return true;
    }
    // The file is written once and closed, so a second call does nothing; the destructor still
    // removes the written file when the command ends.
    void write(const QString& xml)
    {
        if (m_file.isOpen()) {
            m_file.write(xml.toUtf8());
            m_file.close();
        }
    }

private:
    QFile m_file;
    QString m_path;
};
} // namespace

void fileReturnOnlineCommand(Form_Return* page)
{
    TabWndApp* app = TabWndApp::instance();
    FamilyTaxData* family = page ? page->household() : nullptr;
    if (!app || !family)
        return;
    const CT1AppConfig& config = app->config;
    const bool debug = config.MODEDEBUG;
    // Everything is enabled before the gates, so debug mode never meets the availability refusal.
    if (debug)
        FilingAvailability::enableAll();
    const int edition = appEdition;

    // 1-3: the re-file flag, the availability and the season gates.
    int refile = 0;
    family->GetIntById(2, refile);
    // A re-file also needs the re-file flag, and every filing needs the whole-return flag. For
    // example, refile 1 with the re-file flag off shows the "certified version" message.
    if ((refile && !FilingAvailability::refile) || !FilingAvailability::wholeReturn) {
        showAvailability(page, config,
                         QObject::tr("CRA NetFile/EFile for new tax season starts on (%1). A certified version will "
                                     "be released a few days before this date."));
        return;
    }
    // Only a date before the season start refuses; on the start day itself the command goes on.
    if (!debug && gToday() < QDate::fromString(QLatin1String(kSeasonStart), QStringLiteral("yyyy-MM-dd"))) {
        showAvailability(page, config,
                         QObject::tr("CRA NetFile/EFile for new tax season starts on (%1). Please try again when "
                                     "this day arrives."));
        return;
    }
    // The pages are refreshed before the rules so that the rules check the current entries.
    page->refreshPages();

    // 5-8: the rules, in order; the first refusal stops.
    std::list<CString> messages;
    // The comma operator runs the bankruptcy check first, then refused shows its first message, if
    // there is one.
    if (refile && (family->CheckRefileBankruptcy(0, messages), refused(messages)))
        return;
    family->CheckEfileEligibility(edition, messages);
    if (refused(messages))
        return;
    // Any positive count of validation problems stops the command; zero or less lets it go on.
    if (page->validateReturn(static_cast<unsigned char>(edition), false, false) > 0)
        return;
    if (refile && (family->CheckRefileChanges(messages), refused(messages)))
        return;

    // 9-13: identity, the debug copy, the multiple-year question, the XML.
    QString sin, fullName;
    family->GetStringById(1, sin);
    family->GetStringById(17, fullName);
    DebugCopy copy;
    // The debug file goes in the run folder, named from the household's file name and the tax
    // year. If it cannot be opened, nothing is filed.
    if (debug
        && !copy.open(QString(app->runDir) + QLatin1Char('/') + family->GetNameForFile() + QLatin1Char('_')
                      + QLatin1String(kTaxYear) + QStringLiteral(".xml"))) {
        appMsgInformation(QObject::tr("Netfile or EFile can NOT be created. Check firewall program or anti-virus "
                                      "software settings."));
        return;
    }
    // The multiple-year question is asked only for a first filing; answering Yes sets the
    // household's id 3 to 1.
    if (!refile
        && appMsgQuestion(QObject::tr("<h3>EFile accepts the current year (%1) and up to 7 prior-year returns. If you "
                                      "intend to file one tax payer's multiple-year returns today or within next two "
                                      "days, click 'Yes' button on every return for this tax payer.</h3><br><br>In "
                                      "order to accurately assess your returns, file your returns in order, oldest "
                                      "return first.")
                              .arg(QLatin1String(kTaxYear))))
        family->SetValueById(3, 1);
    QString xmlText;
    family->GenerateT1ReturnXML(xmlText, edition);
    // The dialog gets a pointer to this copy, which lives until the end of the function, after the
    // dialog is gone.
    CString xml = xmlText;
    if (debug)
        copy.write(xml);

    // 14-15: the pre-filing questions and the re-file notice.
    if (!config.NoWarningMsg && !family->ConfirmBeforeFiling(1, refile != 0))
        return;
    if (refile
        && !CYesNoContinueDlg::warnYesNoMsg(page, appTitle,
                                            QObject::tr("Please note that this is an Amended Return for Re-File "
                                                        "purpose.")))
        return;

    // 16-17: the taxpayer and the submission event.
    QSqlDatabase& db = app->dbManager.db;
    // The taxpayer row and the submission-started event are written before the dialog, so they
    // remain even when the submission is not accepted.
    const int uid = CBasicEvent::saveTaxpayer(db, sin, fullName, QString(), QString());
    const QString summary = family->GetPersonSummary();
    CBasicEvent::addEvent(db, uid, CBasicEvent::EventSubmissionStarted, summary, false, false, true);

    // 18-22: the submission, then the filing status.
    {
        CNetfileResultDlg dlg(edition, family, refile, &xml, page);
        dlg.setReturnInfo(summary, fullName);
        dlg.exec();
        // When accepted, the status becomes 1 with the confirmation, the return is saved and an
        // accepted event is logged; otherwise the status becomes -1 and nothing is saved.
        if (dlg.accepted) {
            family->SetFilingResult(1, 1, dlg.confirmation);
            page->saveReturnFile(true);
            CBasicEvent::addEvent(db, uid, CBasicEvent::EventReturnAccepted, dlg.resultText, false, false, true);
        } else {
            family->SetFilingResult(1, -1, dlg.confirmation);
        }
        page->refreshPages();
    }
}
