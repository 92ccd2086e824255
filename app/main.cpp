#include "CWidgetPrompter.h"
#include "EfileServices.h"
#include "PrintLibrary.h"
#include "MainWindow.h"
#include "QuilloraMain.h"
#include "TaxDataLibrary.h"
#include "WizardsLibrary.h"

// One main for both editions; the build gives each executable its edition.
#ifndef QUILLORA_EDITION
#define QUILLORA_EDITION 1
#endif

int main(int argc, char** argv)
{
    installEfileServices();
    installPrintLibrary();
    CWidgetPrompter prompter;
    installWizards();
    installTaxDataLibrary();
    return quilloraMain(argc, argv, &prompter, QUILLORA_EDITION,
                        [](TabWndApp* app) { MainWindow::showAtStart(app); });
}
