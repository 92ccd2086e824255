/*
 * Runs the re-file command. After the user accepts the re-file restrictions and the bankruptcy
 * check passes, the current person's return is marked for re-file and saved under a new
 * time-stamped name, leaving the original file alone. PersonBefore records the REFILE flag, the
 * filing status and form 159 before PrepareForRefile, so a failed save can restore the return and
 * point the page back at the original file. unsetReturnForReFile only clears the flag and
 * refreshes the pages.
 */
#include "RefileCommand.h"

#include "AppGlobals.h"
#include "CClock.h"
#include "DlgFilingTerm.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "TabWndApp.h"
#include "TaxData_T1KSNew.h"

#include <QDateTime>
#include <QFileInfo>

#include <memory>

namespace {

const char* const SupportText =
    "Re-File data return file doesn't function properly, please send return file to quillora support for help.";

// What preparing a person changes, kept to put it back when the prepared
// return cannot be saved.
class PersonBefore
{
public:
    explicit PersonBefore(IndividualTaxData* person) : m_person(person)
    {
        if (const CTaxData_Form* t1 = person->GetT1()) {
            m_refile = t1->GetInt(TaxData_T1New::REFILE);
            m_status = t1->GetInt(TaxData_T1New::FILING_STATUS);
        }
        if (const CTaxData_Form* copy = person->FindForm(159)) {
            // The existing form is copied into a separate object, because PrepareForRefile
            // overwrites that form in place.
            m_copy = std::make_unique<TaxData_T1KSNew>(159);
            m_copy->CopyFrom(copy);
        }
    }

    void restore()
    {
        if (CTaxData_Form* t1 = m_person->GetT1()) {
            t1->SetInt(TaxData_T1New::REFILE, m_refile);
            t1->SetInt(TaxData_T1New::FILING_STATUS, m_status);
        }
        CTaxData_Form* copy = m_person->FindForm(159);
        // If the form existed before, its old content is copied back; if preparing created it, it
        // is removed.
        if (m_copy && copy)
            copy->CopyFrom(m_copy.get());
        else if (copy)
            m_person->RemoveForm(copy);
    }

private:
    IndividualTaxData* m_person;
    int m_refile = 0;
    int m_status = 0;
    std::unique_ptr<TaxData_T1KSNew> m_copy;
};

} // namespace

QString refileFilePath(const QString& path, const QDateTime& now)
{
    static const QString extension = QStringLiteral(".r25");
    // The extension is stripped without regard to case and added back in lower case, so "tax.R25"
    // becomes "tax_RF" plus the yyMMddHHmm stamp plus ".r25"; a path without the extension just
    // gets the suffix and extension appended.
    const QString stem = path.endsWith(extension, Qt::CaseInsensitive) ? path.left(path.size() - extension.size()) : path;
    return stem + QStringLiteral("_RF") + now.toString(QStringLiteral("yyMMddHHmm")) + extension;
}

void setReturnForReFile(Form_Return* page, unsigned char)
{
    FamilyTaxData* household = page->household();
    if (!household)
        return;
    {
        // The dialog is scoped so it is gone before the checks and messages that follow; refusing
        // it leaves the return unchanged.
        DlgFilingTerm terms(0, page);
        terms.setContent(QStringLiteral("I agree to the terms and conditions"), QString(),
                         QStringLiteral("ReFile Restrictions"), ":/net/net/ReFilestmt.txt");
        if (terms.exec() != QDialog::Accepted)
            return;
    }
    if (!page->checkRefileBankruptcy())
        return;
    if (!page->hasFilePath()) {
        appMsgInformation(QStringLiteral("Please save current return to a file first!"), page);
        return;
    }
    QString oldPath;
    page->getFilePath(oldPath);
    // The new name is worked out from the saved path before any data changes.
    const QString newPath = refileFilePath(oldPath, gNow());

    IndividualTaxData* person = household->GetCurrentPerson();
    if (!person) {
        appMsgInformation(QString::fromLatin1(SupportText), page);
        return;
    }
    // The snapshot must be taken before PrepareForRefile, because restore puts back exactly these
    // values.
    PersonBefore before(person);
    if (household->PrepareForRefile() == 0) {
        const QFileInfo newFile(newPath);
        // The page is pointed at the new file first, so saveReturnFile writes the prepared return
        // there.
        page->setFileInfo(&newFile);
        if (page->saveReturnFile(false) == 0) {
            const TabWndApp* app = TabWndApp::instance();
            appMsgInformation(QStringLiteral("ReFile copied a new file named [%1] to handle amendment. Original file "
                                             "is untouched.")
                                  .arg(newPath),
                              app ? app->mainWindow() : nullptr);
        } else {
            // The save showed its error. Back on the filed original, the
            // return as it was: a later save writes nothing prepared over it.
            before.restore();
            const QFileInfo oldFile(oldPath);
            page->setFileInfo(&oldFile);
        }
    } else {
        appMsgInformation(QString::fromLatin1(SupportText), page);
    }
    page->refreshPages();
}

int unsetReturnForReFile(Form_Return* page)
{
    if (FamilyTaxData* household = page->household())
        household->ClearRefileFlag();
    page->refreshPages();
    return 0;
}

bool checkRefileBankruptcy(Form_Return* page)
{
    FamilyTaxData* household = page->household();
    if (!household)
        return true;
    std::list<CString> messages;
    // On failure, the first message from CheckRefileBankruptcy is shown; with no household there
    // is nothing to check, so the result is true.
    if (household->CheckRefileBankruptcy(0, messages) == 0)
        return true;
    appMsgInformation(messages.front(), page);
    return false;
}
