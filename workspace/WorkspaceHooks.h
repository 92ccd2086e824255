#pragma once

// The commands the workspace declares but the libraries above it build.
//
// The main window and the return workspace own every command the user can
// reach (MainWindow::actionNewReturn, Form_Return::fileReturnOnline, ...),
// but the wizards, the filing, the tax-data download and the printing lie
// above the workspace and may not be included from it. Each of those
// libraries fills its commands through one typed table of function slots
// below, installed by one explicit call from the program's main and from the
// tests that need it:
//
//   WizardCommands w;
//   w.newReturn = &runNewReturnWizard;        // void (MainWindow*)
//   installWizardCommands(w);
//
// A slot left null keeps its default, which does nothing (and answers the
// neutral value where the command returns one), so the workspace builds,
// runs and tests without the libraries above it. Installing again replaces
// the whole table. There is no lookup by name and no registration from a
// static initialiser: what is installed is what main installed.
//
// Every slot takes the object whose member it stands for (Form_Return* or
// MainWindow*) followed by that member's own arguments; the member keeps its
// signature and only forwards, after its own checks (the return-command rule,
// the folder checks), to the slot.

class Form_Return;
class MainWindow;
class QSqlDatabase;
class QString;
class QWidget;

// The return wizards and planning dialogs.
struct WizardCommands {
    // MainWindow::actionNewReturn: the new-return wizard, then a new page.
    void (*newReturn)(MainWindow* window) = nullptr;
    // MainWindow::on_actionImport_Prior_Year_s_Return_triggered: picks the
    // prior year's file, then imports it as importPriorYearReturn does.
    void (*importPriorYear)(MainWindow* window) = nullptr;
    // MainWindow::importPriorYearReturn(path): reads, asks for the options,
    // rolls forward and opens the household in a new page.
    void (*importPriorYearReturn)(MainWindow* window, const QString& path) = nullptr;
    // MainWindow::on_actionCouple_Returns_2to1_triggered: joins two files.
    void (*coupleReturns)(MainWindow* window) = nullptr;
    // Form_Return::changeTaxProvince, optimizeReturn and taxPlanning.
    void (*changeTaxProvince)(Form_Return* page) = nullptr;
    void (*optimizeReturn)(Form_Return* page) = nullptr;
    void (*taxPlanning)(Form_Return* page) = nullptr;
};

// Electronic filing.
struct EfileCommands {
    // Form_Return::fileReturnOnline, fileT1135Online, submitPadOnline,
    // fileT1013Online.
    void (*fileReturnOnline)(Form_Return* page) = nullptr;
    void (*fileT1135Online)(Form_Return* page) = nullptr;
    void (*submitPadOnline)(Form_Return* page) = nullptr;
    void (*fileT1013Online)(Form_Return* page) = nullptr;
    // Form_Return::setReturnForReFile(unused byte).
    void (*setReturnForReFile)(Form_Return* page, unsigned char unused) = nullptr;
    // Form_Return::unsetReturnForReFile: the last page reload's result, 0 by default.
    int (*unsetReturnForReFile)(Form_Return* page) = nullptr;
    // Form_Return::checkRefileBankruptcy: true (may go on) by default.
    bool (*checkRefileBankruptcy)(Form_Return* page) = nullptr;
};

// Downloaded tax data.
struct TaxDataCommands {
    // The download dialog DlgTDDMain(kind, database, S.I.N., workspace or
    // null, parent), run modally; its exec() result, 0 by default.
    int (*openDownloadDialog)(int kind, QSqlDatabase& db, const QString& sin, Form_Return* page,
                              QWidget* parent) = nullptr;
};

// Printing, e-signature and the print engine's developer generators.
struct PrintCommands {
    // Form_Return::printWithOptions.
    void (*printWithOptions)(Form_Return* page) = nullptr;
    // Form_Return::sendFormForESignature(form type), queryESignatureStatus(form type).
    void (*sendFormForESignature)(Form_Return* page, int formType) = nullptr;
    void (*queryESignatureStatus)(Form_Return* page, int formType) = nullptr;
    // Form_Return::sendFilingRecord(form type, accepted, confirmation, message): 0 by default.
    int (*sendFilingRecord)(Form_Return* page, int formType, bool accepted, const QString& confirmation,
                            const QString& message) = nullptr;
    // GenerateTaxFormType, GenerateSlipDataType, GenerateNoteDataType.
    void (*generateTaxFormType)() = nullptr;
    void (*generateSlipDataType)() = nullptr;
    void (*generateNoteDataType)() = nullptr;
    // The diagnostic test print ("Generate Print Files", answered Yes): the
    // every-form test return written and printed through the print engine.
    // Without the print library, TabWndApp::testPrint only writes the file.
    void (*testPrint)() = nullptr;
};

void installWizardCommands(const WizardCommands& commands);
void installEfileCommands(const EfileCommands& commands);
void installTaxDataCommands(const TaxDataCommands& commands);
void installPrintCommands(const PrintCommands& commands);

// The installed tables; every slot is set (a default where none was given).
const WizardCommands& wizardCommands();
const EfileCommands& efileCommands();
const TaxDataCommands& taxDataCommands();
const PrintCommands& printCommands();
