#include "PrintLibrary.h"

#include "PrintFileTool.h"
#include "ReturnPrinting.h"
#include "SealbookClient.h"
#include "TabWndApp.h"
#include "TestPrint.h"

#include <QStandardPaths>
#include "WorkspaceHooks.h"

namespace {
// The generators' folders as the application's configuration gives them;
// none (so the generators do nothing) without an application object.
PrintFileFolders configuredFolders()
{
    TabWndApp* app = TabWndApp::instance();
    return app ? PrintFileFolders::fromConfig(app->config) : PrintFileFolders();
}
// The test print: the every-form return in the documents folder, printed into
// the configured PDF folder.
void testPrint()
{
    TabWndApp* app = TabWndApp::instance();
    if (!app)
        return;
    QString pdf;
    const int code =
        printTestReturn(app->config, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), pdf);
    qInfo("test print => %d %s", code, qPrintable(pdf));
}
} // namespace

void installPrintLibrary()
{
    PrintCommands commands;
    commands.printWithOptions = &printWithOptions;
    commands.sendFormForESignature = &sendFormForESignature;
    commands.queryESignatureStatus = &queryESignatureStatus;
    commands.sendFilingRecord = &sendFilingRecord;
    commands.generateTaxFormType = [] { GenerateTaxFormType(configuredFolders()); };
    commands.generateSlipDataType = [] { GenerateSlipDataType(configuredFolders()); };
    commands.generateNoteDataType = [] { GenerateNoteDataType(configuredFolders()); };
    commands.testPrint = &testPrint;
    installPrintCommands(commands);
}
