/*
 * Turns the open return into a PDF through the print engine and then offers to send that PDF
 * through the signing and delivery client. printWithOptions validates the return and runs the
 * options dialog. It then reads the PrintOptions flags that dialog leaves and calls printToPdf,
 * either condensed or as the client copy with an optional single selection. printToPdf needs a
 * started engine and a saved return file. It saves again, picks and creates the output folder,
 * runs one job with a single retry, checks the PDF, and ends in offerAfterPrint.
 * sendFormForESignature reuses the same path for one form.
 */
#include "ReturnPrinting.h"

#include "AppGlobals.h"
#include "CPrompter.h"
#include "CString.h"
#include "DlgPrintOption_Info.h"
#include "DlgSealbookAfterPrint.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "JavaPdfBridge.h"
#include "PrintOptions.h"
#include "SealbookClient.h"
#include "TabWndApp.h"
#include "TaxFormEntry.h"
#include "TypeTables.h"
#include "VelkorUtils.h"
#include "WaitCursor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Null when there is no application object; the message boxes then get no parent.
QWidget* mainWindow()
{
    TabWndApp* app = TabWndApp::instance();
    return app ? app->mainWindow() : nullptr;
}

QString folderMessage()
{
    return QStringLiteral("Quillora cannot open or create the file folder for printable tax form (.pdf) file.");
}

// The first part of the message of a failed print job.
QString jobFailureText(int code)
{
    // Codes other than the two named ones get the general text; the caller appends the number
    // itself.
    switch (code) {
    case JavaPdfBridge::ReadFailed:
        return QStringLiteral("Quillora cannot generate .pdf file, check if output folder pathname contains "
                              "non-English characters.");
    case JavaPdfBridge::WriteFailed:
        return QStringLiteral("The output PDF file is now opened by another application, e.g. Acrobat Reader. "
                              "Please close the PDF file and try generate PDF file again.\nor anti-virus "
                              "software blocks pdf file generation.");
    default:
        return QStringLiteral("Print error happend");
    }
}

// Starts empty, so a field the household does not fill reads as an empty text.
QString personText(const FamilyTaxData* household, int id)
{
    QString text;
    household->GetStringById(id, text);
    return text;
}

// Starts at 0, so a field the household does not fill reads as 0.
int personInt(const FamilyTaxData* household, int id)
{
    int value = 0;
    household->GetIntById(id, value);
    return value;
}

// Fields of the shown person's return read for the after-print offer.
enum PersonField {
    SinText = 1,
    FirstNameText = 11,
    EmailText = 15,
    SecondEmailText = 16,
    T183SignDateFlag = 10003,
    T1013SignDateFlag = 10004,
};

// The after-print offer for the printed PDF: e-signature for the signed
// forms, e-delivery for everything else.
void offerAfterPrint(Form_Return* page, int formType, const QString& link, const QString& pdfPath)
{
    // The first e-mail is preferred; the second is used only when the first is empty.
    const FamilyTaxData* household = page->household();
    QString email = personText(household, EmailText);
    if (email.isEmpty())
        email = personText(household, SecondEmailText);
    const QString sin = personText(household, SinText);
    const QString firstName = personText(household, FirstNameText);

    // Only T183, T1013 and RC71 get the e-signature offer. The date position is asked for only on
    // T183 or T1013, and only when their flag is above 0. RC71 is signed without a date, and every
    // other type, 0 included, goes to e-delivery.
    bool signature = true;
    bool withDate = false;
    switch (formType) {
    case FORM_T183:
        withDate = personInt(household, T183SignDateFlag) > 0;
        break;
    case FORM_T1013:
        withDate = personInt(household, T1013SignDateFlag) > 0;
        break;
    case FORM_RC71:
        break;
    default:
        signature = false;
        break;
    }

    DlgSealbookAfterPrint dlg(!signature, link, email, page);
    dlg.setWindowTitle(QStringLiteral("Generate Printable Return File"));
    // Cancelling sends nothing; the PDF stays in the output folder.
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The receiver is whatever e-mail the dialog returns, which may differ from the one read
    // above.
    if (signature)
        requestESignature(page, formType, withDate, dlg.receiverEmail(), sin, firstName, pdfPath);
    else
        requestEDelivery(page, formType, dlg.receiverEmail(), sin, firstName, pdfPath);
}

} // namespace

void printWithOptions(Form_Return* page)
{
    if (!page || !page->household())
        return;
    TabWndApp* app = TabWndApp::instance();
    // Any error count above 0 asks first; answering no stops before the options dialog.
    const int errors = page->validateReturn(appEdition, false, true);
    if (errors > 0
        && !appMsgQuestion(QStringLiteral("Do you still want to generate the printable file? Click 'Yes' button to "
                                          "continue print."),
                           mainWindow()))
        return;

    {
        // Once this dialog is accepted, the PrintOptions flags read below hold the user's choices;
        // cancelling prints nothing.
        DlgPrintOption_Info dlg(true, page);
        dlg.setModal(true);
        if (dlg.exec() != QDialog::Accepted)
            return;
    }

    // The condensed print takes the whole return with no options and passes no path. With formType
    // 0, offerAfterPrint falls to its default case and offers e-delivery.
    if (PrintOptions::condensed == 1) {
        printToPdf(page, 1, 0, 0, 0, 0, nullptr);
        return;
    }

    // The customised client letter is looked for once per program run, at
    // the first client copy, whatever the fetch answers.
    if (app && app->config.CustomizedClientLetter && !app->clientLetterChecked) {
        const int fetched = fetchCustomizedClientLetter(page, app->config.PDFPATH, app->config.XMLPATH);
        // Only a freshly stored template is announced; any other result still marks the check done
        // for this run.
        if (fetched == Sealbook::TemplateStored)
            appMsgInformation(QStringLiteral("Customized client letter is deployed!"), page);
        app->clientLetterChecked = true;
    }

    // With invoice on and the other two off, the word is 0x08.
    const int options = PrintOptions::optionWord();
    int kind = 0;
    int formType = 0;
    int formId = 0;
    // The selection counts only with a folder view. A formId is taken only when the selected
    // item's kind is 0. Otherwise the kind and type go on with formId 0.
    if (PrintOptions::currentFormOnly != 0 && page->folderView()) {
        int entryId = 0;
        page->folderView()->getSelection(kind, formType, entryId);
        if (kind == 0)
            formId = entryId;
    }
    if (app && app->config.MODEDEBUG && app->config.EnableGenPrint)
        appMsgInformation(
            QStringLiteral("print category - %3 formtype %1 formid %2").arg(formType).arg(formId).arg(kind), page);

    CString pdfPath;
    printToPdf(page, 0, kind, formType, formId, options, &pdfPath);
}

void printToPdf(Form_Return* page, int condensed, int kind, int formType, int formId, int options, CString* pdfPath)
{
    if (!page || !page->household())
        return;
    // Starting the engine can block, so it runs under the wait cursor. Any nonzero code is shown
    // and stops the print.
    JavaPdfBridge& bridge = JavaPdfBridge::instance();
    beginWaitCursor();
    const int started = bridge.init();
    endWaitCursor();
    if (started != 0) {
        appMsgInformation(QStringLiteral("Print environment error, error code is %1.").arg(started), mainWindow());
        return;
    }

    // A return never saved to a file has nothing for the engine to read.
    if (!page->hasFilePath()) {
        appMsgInformation(QStringLiteral("Please save tax return to a tax return file first by menu Start | Save "
                                         "or Start | Save As."),
                          mainWindow());
        return;
    }

    // The engine reads the return file: print what is saved, and nothing
    // when the save failed (saveReturnAs has said why).
    QString returnPath;
    if (page->saveReturnAs(returnPath, true) != 0)
        return;

    TabWndApp* app = TabWndApp::instance();
    // The configured PDF folder is used, or the saved return's own folder when PdfPathSameAsRet is
    // set.
    CString outputFolder = app ? app->config.RetPdfPath : CString();
    if (app && app->config.PdfPathSameAsRet != 0)
        outputFolder = QFileInfo(returnPath).absolutePath();
    if (!makeFolderExists(outputFolder)) {
        gPrompter()->information(QStringLiteral("Quillora 2020"), folderMessage());
        return;
    }

    // A condensed print always covers the whole return, so any id is dropped; the kind is still
    // passed.
    if (condensed != 0)
        formId = 0;

    beginWaitCursor();
    QString fullPath;
    page->getFilePath(fullPath);
    // 1 when the shown person is not the household's self entry, else 0.
    const int notOwnReturn = page->household()->GetCurrentPersonIndex() != FamilyTaxData::SelfIndex ? 1 : 0;
    CString pdfName;
    int result = bridge.runPrintJob(fullPath, notOwnReturn, condensed, kind, formId, options, outputFolder, pdfName);
    // Any nonzero result triggers the one retry. pdfName is cleared so that only the second job's
    // name is checked below.
    if (result != 0) {
        // A folder the engine cannot write to: once more into the
        // application-data folder.
        outputFolder = app ? app->appDataDir : CString();
        pdfName = CString();
        result = bridge.runPrintJob(fullPath, notOwnReturn, condensed, kind, formId, options, outputFolder, pdfName);
    }
    qInfo().noquote() << QStringLiteral("output pdf name:") << QString(pdfName);
    endWaitCursor();

    // The code shown is that of the retry when the first job failed.
    if (result != 0) {
        appMsgInformation(QStringLiteral("%1, error code is %2.").arg(jobFailureText(result)).arg(result), page);
        return;
    }

    const QFileInfo pdf(pdfName);
    // A job reporting success still fails here when it gives no name, names something that is not
    // a file, or names an empty file.
    if (QString(pdfName).isEmpty() || !pdf.isFile() || pdf.size() <= 0) {
        appMsgInformation(QStringLiteral("PDF file is created with zero content, usually it means anti-virus "
                                         "software blocks file generation."),
                          mainWindow());
        return;
    }

    // The caller gets native separators. The link and the upload path use forward slashes.
    if (pdfPath)
        *pdfPath = QDir::toNativeSeparators(pdfName);
    const QString slashPath = QDir::fromNativeSeparators(pdfName);
    const QString link = QUrl::fromLocalFile(slashPath).toString();
    offerAfterPrint(page, formType, link, slashPath);
}

void sendFormForESignature(Form_Return* page, int formType)
{
    if (!page || !page->household())
        return;
    // Only an existing entry is looked up; its id is the formId printed with kind 0.
    TaxFormEntry* entry = page->household()->GetFormEntry(formType, 0, false);
    if (!entry) {
        const FormInfo* info = GetFormInfo(formType);
        // The form's table name, or its type number when the table has no name for it.
        const QString name = info && info->name ? QString::fromUtf8(info->name) : QString::number(formType);
        appMsgInformation(QStringLiteral("Form[%1] is not in the tax return.").arg(name), mainWindow());
        return;
    }
    CString pdfPath;
    printToPdf(page, 0, 0, formType, entry->id, 0, &pdfPath);
}
