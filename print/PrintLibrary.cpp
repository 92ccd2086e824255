#include "PrintLibrary.h"

#include "PrintFileTool.h"
#include "ReturnPrinting.h"
#include "SealbookClient.h"
#include "TabWndApp.h"
#include "WorkspaceHooks.h"

namespace {
// The generators' folders as the application's configuration gives them;
// none (so the generators do nothing) without an application object.
PrintFileFolders configuredFolders()
{
    TabWndApp* app = TabWndApp::instance();
    return app ? PrintFileFolders::fromConfig(app->config) : PrintFileFolders();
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
    installPrintCommands(commands);
}
