// Validation of the household, the requests the form pages post to the
// workspace, and the slip summary.

#include "Form_Return.h"

#include <QSaveFile>
#include <QTextStream>
#include <QUrl>

#include "AppGlobals.h"
#include "BusyCursor.h"
#include "CString.h"
#include "DlgMsgWithLink.h"
#include "DlgValidationMsgs.h"
#include "EventForwardEdit.h"
#include "FamilyTaxData.h"
#include "TabWndApp.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TypeTables.h"
#include <validation/ValidationMsgStruct.h>
#include "VelkorUtils.h"

namespace {
// Frees the message groups it holds when it goes, whatever the path.
struct GroupLists
{
    // first holds the messages of the person in view, or of the only person; second holds the
    // other spouse's messages. The destructor frees both through FreeList, so each exit from
    // validateReturn releases them. Because copying is deleted, no second object can free the same
    // lists.
    QList<ValidationMsgStruct*> first;
    QList<ValidationMsgStruct*> second;
    GroupLists() = default;
    GroupLists(const GroupLists&) = delete;
    GroupLists& operator=(const GroupLists&) = delete;
    ~GroupLists()
    {
        ValidationMsgStruct::FreeList(first);
        ValidationMsgStruct::FreeList(second);
    }
};
} // namespace

int Form_Return::validateReturn(unsigned char edition, bool offerWarnings, bool askFirst)
{
    GroupLists groups;
    CString name1, name2;
    const bool coupled = m_household->IsCoupled();
    int count = 0;
    // With a couple, both people are validated and their error counts are added together. For
    // example, 2 errors for the person in view and 3 for the spouse give 5. The fourth argument is
    // whether that person is the spouse (the current index is not SelfIndex), so the second call
    // passes the opposite value. Only the first call passes true as the fifth argument.
    if (coupled) {
        // The person in view first, with the couple cross-checks.
        const bool shownSpouse = m_household->GetCurrentPersonIndex() != FamilyTaxData::SelfIndex;
        count = m_household->ValidatePerson(edition, groups.first, name1, shownSpouse, true);
        count += m_household->ValidatePerson(edition, groups.second, name2, !shownSpouse, false);
    } else {
        count = m_household->ValidatePerson(edition, groups.first, name1, false, false);
    }

    // A count of zero or less counts as a pass, and 0 is returned whatever the user answers. The
    // warnings are offered only when offerWarnings is set and the user says yes. The value read by
    // id 2 goes to ConfirmBeforeFiling as a flag: nonzero means true. If the read fails, refile
    // stays 0.
    if (count < 1) {
        if (offerWarnings
            && appMsgQuestion(tr("This tax return passes validation check, there are no errors found.\n\nDo you want "
                                 "to view the warning message?"))) {
            int refile = 0;
            m_household->GetIntById(2, refile);
            m_household->ConfirmBeforeFiling(1, refile != 0);
        }
        return 0;
    }
    // When the user declines, the count is still returned, and no dialog is shown.
    if (askFirst && !appMsgQuestion(tr("This return contains validation errors. Do you want to view the validation "
                                       "errors?")))
        return count;
    DlgValidationMsgs dlg(this);
    // Both names and both lists go to the dialog together with coupled. For a single person, name2
    // and groups.second stay empty. GroupLists still owns the lists after the dialog closes.
    dlg.setMsgLists(name1, groups.first, coupled, name2, groups.second);
    dlg.resize(750, 650);
    dlg.exec();
    return count;
}

bool Form_Return::event(QEvent* e)
{
    // Each handled custom type returns true, so the event counts as consumed. Any other type goes
    // to QWidget::event.
    switch (int(e->type())) {
    case MyEvent::FillT1013Representative:
        fillT1013FromSettings();
        refreshPages();
        return true;
    case MyEvent::GotoForm:
        // Only an EventForwardEdit carries a form type. Any other event of this type is consumed
        // and does nothing. When the form has no info or no name, the question shows an empty
        // caption.
        if (auto* forward = dynamic_cast<EventForwardEdit*>(e)) {
            const FormInfo* info = GetFormInfo(forward->formType);
            const QString caption = info && info->name ? QString::fromUtf8(info->name) : QString();
            if (appMsgQuestion(tr("Do you want to go to form [%1]").arg(caption), this))
                gotoForm(forward->formType);
        }
        return true;
    case MyEvent::T183SendForESignature:
        sendFormForESignature(FORM_T183);
        return true;
    case MyEvent::T183ESignatureStatus:
        queryESignatureStatus(FORM_T183);
        return true;
    case MyEvent::RC71SendForESignature:
        sendFormForESignature(FORM_RC71);
        return true;
    case MyEvent::RC71ESignatureStatus:
        queryESignatureStatus(FORM_RC71);
        return true;
    case MyEvent::CopyT1AddressToT2125:
        // The result code is ignored, so the pages reload even when nothing was copied.
        fillT2125FromT1(m_shownObject);
        refreshPages();
        return true;
    case MyEvent::FillPreparerInfo:
        m_household->UpdatePreparerInfo();
        refreshPages();
        return true;
    case MyEvent::CopyMailingToSpouse:
        // The message appears only when SyncSpouseMailingAddress reports true.
        if (m_household->SyncSpouseMailingAddress())
            appMsgInformation(tr("Mailing address is copied into spouse's return!"), this);
        return true;
    default:
        return QWidget::event(e);
    }
}

void Form_Return::fillT1013FromSettings()
{
    // Nothing happens unless the shown object is a T1013 and the application instance exists.
    auto* form = dynamic_cast<TaxData_T1013New*>(m_shownObject);
    const TabWndApp* app = TabWndApp::instance();
    if (!form || !app)
        return;
    const CT1AppConfig& c = app->config;
    using F = TaxData_T1013New;
    // Each entry binds a field to a reference into the application config. The table lives only
    // for this call, so the references stay valid.
    const struct {
        int field;
        const CString& value;
    } fills[] = {
        {F::REP_ID, c.T1013RepID},
        {F::REP_FIRST_NAME, c.T1013RepFirstName},
        {F::REP_LAST_NAME, c.T1013RepLastName},
        {F::REP_GROUP_ID, c.T1013GroupID},
        {F::REP_GROUP_NAME, c.T1013GroupName},
        {F::REP_BUSINESS_NUMBER, c.T1013BusiNumber},
        {F::REP_BUSINESS_NAME, c.T1013BusiName},
        {F::REP_MAIL_ADDRESS, c.T1013MailAddr},
        {F::REP_PHONE, c.T1013Phone},
    };
    for (const auto& fill : fills)
        form->SetText(fill.field, QString(fill.value));
}

int Form_Return::fillT2125FromT1(CTaxData_Form* object)
{
    // The checks run in this order: null object, then a missing T1, then the object's type. A
    // non-T2125 object in a household with no T1 therefore returns -10, not -100.
    if (!object)
        return -1;
    const auto* t1 = dynamic_cast<const TaxData_T1New*>(m_household->GetForm(FORM_T1, 0, false));
    if (!t1)
        return -10;
    auto* t2125 = dynamic_cast<TaxData_T2125_New*>(object);
    if (!t2125)
        return -100;
    using B = TaxData_T2125_New;
    // The street part comes from the T1 without the postcode. City, province and postcode come
    // from the T1's mailing fields, and the province is copied as an int.
    t2125->SetText(B::ADDRESS, QString(t1->GetFullAddressWithoutPostcode(11)));
    t2125->SetText(B::BUSINESS_CITY, t1->GetText(TaxData_T1New::MAIL_CITY));
    t2125->SetInt(B::BUSINESS_PROVINCE, t1->GetInt(TaxData_T1New::MAIL_PROVINCE));
    t2125->SetText(B::POSTCODE, t1->GetText(TaxData_T1New::MAIL_POSTCODE));
    return 0;
}

void Form_Return::showSlipSummary()
{
    const TabWndApp* app = TabWndApp::instance();
    const QString folder = app ? QString(app->config.RetPath) : QString();
    const QString separator = app && !app->separator.isEmpty() ? app->separator : QStringLiteral("/");
    // The file name is the household's file name plus "_SlipSummary.html". For example, folder
    // "C:/Ret", separator "/" and name "Family" give "C:/Ret/Family_SlipSummary.html". When the
    // separator is missing or empty, "/" is used.
    const QString path = folder + separator + QString(m_household->GetNameForFile()) + QStringLiteral("_SlipSummary.html");

    // An empty error after the block means the summary was written.
    QString error;
    {
        // The inner scope ends the busy cursor and releases the QSaveFile before any message box
        // appears. Without commit, QSaveFile discards its temporary file and leaves any earlier
        // summary in place.
        BusyCursor busy;
        QSaveFile file(path);
        if (!makeFolderExists(folder)) {
            error = tr("the folder cannot be created");
        } else if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            error = file.errorString();
        } else {
            QTextStream out(&file);
            out.setCodec("UTF-8");
            out << "<html><head><title>Slip Summary</title></head><body>";
            m_household->WriteSlipSummary(&out);
            out << "</body></html>";
            out.flush();
            // The stream status is checked so that a failed write blocks the commit.
            if (out.status() != QTextStream::Ok || !file.commit())
                error = file.errorString();
        }
    }
    if (!error.isEmpty()) {
        appMsgInformation(tr("The tax slips summary cannot be written to %1: %2").arg(path, error), this);
        return;
    }
    QString name;
    // The text read by id 17 becomes the second message of the dialog. If the read fails, that
    // message is empty.
    m_household->GetStringById(17, name);
    DlgMsgWithLink dlg(tr("Tax Slips Summary"), this);
    dlg.setMsg1(tr("click this link to view the tax slips summary for"));
    dlg.setMsg2(name);
    // The link is a file URL built from the local path.
    dlg.setLink(QUrl::fromLocalFile(path).toString());
    dlg.exec();
}
