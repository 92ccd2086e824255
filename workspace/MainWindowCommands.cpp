// The main window's commands: each command on a return goes to the
// workspace in view after its page stored its edits; the others open their
// dialog or flow.

#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QColorDialog>
#include <QMenu>

#include "AppGlobals.h"
#include "DlgMsgWithLink.h"
#include "Form_Return.h"
#include "PreferenceDlg.h"
#include "TabWndApp.h"
#include "VelkorUtils.h"
#include "WaitCursor.h"
#include "WorkspaceHooks.h"

namespace {
// The slip type codes of the add-slip commands.
enum SlipCode {
    // These values are passed to Form_Return::addSlip; 12, 19 and 20 are not used by any command
    // here.
    SlipT4 = 1, SlipT4A = 2, SlipT4AP = 3, SlipT4RSP = 4, SlipT4E = 5, SlipT4AOAS = 6, SlipT4RIF = 7, SlipT5 = 8,
    SlipT3 = 9, SlipT5003 = 10, SlipT5007 = 11, SlipT5013 = 13, SlipT4PS = 14, SlipT4ARCA = 15, SlipT5006 = 16,
    SlipRC62 = 17, SlipRC210 = 18, SlipMBShelter = 21, SlipPRPP = 22, SlipT1204 = 23, SlipNR4 = 24, SlipT2202 = 25,
    SlipT4FHSA = 26
};
// Form type codes passed to sendFormForESignature by the two e-signature commands.
const int kFormRC71 = 53;
const int kFormT183 = 96;

// Generates the print engine's tables; the print library installs them.
void generatePrintTables()
{
    // Runs the three generators in this order through the installed print commands.
    printCommands().generateTaxFormType();
    printCommands().generateSlipDataType();
    printCommands().generateNoteDataType();
}
} // namespace

void generateTestData(bool testPrint)
{
    // The wait cursor covers both branches and is ended after either one returns.
    beginWaitCursor();
    if (testPrint)
        TabWndApp::testPrint();
    else
        generatePrintTables();
    endWaitCursor();
}

Form_Return* MainWindow::returnForCommand()
{
    // Checking the count first means nothing is committed when no return is open.
    if (m_openCount <= 0)
        return nullptr;
    Form_Return* page = currentReturn();
    // Storing the edits of the page in view before the command runs means the command works on
    // current household data.
    if (page)
        page->commitCurrentPage();
    return page;
}

bool MainWindow::checkFolder(const QString& folder, const QString& message)
{
    // When the folder cannot be made, the message is shown and the command that asked stops.
    if (makeFolderExists(folder))
        return true;
    appMsgInformation(message, this);
    return false;
}

bool MainWindow::checkRunFolder()
{
    // The run folder is needed by the online-filing, PAD, T1135 and refile commands; with no
    // application object an empty path is checked.
    return checkFolder(m_app ? QString(m_app->runDir) : QString(),
                       tr("NetFile/EFile cannot be created and saved into the folder, please check firewall and "
                          "anti-virus software settings to unblock Quillora."));
}

void MainWindow::addSlip(int slipTypeCode)
{
    if (Form_Return* page = returnForCommand())
        page->addSlip(slipTypeCode);
}

void MainWindow::on_actionPreference_triggered()
{
    // A modal dialog; its result is not read here.
    PreferenceDlg dlg(this);
    dlg.exec();
}

void MainWindow::on_actionFind_Return_Files_triggered() {}

void MainWindow::on_actionSet_Return_for_ReFile_triggered()
{
    Form_Return* page = returnForCommand();
    // The folder is checked only once a return is known to exist, so with no return no message
    // appears.
    if (!page || !checkRunFolder())
        return;
    page->setReturnForReFile(0);
    // Refreshes the title and the page's result lines after the refile flag has changed.
    refreshWindowState();
}

void MainWindow::on_actionUn_set_Return_for_ReFile_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->unsetReturnForReFile();
}

void MainWindow::on_actionAuto_Fill_AFR_triggered()
{
    // Unlike the return commands, this runs even with no return open; sin then stays empty and
    // null is passed as the page.
    if (!m_app)
        return;
    Form_Return* page = currentReturn();
    CString sin;
    if (page) {
        // The download writes into the household: the pages' edits go first,
        // and the pages show the imported values afterwards.
        page->commitCurrentPage();
        // Reads the value with id 1 into sin, which is handed to the download dialog.
        page->getStringById(1, sin);
    }
    QSqlDatabase& db = m_app->dbManager.db;
    taxDataCommands().openDownloadDialog(1, db, sin, page, this);
    // The pages are redrawn only if that same page is still in view after the dialog closes.
    if (page && page == currentReturn())
        page->refreshPages();
    refreshWindowState();
}

void MainWindow::on_actionChange_Tax_Province_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->changeTaxProvince();
}

void MainWindow::on_actionDe_Couple_Return_1to2_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->deCoupleReturn();
}

void MainWindow::actionQuit()
{
    // Through the window's close, so that unsaved changes are asked about.
    close();
}

void MainWindow::on_actionRemove_Selected_Slip_triggered()
{
    // This and the form-removal command both call removeSelectedItem; the page acts on whatever
    // item is selected in it.
    if (Form_Return* page = returnForCommand())
        page->removeSelectedItem();
}

void MainWindow::on_actionRemove_Selected_Form_Schedule_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->removeSelectedItem();
}

void MainWindow::on_actionShare_slip_with_spouse_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->shareSelectedSlip();
}

void MainWindow::on_actionUn_share_slip_with_spouse_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->unshareSelectedSlip();
}

void MainWindow::onAdd_a_tax_note()
{
    if (Form_Return* page = returnForCommand())
        page->addTaxNote();
}

void MainWindow::onSlipSummary()
{
    if (Form_Return* page = returnForCommand())
        page->showSlipSummary();
}

// Each add-slip command only maps its action to a SlipCode; addSlip applies the return-command
// rule.
void MainWindow::on_actionAdd_T4_slip_triggered() { addSlip(SlipT4); }
void MainWindow::on_actionAdd_T4A_slip_triggered() { addSlip(SlipT4A); }
void MainWindow::on_actionAdd_T4A_P_slip_triggered() { addSlip(SlipT4AP); }
void MainWindow::on_actionAdd_T4RSP_slip_triggered() { addSlip(SlipT4RSP); }
void MainWindow::on_actionAdd_T4E_slip_triggered() { addSlip(SlipT4E); }
void MainWindow::on_actionAdd_T4A_OAS_slip_triggered() { addSlip(SlipT4AOAS); }
void MainWindow::on_actionAdd_T4RIF_slip_triggered() { addSlip(SlipT4RIF); }
void MainWindow::on_actionAdd_T5_slip_triggered() { addSlip(SlipT5); }
void MainWindow::on_actionAdd_T3_slip_triggered() { addSlip(SlipT3); }
void MainWindow::on_actionAdd_T5003_slip_triggered() { addSlip(SlipT5003); }
void MainWindow::on_actionAdd_T5007_triggered() { addSlip(SlipT5007); }
void MainWindow::on_actionAdd_T5013_slip_triggered() { addSlip(SlipT5013); }
void MainWindow::on_actionAdd_T4PS_slip_triggered() { addSlip(SlipT4PS); }
void MainWindow::on_actionAdd_T4A_RCA_slip_triggered() { addSlip(SlipT4ARCA); }
void MainWindow::on_actionAdd_T5006_slip_triggered() { addSlip(SlipT5006); }
void MainWindow::on_actionAdd_RC62_slip_triggered() { addSlip(SlipRC62); }
void MainWindow::on_actionAdd_RC210_slip_triggered() { addSlip(SlipRC210); }
void MainWindow::on_actionAdd_Manitoba_shelter_benefit_slip_triggered() { addSlip(SlipMBShelter); }
void MainWindow::on_actionAdd_PRPP_slip_triggered() { addSlip(SlipPRPP); }
void MainWindow::on_actionAdd_T1204_slip_triggered() { addSlip(SlipT1204); }
void MainWindow::on_actionAdd_NR4_slip_triggered() { addSlip(SlipNR4); }
void MainWindow::on_actionAdd_T2202_slip_triggered() { addSlip(SlipT2202); }
void MainWindow::onAddSlip_T4FHSA() { addSlip(SlipT4FHSA); }

void MainWindow::on_actionAdd_T5008_slip_triggered()
{
    // No slip is added: the dialog explains that T5008 data goes into Schedule 3 and links to a
    // FAQ entry.
    DlgMsgWithLink dlg(tr("T5008 Tax Slip Information"), this);
    dlg.setMsg1(tr("T5008 tax slip is NOT used directly in tax return."));
    dlg.setMsg2(tr("Capital gain is calculated from Schedule 3, you need to enter T5008 data into schedule 3.\nRead "
                   "the following FAQ link:"));
    const QString site = m_app ? QString(m_app->config.QuilloraWebServer) : QString();
    const QString base = site.contains(QStringLiteral("://")) ? site : QStringLiteral("https://") + site;
    dlg.setLink(base + QStringLiteral("/faq/index.php?action=artikel&cat=8&id=48&artlang=en&highlight=t5008"));
    dlg.exec();
}

void MainWindow::on_actionAdd_a_Tax_Form_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->addTaxForm();
}

void MainWindow::on_actionArrange_Order_of_Tax_Forms_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->changeFormOrder();
}

void MainWindow::on_actionShare_Form_to_Spouse_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->shareSelectedForm();
}

void MainWindow::on_actionUn_share_form_with_spouse_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->unshareSelectedForm();
}

void MainWindow::on_actionBackground_Color_triggered()
{
    QColorDialog dlg;
    // The colour is saved only when the dialog is accepted and an application object exists.
    if (dlg.exec() != QDialog::Accepted || !m_app)
        return;
    // Stored as the colour's name text; only the page in view is committed and restyled here.
    m_app->config.BKColor = dlg.selectedColor().name();
    if (m_openCount > 0)
        if (Form_Return* page = currentReturn()) {
            page->commitCurrentPage();
            page->applyTheme();
        }
}

void MainWindow::on_actionSmall_triggered()
{
    // Below 6 the pages become unreadable; there is no upper bound.
    if (m_fontSize - 2 < 6)
        return;
    m_fontSize -= 2;
    if (m_app)
        m_app->config.FontSize = QString::number(m_fontSize);
    if (Form_Return* page = currentReturn())
        page->setFontSize(m_fontSize);
}

void MainWindow::on_actionLarge_triggered()
{
    // Each step adds 2 and is saved as text in the FontSize setting; only the page in view gets
    // the new size here.
    m_fontSize += 2;
    if (m_app)
        m_app->config.FontSize = QString::number(m_fontSize);
    if (Form_Return* page = currentReturn())
        page->setFontSize(m_fontSize);
}

void MainWindow::on_actionMaximize_View_triggered()
{
    Form_Return* page = returnForCommand();
    if (!page)
        return;
    // Sets the label from the state toggleTreePane returns: true gives "Maximize View", false
    // gives "Restore View".
    ui->actionMaximize_View->setText(page->toggleTreePane() ? tr("Maximize View") : tr("Restore View"));
}

void MainWindow::on_actionTax_Planning_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->taxPlanning();
}

void MainWindow::on_actionOptimize_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->optimizeReturn();
}

void MainWindow::on_actionValidate_Return_triggered()
{
    if (Form_Return* page = returnForCommand())
        page->validateReturn(appEdition, true, false);
}

void MainWindow::on_actionInternetFiling_triggered()
{
    Form_Return* page = returnForCommand();
    // Filing needs the run folder, which is checked only after a return is known to exist.
    if (page && checkRunFolder())
        page->fileReturnOnline();
}

void MainWindow::on_actionFind_Returns_Not_Filed_Online_triggered() {}

void MainWindow::on_actionGenerate_Print_pdf_Files_triggered()
{
    Form_Return* page = returnForCommand();
    // The PDF folder from the RetPdfPath setting must exist before the print options are shown.
    if (page && checkFolder(m_app ? QString(m_app->config.RetPdfPath) : QString(),
                            tr("Quillora cannot open or create the file folder for printable tax form (.pdf) file.")))
        page->printWithOptions();
}

void MainWindow::on_actionSubmit_PAD_Pre_authorized_Debit_triggered()
{
    Form_Return* page = returnForCommand();
    if (page && checkRunFolder())
        page->submitPadOnline();
}

void MainWindow::on_actionFile_T1135_Online_triggered()
{
    Form_Return* page = returnForCommand();
    if (page && checkRunFolder())
        page->fileT1135Online();
}

void MainWindow::on_actionSend_T183_for_E_Signature_triggered()
{
    // T183 and RC71 take the same path and differ only in the form code passed.
    if (Form_Return* page = returnForCommand())
        page->sendFormForESignature(kFormT183);
}

void MainWindow::on_SendRC71ESignature()
{
    if (Form_Return* page = returnForCommand())
        page->sendFormForESignature(kFormRC71);
}

void MainWindow::on_actionFind_Industry_Code_triggered() {}
void MainWindow::on_HelpDirectDepositForm() {}
void MainWindow::onSendReturnFile() {}
void MainWindow::onSendLogFile() {}
void MainWindow::onBuySealbookPoints() {}
void MainWindow::actionAbout() {}
void MainWindow::on_actionUpdate_Quillora_triggered() {}

void MainWindow::actionGeneratePrintFiles()
{
    // Yes runs the application's test print; No generates the print engine's tables.
    const bool yes = appMsgQuestion(tr("Creat test data file?"), this);
    generateTestData(yes);
}

void MainWindow::fillContextMenu(int menuType, QMenu* menu)
{
    QList<QAction*> actions;
    // The actions here are the same objects as in the main menus, so their enabled state and
    // connected slots carry over to the context menu.
    switch (menuType) {
    case 0:
        // The slip list also includes T5008, which opens the information dialog instead of adding
        // a slip.
        actions = {ui->actionAdd_T3_slip,      ui->actionAdd_T4_slip,       ui->actionAdd_T4A_slip,
                   ui->actionAdd_T4A_P_slip,   ui->actionAdd_T4A_OAS_slip,  ui->actionAdd_T4A_RCA_slip,
                   ui->actionAdd_T4E_slip,     ui->actionAdd_T4FHSA_slip,   ui->actionAdd_T4PS_slip,
                   ui->actionAdd_T4RIF_slip,   ui->actionAdd_T4RSP_slip,    ui->actionAdd_T5_slip,
                   ui->actionAdd_T5003_slip,   ui->actionAdd_T5006_slip,    ui->actionAdd_T5007,
                   ui->actionAdd_T5008_slip,   ui->actionAdd_T5013_slip,    ui->actionAdd_RC62_slip,
                   ui->actionAdd_RC210_slip,   ui->actionAdd_NR4_slip,      ui->actionAdd_PRPP_slip,
                   ui->actionAdd_T1204_slip,   ui->actionAdd_T2202_slip,    ui->actionAdd_Manitoba_shelter_benefit_slip};
        break;
    case 1:
        actions = {ui->actionRemove_Selected_Slip, ui->actionShare_slip_with_spouse,
                   ui->actionUn_share_slip_with_spouse};
        break;
    case 10:
        actions = {ui->actionAdd_a_Tax_Form};
        break;
    case 11:
        actions = {ui->actionRemove_Selected_Form_Schedule, ui->actionShare_Form_to_Spouse,
                   ui->actionUn_share_form_with_spouse};
        break;
    case 20:
        actions = {ui->actionAdd_a_tax_note};
        break;
    case 21:
        actions = {ui->actionRemove_Selected_Slip};
        break;
    // Any other menu type adds nothing, so the menu is left as it was given.
    default:
        break;
    }
    menu->addActions(actions);
}
