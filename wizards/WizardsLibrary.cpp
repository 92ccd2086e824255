/*
 * Hands the workspace one table of function pointers for its wizard commands. Most of them come
 * from the wizards' own command files; only the new-return flow is defined here, and it checks the
 * open-return limit before the wizard runs.
 */
#include "WizardsLibrary.h"

#include "ChangeProvinceCommand.h"
#include "CoupleReturnsCommand.h"
#include "FamilyTaxData.h"
#include "ImportPriorYearCommand.h"
#include "MainWindow.h"
#include "NewReturnCommand.h"
#include "OptimizeCommand.h"
#include "TaxPlanningCommand.h"
#include "WorkspaceHooks.h"

namespace {

// MainWindow::actionNewReturn: within the open-return limit, the wizard, then
// the new household in a new, untitled page.
void newReturn(MainWindow* window)
{
    if (!window->canOpenReturn())
        return;
    // A null household, which comes from a cancel or an unsupported province, opens no page.
    if (FamilyTaxData* household = createReturnWithWizard(window))
        window->openReturnTab(nullptr, household);
}

} // namespace

void installWizards()
{
    WizardCommands commands;
    commands.newReturn = &newReturn;
    commands.optimizeReturn = &optimizeReturnCommand;
    commands.changeTaxProvince = &changeTaxProvinceCommand;
    commands.coupleReturns = &coupleReturnsCommand;
    commands.importPriorYear = &importPriorYearCommand;
    commands.importPriorYearReturn = &importPriorYearReturnCommand;
    commands.taxPlanning = &taxPlanningCommand;
    installWizardCommands(commands);
}
